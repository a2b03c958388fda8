#pragma once
// Saving in a browser: the program writes its file into a folder of its own (in memory),
// and the page offers each file written there as a download of the same name.

#include <optional>
#include <string>

#include "platform/peers.h"

namespace platform::web {

// The browser asks where to put a download, or puts it in the user's folder of downloads
// and renames it rather than replacing a file: the path to write, in the program's folder
// of downloads, under the name suggested; nothing when that folder cannot be made.
std::optional<std::string> ShowSaveFileDialog(const peer::SaveFileRequest& request);

// Offers the files written since as downloads, and removes them.
void OfferSavedFiles();

}  // namespace platform::web
