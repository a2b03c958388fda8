#pragma once
// The text of a window (a caption, a control's text), in UTF-8.

#include <string>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

std::string WindowText(HWND window);
void ChangeWindowText(HWND window, const std::string& text);

}  // namespace platform::win32
