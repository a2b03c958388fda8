/*
 * Reads and sets a window's text as UTF-8 over the UTF-16 system calls.
 */
#include "platform/win32/window_text.h"

#include "platform/win32/utf16.h"

namespace platform::win32 {

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  // One more place for the terminating null, which the returned count leaves out; the resize then
  // drops it.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return Utf8(text);
}

void ChangeWindowText(HWND window, const std::string& text) { SetWindowTextW(window, Utf16(text).c_str()); }

}  // namespace platform::win32
