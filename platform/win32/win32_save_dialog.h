#pragma once
// The system's save dialog (GetSaveFileNameW) for one kind of file.

#include <optional>
#include <string>

#include "platform/peers.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Modal over owner: the chosen path (UTF-8), or nothing when the user cancels. The
// dialog itself asks before an existing file is chosen, and adds the extension to a
// name typed without one.
std::optional<std::string> ShowSaveFileDialog(HWND owner, const peer::SaveFileRequest& request);

}  // namespace platform::win32
