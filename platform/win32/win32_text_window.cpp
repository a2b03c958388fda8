/*
 * Shows text in a window whose one child, an edit control, takes the whole client area and the
 * focus. The constructor hands the object to WindowProc through the creation parameters; from then
 * on messages reach OnMessage by the pointer kept in the window's user data. Every way of closing
 * ends in WM_CLOSE, which hides the window and calls on_close_, so it can be shown again with its
 * text. The window lives until the destructor or its owner destroys it, and WM_NCDESTROY then
 * clears both handles.
 */
#include "platform/win32/win32_text_window.h"

#include <commctrl.h>

#include <algorithm>
#include <new>
#include <utility>

#include "platform/win32/accessible_name.h"
#include "platform/win32/utf16.h"
#include "platform/win32/window_text.h"

namespace platform::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"BinomialTextWindow";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kTextStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
// TextProc and this number together identify the subclass, so removal must pass the same pair as
// installation.
constexpr UINT_PTR kTextSubclass = 1;

// The edit control takes "\r\n" between lines; the program writes "\n".
std::string WithLineEnds(const std::string& text, const char* from, const char* to) {
  std::string result;
  const std::string separator(from);
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    result.append(text, start, at - start).append(to);
    start = at + separator.size();
  }
  return result.append(text, start, std::string::npos);
}

}  // namespace

Win32TextWindow::Win32TextWindow(peer::Form& owner, std::function<void()> on_close) : on_close_(std::move(on_close)) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  // The class is registered once per process, by the first text window; later ones find it here.
  if (GetClassInfoExW(instance, kWindowClass, &existing) == FALSE) {
    WNDCLASSEXW registration{};
    registration.cbSize = sizeof(registration);
    registration.lpfnWndProc = &WindowProc;
    registration.hInstance = instance;
    registration.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour is its index plus one, so that no colour is a
    // null brush.
    registration.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    registration.lpszClassName = kWindowClass;
    RegisterClassExW(&registration);
  }
  const HWND owner_window = dynamic_cast<NativePeer&>(owner).Handle();
  CreateWindowExW(0, kWindowClass, L"", kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  owner_window, nullptr, instance, this);
  // WM_NCCREATE sets window_ while CreateWindowExW is still running, and a creation that fails
  // later clears it again in WM_NCDESTROY. A failed class registration ends here too.
  if (window_ == nullptr) throw std::bad_alloc();
  // Created without a size: WM_SIZE stretches it over the client area.
  text_ = CreateWindowExW(0, L"EDIT", L"", kTextStyle, 0, 0, 0, 0, window_, nullptr, instance, nullptr);
  if (text_ == nullptr) {
    DestroyWindow(window_);
    throw std::bad_alloc();
  }
  SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  SetWindowSubclass(text_, &TextProc, kTextSubclass, 0);
}

Win32TextWindow::~Win32TextWindow() {
  // Destroying the window is not the user's close.
  on_close_ = nullptr;
  // When the owner has already taken the window with it, Handle() is null and nothing is left to
  // destroy.
  if (Handle() != nullptr) DestroyWindow(window_);
}

void Win32TextWindow::SetCaption(const std::string& caption) {
  ChangeWindowText(window_, caption);
  SetAccessibleWindowName(text_, caption);
}

void Win32TextWindow::SetText(const std::string& text) {
  ChangeWindowText(text_, WithLineEnds(text, "\n", "\r\n"));
  FitToText();
}

std::string Win32TextWindow::Text() const { return WithLineEnds(WindowText(text_), "\r\n", "\n"); }

void Win32TextWindow::Show() {
  ShowWindow(window_, SW_SHOW);
  SetActiveWindow(window_);
  SetFocus(text_);
}

bool Win32TextWindow::Visible() const { return Handle() != nullptr && IsWindowVisible(window_) != FALSE; }

void Win32TextWindow::Close() {
  // Sent, not posted: the window is hidden and on_close_ has run on return. A window already
  // hidden does not report a second close.
  if (Visible()) SendMessageW(window_, WM_CLOSE, 0, 0);
}

void Win32TextWindow::FitToText() {
  const std::wstring text = Utf16(WithLineEnds(WindowText(text_), "\r\n", "\n"));
  RECT bounds{0, 0, 0, 0};
  const HDC dc = GetDC(text_);
  // A fresh DC has the system font selected; measuring needs the one the edit draws with.
  const HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(text_, WM_GETFONT, 0, 0)));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old_font);
  ReleaseDC(text_, dc);
  // The edit's margins, its caret and a character to spare across, a line to spare down.
  const auto margins = static_cast<DWORD>(SendMessageW(text_, EM_GETMARGINS, 0, 0));
  // Text 300 wide and 130 high, with no margins, characters averaging 6 and lines of 13, gives a
  // client area of 312 by 143.
  RECT frame{0, 0, bounds.right + LOWORD(margins) + HIWORD(margins) + 2 * metrics.tmAveCharWidth,
             bounds.bottom + metrics.tmHeight};
  AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
  RECT work{0, 0, 0, 0};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // At most nine tenths of the work area: 1728 of 1920 pixels. Longer text is reached by
  // scrolling.
  const int width = std::min<int>(frame.right - frame.left, (work.right - work.left) * 9 / 10);
  const int height = std::min<int>(frame.bottom - frame.top, (work.bottom - work.top) * 9 / 10);
  // The position arguments are ignored under SWP_NOMOVE; the new size reaches the edit through
  // WM_SIZE.
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK Win32TextWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32TextWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32TextWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages arrive before WM_NCCREATE has stored the pointer; they get the default handling.
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->OnMessage(window, message, wparam, lparam);
}

LRESULT Win32TextWindow::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  switch (message) {
    case WM_SIZE:
      // The window is sized during its own creation too, before the edit exists.
      if (text_ != nullptr) MoveWindow(text_, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
      return 0;
    case WM_SETFOCUS:
      if (text_ != nullptr) SetFocus(text_);
      return 0;
    // A read-only edit paints on the colour of static text; this one reads as a page.
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOW));
      SetTextColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    // The close box, Alt+F4, Escape and Close() hide the window; the owner goes on.
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      if (on_close_) {
        // Called through a copy: the callback may destroy this object, and with it on_close_. No
        // member is touched after the call for the same reason.
        const std::function<void()> on_close = on_close_;
        on_close();
      }
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      RemoveWindowSubclass(text_, &TextProc, kTextSubclass);
      window_ = nullptr;
      text_ = nullptr;
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK Win32TextWindow::TextProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                                           DWORD_PTR /*data*/) noexcept {
  if (message == WM_KEYDOWN && wparam == VK_ESCAPE) {
    // Posted, so the edit has finished with the key before the window closes.
    PostMessageW(GetParent(window), WM_CLOSE, 0, 0);
    return 0;
  }
  // Escape's character would only beep.
  if (message == WM_CHAR && wparam == VK_ESCAPE) return 0;
  // Ctrl+A selects the whole text, as in any text a user reads.
  if (message == WM_KEYDOWN && wparam == 'A' && GetKeyState(VK_CONTROL) < 0) {
    SendMessageW(window, EM_SETSEL, 0, -1);
    return 0;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace platform::win32
