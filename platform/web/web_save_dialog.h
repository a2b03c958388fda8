#pragma once
// Saving in a browser: the program writes its file into a folder of its own (in memory),
// and the page offers each file written there as a download of the same name.

namespace platform::web {

// Offers the files written since as downloads, and removes them.
void OfferSavedFiles();

}  // namespace platform::web
