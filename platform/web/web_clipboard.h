#pragma once
// The clipboard in a browser: the chart as a PNG image and text, through the browser's
// Clipboard API, which the browser may refuse outside a user's action; nothing is said
// then, as a desktop says nothing when another program holds the clipboard.

#include <string>

#include "platform/canvas_types.h"

namespace platform::web {

// Replaces the clipboard's content with picture, pixel for pixel.
void PutImageOnClipboard(const Raster& picture);
// Replaces the clipboard's content with text (UTF-8, lines ending in "\n").
void PutTextOnClipboard(const std::string& text);

}  // namespace platform::web
