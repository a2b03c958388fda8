#pragma once
// A context menu as the system's popup menu.

#include <vector>

#include "platform/peers.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Shows entries at point (screen coordinates) for owner, each enabled as its entry says
// now, and runs the chosen entry's action once the menu has closed.
void ShowContextMenu(HWND owner, POINT point, const std::vector<peer::MenuEntry>& entries);

}  // namespace platform::win32
