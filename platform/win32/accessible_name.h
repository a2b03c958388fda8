#pragma once
// Names for screen readers on Windows (MSAA). The system's own accessible object of a
// window names an edit box after the label before it and a button after its caption;
// where the program's name differs, the window answers WM_GETOBJECT with that object
// wrapped, its name replaced and all else as the system gives it.

#include <string>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Gives window the name; a later call replaces it. It lasts as long as the window. A new
// name is announced with EVENT_OBJECT_NAMECHANGE.
void SetAccessibleWindowName(HWND window, const std::string& name);

}  // namespace platform::win32
