#include "platform/win32/win32_form.h"

#include <new>

#include "platform/win32/native_peer.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_colors.h"
#include "platform/win32/win32_save_dialog.h"
#include "platform/win32/window_frame.h"
#include "platform/win32/window_text.h"

namespace platform::win32 {

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The program's icon in its resources at the size asked for (the title bar's and the
// task switcher's); a program without one gets the system's.
HICON ProgramIcon(HINSTANCE instance, int width_metric, int height_metric) {
  const auto icon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(width_metric),
                                                  GetSystemMetrics(height_metric), LR_DEFAULTCOLOR | LR_SHARED));
  return icon != nullptr ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

// Turns a push button into the default push button (the thick frame, Enter) or back.
void SetPushButtonType(HWND button, DWORD type) {
  const auto style = static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE));
  SendMessageW(button, BM_SETSTYLE, (style & ~static_cast<DWORD>(BS_TYPEMASK)) | type, TRUE);
}

}  // namespace

Win32Form::Win32Form(const std::string& class_name, std::function<void()> on_close)
    : on_close_(std::move(on_close)),
      background_color_(GetSysColor(COLOR_BTNFACE)),
      background_brush_(GetSysColorBrush(COLOR_BTNFACE)) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring window_class = Utf16(class_name);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (GetClassInfoExW(instance, window_class.c_str(), &existing) == FALSE) {
    WNDCLASSEXW registration{};
    registration.cbSize = sizeof(registration);
    registration.style = CS_DBLCLKS;
    registration.lpfnWndProc = &Win32Form::WindowProc;
    registration.hInstance = instance;
    registration.hIcon = ProgramIcon(instance, SM_CXICON, SM_CYICON);
    registration.hIconSm = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    registration.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No class brush: WM_ERASEBKGND paints the form's own colour.
    registration.lpszClassName = window_class.c_str();
    RegisterClassExW(&registration);
  }
  CreateWindowExW(0, window_class.c_str(), L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  nullptr, nullptr, instance, this);
  if (window_ == nullptr) throw std::bad_alloc();
}

Win32Form::~Win32Form() {
  // Destroying the window is not the user's close: on_close is not for it.
  on_close_ = nullptr;
  if (window_ != nullptr) DestroyWindow(window_);
  ReleaseBrush();
}

Win32Form* Win32Form::FromHandle(HWND window) {
  if (window == nullptr || GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProc)) {
    return nullptr;
  }
  return reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HFONT Win32Form::Font() const { return font_ ? font_->Handle() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

void Win32Form::FocusControl(HWND control) {
  focus_control_ = control;
  if (window_ != nullptr && IsWindowVisible(window_)) ::SetFocus(control);
}

void Win32Form::ControlFocused(HWND control, bool is_push_button) {
  focus_control_ = control;
  const HWND new_default = is_push_button ? control : nullptr;
  if (new_default == default_button_) return;
  if (default_button_ != nullptr && IsWindow(default_button_)) SetPushButtonType(default_button_, BS_PUSHBUTTON);
  if (new_default != nullptr) SetPushButtonType(new_default, BS_DEFPUSHBUTTON);
  default_button_ = new_default;
}

void Win32Form::SetCaption(const std::string& caption) { ChangeWindowText(window_, caption); }

std::string Win32Form::Caption() const { return WindowText(window_); }

void Win32Form::SetOuterPosition(int left, int top) {
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

peer::Position Win32Form::OuterPosition() const {
  RECT frame{};
  GetWindowRect(window_, &frame);
  return {frame.left, frame.top};
}

void Win32Form::SetClientSize(int width, int height) {
  // The frame at the window's own resolution; while that changes, at the new one.
  const UINT pixels_per_inch =
      changing_to_pixels_per_inch_ != 0 ? changing_to_pixels_per_inch_ : WindowPixelsPerInch(window_);
  const RECT frame = OuterRectForClient({0, 0, width, height}, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)),
                                        static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)), pixels_per_inch);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  client_size_set_ = true;
}

peer::Extent Win32Form::ClientSize() const {
  RECT client{};
  GetClientRect(window_, &client);
  return {client.right, client.bottom};
}

void Win32Form::SetColor(TColor color) {
  ReleaseBrush();
  if (IsSystemColor(color)) {
    background_color_ = GetSysColor(SystemColorIndex(color));
    background_brush_ = GetSysColorBrush(SystemColorIndex(color));
  } else {
    // A TColor's RGB value is $00BBGGRR, as a COLORREF is.
    background_color_ = color;
    background_brush_ = CreateSolidBrush(color);
    owns_brush_ = background_brush_ != nullptr;
    if (!owns_brush_) background_brush_ = GetSysColorBrush(COLOR_BTNFACE);
  }
  if (window_ != nullptr) RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Form::ReleaseBrush() {
  if (owns_brush_) DeleteObject(background_brush_);
  owns_brush_ = false;
}

void Win32Form::SetFont(const FontSpec& font) {
  auto new_font = std::make_unique<GdiFont>(font);
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(new_font->Handle()), TRUE);
  }
  // The old font goes once no control uses it any more.
  font_ = std::move(new_font);
}

int Win32Form::TextHeight() const { return LineHeight(Font()); }

void Win32Form::SetWindowState(TWindowState state) {
  if (state == WindowState()) return;
  shown_state_ = state;
  if (!Visible()) return;
  // Synchronous: the window has its new size when ShowWindow returns.
  ShowWindow(window_, state == wsMaximized ? SW_MAXIMIZE : SW_RESTORE);
}

TWindowState Win32Form::WindowState() const {
  if (!Visible()) return shown_state_;
  return IsZoomed(window_) != FALSE ? wsMaximized : wsNormal;
}

void Win32Form::SetTabOrder(const std::vector<peer::WinControl*>& order) {
  // The dialog manager moves the focus through the child windows in their z-order:
  // the first in the tab order goes on top, each next one below the one before.
  HWND previous = HWND_TOP;
  for (peer::WinControl* control : order) {
    const HWND handle = dynamic_cast<NativePeer&>(*control).Handle();
    if (handle == nullptr) continue;
    SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    previous = handle;
  }
}

void Win32Form::Show() {
  if (window_ == nullptr) return;
  ShowWindow(window_, shown_state_ == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window_);
}

bool Win32Form::Visible() const { return window_ != nullptr && IsWindowVisible(window_) != FALSE; }

void Win32Form::Close() {
  if (window_ != nullptr) SendMessageW(window_, WM_CLOSE, 0, 0);
}

void Win32Form::Update() {
  if (window_ != nullptr) UpdateWindow(window_);
}

void Win32Form::SetCopyCommand(std::function<void()> command) { copy_command_ = std::move(command); }

void Win32Form::CopyImageToClipboard(const Raster& picture) { clipboard_image_.Offer(window_, picture); }

void Win32Form::CopyTextToClipboard(const std::string& text) { PutTextOnClipboard(window_, text); }

std::optional<std::string> Win32Form::AskSaveFileName(const peer::SaveFileRequest& request) {
  return ShowSaveFileDialog(window_, request);
}

void Win32Form::SetOnResolutionChanged(std::function<void(int pixels_per_inch)> handler) {
  on_resolution_changed_ = std::move(handler);
}

void Win32Form::OnResolutionChanged(int pixels_per_inch, const RECT& suggested) noexcept {
  changing_to_pixels_per_inch_ = static_cast<UINT>(pixels_per_inch);
  client_size_set_ = false;
  // The handler goes through the layer's event dispatch, which stops any error.
  if (on_resolution_changed_) on_resolution_changed_(pixels_per_inch);
  changing_to_pixels_per_inch_ = 0;
  if (window_ == nullptr) return;
  // The window goes where the system suggests. Its size is the client size the layer has
  // laid out again and remembered, where it has set one: the suggested size would leave
  // the layer remembering a size the window no longer has. Without one (maximised, or no
  // layer), the suggested size.
  const UINT keep_size = client_size_set_ && IsZoomed(window_) == FALSE ? SWP_NOSIZE : 0;
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE | keep_size);
}

bool Win32Form::TakeCopyKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != 'C' || !copy_command_ || window_ == nullptr) return false;
  // Ctrl alone: Ctrl+Alt is AltGr on many keyboards, which types a character.
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) return false;
  if (message.hwnd != window_ && IsChild(window_, message.hwnd) == FALSE) return false;
  // An edit box (a control with a selection) copies its own text.
  const auto code = static_cast<UINT>(SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0));
  if ((code & DLGC_HASSETSEL) != 0) return false;
  // A copy: the command may replace itself.
  const std::function<void()> command = copy_command_;
  command();
  return true;
}

bool Win32Form::RestoreFocus() noexcept {
  if (focus_control_ == nullptr || IsWindow(focus_control_) == FALSE || IsChild(window_, focus_control_) == FALSE) {
    return false;
  }
  ::SetFocus(focus_control_);
  return true;
}

LRESULT CALLBACK Win32Form::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<Win32Form*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    created->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return form->OnMessage(window, message, wparam, lparam);
}

LRESULT Win32Form::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  switch (message) {
    case WM_COMMAND: return OnCommand(wparam, lparam);
    case DM_GETDEFID: return default_button_ != nullptr ? MAKELRESULT(GetDlgCtrlID(default_button_), DC_HASDEFID) : 0;
    case DM_SETDEFID:
      // The default button follows the focus; there is none of its own.
      return TRUE;
    case WM_ACTIVATE: return OnActivate(window, wparam, lparam);
    case WM_SETFOCUS:
      if (RestoreFocus()) return 0;
      break;
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, background_brush_);
      return 1;
    }
    case WM_CTLCOLORSTATIC: {
      // Labels (and the image's uncovered part) sit on the form's colour; text is clWindowText.
      const auto dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, background_color_);
      return reinterpret_cast<LRESULT>(background_brush_);
    }
    case WM_DPICHANGED: {
      // Font heights follow the vertical resolution (HIWORD); the suggested rectangle is
      // copied before the layer's calls can send other messages.
      const RECT suggested = *reinterpret_cast<const RECT*>(lparam);
      OnResolutionChanged(HIWORD(wparam), suggested);
      return 0;
    }
    case WM_RENDERFORMAT: clipboard_image_.RenderFormat(static_cast<UINT>(wparam)); return 0;
    case WM_RENDERALLFORMATS: clipboard_image_.RenderAllFormats(window); return 0;
    case WM_DESTROYCLIPBOARD: clipboard_image_.ClipboardEmptied(); return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      if (on_close_) on_close_();
      return 0;
    case WM_NCDESTROY:
      window_ = nullptr;
      focus_control_ = nullptr;
      default_button_ = nullptr;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Form::OnCommand(WPARAM wparam, LPARAM lparam) noexcept {
  const auto control = reinterpret_cast<HWND>(lparam);
  // Only the form's own controls; IDOK for Enter in an edit box names the edit box
  // and does nothing there.
  if (control == nullptr || GetParent(control) != window_) return 0;
  if (ControlWindow* peer = ControlWindow::FromHandle(control)) peer->Notified(HIWORD(wparam));
  return 0;
}

LRESULT Win32Form::OnActivate(HWND window, WPARAM wparam, LPARAM lparam) noexcept {
  if (LOWORD(wparam) == WA_INACTIVE) {
    // The control with the focus gets it back when the window is active again.
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window, focus) != FALSE) focus_control_ = focus;
    return 0;
  }
  const bool minimised = HIWORD(wparam) != 0;
  if (!minimised && RestoreFocus()) return 0;
  return DefWindowProcW(window, WM_ACTIVATE, wparam, lparam);
}

}  // namespace platform::win32
