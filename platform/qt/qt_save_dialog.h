#pragma once
// The platform's own file dialog for saving one kind of file.

#include <QWidget>
#include <optional>
#include <string>

#include "platform/peers.h"

namespace platform::qt {

// Modal over owner: the chosen path (UTF-8), or nothing when the user cancels. The
// dialog itself asks before an existing file is chosen, and adds the extension to a
// name typed without one.
std::optional<std::string> ShowSaveFileDialog(QWidget* owner, const peer::SaveFileRequest& request);

}  // namespace platform::qt
