#include "platform/win32/win32_image.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/context_menu.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_raster.h"
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <windowsx.h>

namespace platform::win32 {

namespace {

constexpr const wchar_t* kImageClass = L"TImage";
// Wide enough for any tip; only the line breaks in the text break its lines.
constexpr LPARAM kToolTipMaxWidth = 4096;
// The tooltip's tools: the pointer's, and the one the program places.
constexpr UINT_PTR kPointerTool = 0;
constexpr UINT_PTR kPlacedTool = 1;

// A finger held this long without moving drags (the page's time for the same).
constexpr UINT kFingerHoldTimer = 1;
constexpr UINT kFingerHoldMs = 500;

// Whether the mouse message being handled comes from a finger on a touch screen: Windows
// marks the mouse messages it makes of touch and pen input with a signature in the
// message's extra information, and touch with one bit more.
bool FromFinger() {
  constexpr LPARAM kSignatureMask = static_cast<LPARAM>(0xFFFFFF80u);
  constexpr LPARAM kTouchSignature = static_cast<LPARAM>(0xFF515780u);
  return (GetMessageExtraInfo() & kSignatureMask) == kTouchSignature;
}

// The navigation key of a key message's virtual key, pressed without Ctrl or Alt.
std::optional<peer::NavigationKey> NavigationKeyOf(WPARAM key) {
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return std::nullopt;
  if (GetKeyState(VK_SHIFT) < 0) {
    switch (key) {
      case VK_LEFT: return peer::NavigationKey::kShiftLeft;
      case VK_RIGHT: return peer::NavigationKey::kShiftRight;
      case VK_HOME: return peer::NavigationKey::kShiftHome;
      case VK_END: return peer::NavigationKey::kShiftEnd;
      default: return std::nullopt;
    }
  }
  switch (key) {
    case VK_ESCAPE: return peer::NavigationKey::kEscape;
    case VK_LEFT: return peer::NavigationKey::kLeft;
    case VK_RIGHT: return peer::NavigationKey::kRight;
    case VK_PRIOR: return peer::NavigationKey::kPageUp;
    case VK_NEXT: return peer::NavigationKey::kPageDown;
    case VK_HOME: return peer::NavigationKey::kHome;
    case VK_END: return peer::NavigationKey::kEnd;
    default: return std::nullopt;
  }
}

// Line breaks of a tooltip are "\r\n".
std::wstring ToolTipText(const std::string& text) {
  std::wstring result;
  for (const wchar_t c : Utf16(text)) {
    if (c == L'\n') result.push_back(L'\r');
    result.push_back(c);
  }
  return result;
}

}  // namespace

Win32Image::Win32Image(peer::Form& parent) : Win32Control(parent, RegisteredClass(), 0, 0) {}

Win32Image::~Win32Image() {
  if (tooltip_ != nullptr && IsWindow(tooltip_) != FALSE) DestroyWindow(tooltip_);
}

void Win32Image::SetPicture(const Raster* picture) {
  picture_ = dynamic_cast<const DibRaster*>(picture);
  Invalidate();
}

void Win32Image::Invalidate() {
  if (Handle() != nullptr) InvalidateRect(Handle(), nullptr, FALSE);
}

void Win32Image::SetToolTipSource(std::function<std::string(int x, int y)> source) {
  tip_source_ = std::move(source);
  tip_text_.clear();
  if (tip_source_ && tooltip_ == nullptr) CreateToolTip();
  if (tooltip_ != nullptr) {
    SendMessageW(tooltip_, TTM_POP, 0, 0);
    SendMessageW(tooltip_, TTM_ACTIVATE, tip_source_ ? TRUE : FALSE, 0);
  }
}

void Win32Image::SetContextMenu(std::vector<peer::MenuEntry> entries) { menu_ = std::move(entries); }

void Win32Image::SetNavigationKeys(std::function<void(peer::NavigationKey)> keys) {
  navigation_keys_ = std::move(keys);
  keyboard_point_ = {};
  if (Handle() == nullptr) return;
  const auto style = static_cast<DWORD>(GetWindowLongW(Handle(), GWL_STYLE));
  SetWindowLongW(Handle(), GWL_STYLE,
                 static_cast<LONG>(navigation_keys_ ? style | WS_TABSTOP : style & ~static_cast<DWORD>(WS_TABSTOP)));
  // The dialog manager's tab order is the z-order: last, after the form's other controls.
  if (navigation_keys_) {
    SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
}

void Win32Image::ShowToolTipAt(int x, int y, const std::string& text) {
  if (text.empty()) {
    HidePlacedTip();
    keyboard_point_ = {};
    return;
  }
  if (tooltip_ == nullptr) CreateToolTip();
  if (tooltip_ == nullptr) return;
  keyboard_point_ = {x, y};
  placed_text_ = ToolTipText(text);
  TTTOOLINFOW tool = PlacedTool();
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  POINT screen = keyboard_point_;
  ClientToScreen(Handle(), &screen);
  SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(screen.x, screen.y));
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  placed_tip_shown_ = true;
}

const wchar_t* Win32Image::RegisteredClass() {
  static const ATOM registered = [] {
    WNDCLASSEXW registration{};
    registration.cbSize = sizeof(registration);
    registration.lpfnWndProc = &WindowProc;
    registration.hInstance = GetModuleHandleW(nullptr);
    registration.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registration.lpszClassName = kImageClass;
    return RegisterClassExW(&registration);
  }();
  static_cast<void>(registered);
  return kImageClass;
}

LRESULT CALLBACK Win32Image::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  auto* image = static_cast<Win32Image*>(ControlWindow::FromHandle(window));
  switch (message) {
    case WM_ERASEBKGND:
      // WM_PAINT covers every pixel once; erasing first would flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      const HDC dc = BeginPaint(window, &paint);
      if (image != nullptr) image->Paint(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
      // A finger not yet held for long enough drags nothing: its values follow it, as the
      // pointer's do.
      if (image != nullptr && image->finger_waiting_) {
        image->FingerMoved(window, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      }
      if (image != nullptr && image->dragging_) {
        image->Drag(peer::PointerDrag::kMove, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        return 0;
      }
      if (image != nullptr) image->PointerMoved(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      break;
    case WM_LBUTTONDOWN:
      if (image != nullptr && image->drag_) image->Pressed(window, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      break;
    case WM_TIMER:
      if (image != nullptr && wparam == kFingerHoldTimer) {
        image->FingerHeld(window);
        return 0;
      }
      break;
    case WM_LBUTTONUP:
      if (image != nullptr && image->finger_waiting_) {
        // Lifted before the time was up: a tap.
        image->finger_waiting_ = false;
        KillTimer(window, kFingerHoldTimer);
      }
      if (image != nullptr && image->dragging_) {
        image->dragging_ = false;
        image->Drag(peer::PointerDrag::kRelease, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        // Releasing the capture sends WM_CAPTURECHANGED, with the drag already over.
        ReleaseCapture();
      }
      break;
    case WM_CAPTURECHANGED:
      // Another window took the mouse (a menu, a dialog): the drag ends where it was.
      if (image != nullptr && image->dragging_) {
        image->dragging_ = false;
        image->Drag(peer::PointerDrag::kRelease, image->pointer_.x, image->pointer_.y);
      }
      break;
    case WM_NOTIFY:
      if (image != nullptr && reinterpret_cast<NMHDR*>(lparam)->code == TTN_GETDISPINFOW) {
        image->AnswerToolTip(*reinterpret_cast<NMTTDISPINFOW*>(lparam));
        return 0;
      }
      break;
    case WM_CONTEXTMENU:
      if (image != nullptr) image->OpenContextMenu(window, lparam);
      return 0;
    case WM_GETDLGCODE:
      // The arrow keys come here rather than move the focus, while there are keys to take;
      // and Escape, which drops the selection, rather than cancel the window.
      if (image == nullptr || !image->navigation_keys_) return 0;
      if (const auto* key = reinterpret_cast<const MSG*>(lparam);
          key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE)
        return DLGC_WANTARROWS | DLGC_WANTMESSAGE;
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (image != nullptr && image->KeyPressed(window, wparam)) return 0;
      break;
    case WM_KEYUP:
      // The menu key opened the menu as it went down (Wine's DefWindowProc makes no
      // WM_CONTEXTMENU of it, Windows' does when it comes up: that would be a second).
      // Shift+F10 is the system's: DefWindowProc sends WM_CONTEXTMENU for it.
      if (wparam == VK_APPS) return 0;
      break;
    case WM_SETFOCUS:
      // No default button while the chart has the focus; and the form gives it back here.
      if (image != nullptr) image->Form().ControlFocused(window, false);
      break;
    case WM_KILLFOCUS:
      if (image != nullptr) image->HidePlacedTip();
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The picture from the top-left corner, unscaled; the form's background around it.
void Win32Image::Paint(HWND window, HDC dc) const noexcept {
  RECT client{};
  GetClientRect(window, &client);
  if (picture_ != nullptr) {
    BitBlt(dc, 0, 0, picture_->Width(), picture_->Height(), picture_->Dc(), 0, 0, SRCCOPY);
    ExcludeClipRect(dc, 0, 0, picture_->Width(), picture_->Height());
  }
  // The parent answers with its background brush, as it does for a static control.
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      GetParent(window), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
  FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

// One tool covering the whole window, whose text the tooltip asks for each time it
// shows (TTN_GETDISPINFO). The tooltip watches the window's mouse messages itself.
TTTOOLINFOW Win32Image::Tool() const {
  TTTOOLINFOW tool{};
  // The size that both versions 5 and 6 of the common controls accept.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = Handle();
  tool.uId = kPointerTool;
  tool.rect = {0, 0, 0x7FFF, 0x7FFF};
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  return tool;
}

// The tool that shows where the program places it, tracking rather than following the pointer.
TTTOOLINFOW Win32Image::PlacedTool() {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = Handle();
  tool.uId = kPlacedTool;
  tool.lpszText = placed_text_.data();
  return tool;
}

void Win32Image::HidePlacedTip() noexcept {
  if (tooltip_ == nullptr || !placed_tip_shown_) return;
  TTTOOLINFOW tool = PlacedTool();
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  placed_tip_shown_ = false;
}

// A navigation key for the program, or the menu key; false for any other key.
bool Win32Image::KeyPressed(HWND window, WPARAM key) noexcept {
  if (key == VK_APPS) {
    OpenContextMenu(window, -1);
    return true;
  }
  const std::optional<peer::NavigationKey> navigation = NavigationKeyOf(key);
  if (!navigation || !navigation_keys_) return false;
  // A copy: the keys may be replaced while they run. They go through the layer's
  // event dispatch, which stops any error.
  const std::function<void(peer::NavigationKey)> keys = navigation_keys_;
  keys(*navigation);
  return true;
}

void Win32Image::CreateToolTip() {
  if (Handle() == nullptr) return;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Form().Handle(), nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (tooltip_ == nullptr) return;  // no tooltips then; the chart works all the same
  TTTOOLINFOW tool = Tool();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  TTTOOLINFOW placed = PlacedTool();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&placed));
  // With a maximum width the tooltip breaks lines at "\r\n"; without, it shows one line.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, kToolTipMaxWidth);
}

std::wstring Win32Image::TextAt(int x, int y) const {
  return tip_source_ ? ToolTipText(tip_source_(x, y)) : std::wstring();
}

void Win32Image::SetPointerDrag(std::function<void(peer::PointerDrag, int x, int y)> drag) {
  drag_ = std::move(drag);
  if (!drag_) dragging_ = false;
}

void Win32Image::Pressed(HWND window, int x, int y) noexcept {
  if (!FromFinger()) {
    StartDrag(window, x, y);
    return;
  }
  finger_waiting_ = true;
  finger_point_ = {x, y};
  SetTimer(window, kFingerHoldTimer, kFingerHoldMs, nullptr);
}

void Win32Image::FingerMoved(HWND window, int x, int y) noexcept {
  // Beyond the distance at which the system starts a drag: a swipe, not a hold.
  if (std::abs(x - finger_point_.x) > GetSystemMetrics(SM_CXDRAG) ||
      std::abs(y - finger_point_.y) > GetSystemMetrics(SM_CYDRAG)) {
    finger_waiting_ = false;
    KillTimer(window, kFingerHoldTimer);
  }
}

void Win32Image::FingerHeld(HWND window) noexcept {
  KillTimer(window, kFingerHoldTimer);
  if (!finger_waiting_) return;
  finger_waiting_ = false;
  StartDrag(window, finger_point_.x, finger_point_.y);
}

void Win32Image::StartDrag(HWND window, int x, int y) noexcept {
  dragging_ = true;
  // The moves and the release come here even off the chart.
  SetCapture(window);
  Drag(peer::PointerDrag::kPress, x, y);
}

void Win32Image::Drag(peer::PointerDrag what, int x, int y) noexcept {
  pointer_ = {x, y};
  if (!drag_) return;
  // A copy: the handler may be replaced while it runs. It goes through the layer's event
  // dispatch, which stops any error.
  const std::function<void(peer::PointerDrag, int, int)> drag = drag_;
  drag(what, x, y);
}

// The tip follows the pointer from bar to bar, and goes where there is nothing to tell.
void Win32Image::PointerMoved(int x, int y) noexcept {
  // The pointer brings its own tip once it moves.
  if (x != pointer_.x || y != pointer_.y) HidePlacedTip();
  pointer_ = {x, y};
  if (tooltip_ == nullptr || !tip_source_) return;
  try {
    const std::wstring text = TextAt(x, y);
    if (text == tip_text_) return;
    tip_text_ = text;
    if (text.empty()) {
      SendMessageW(tooltip_, TTM_POP, 0, 0);
      return;
    }
    TTTOOLINFOW tool = Tool();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  } catch (...) {
    // Out of memory for the text: the tip stays as it was.
  }
}

// "" shows nothing: the tooltip does not open without text.
void Win32Image::AnswerToolTip(NMTTDISPINFOW& request) noexcept {
  try {
    tip_text_ = TextAt(pointer_.x, pointer_.y);
  } catch (...) {
    tip_text_.clear();
  }
  request.hinst = nullptr;
  request.szText[0] = L'\0';
  request.lpszText = tip_text_.data();
}

void Win32Image::OpenContextMenu(HWND window, LPARAM lparam) noexcept {
  POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  // From the keyboard (Shift+F10, the menu key) the point is (-1, -1): the menu opens
  // at the keyboard's place, the selected bar, or else at the image's top-left corner.
  if (point.x == -1 && point.y == -1) {
    point = keyboard_point_;
    ClientToScreen(window, &point);
  }
  try {
    // A copy: an entry's action may set a new menu.
    const std::vector<peer::MenuEntry> entries = menu_;
    ShowContextMenu(window, point, entries);
  } catch (...) {
    // No memory for the menu: it does not open.
  }
}

}  // namespace platform::win32
