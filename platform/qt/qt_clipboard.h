#pragma once
// The clipboard in Qt: the chart as an image, which Qt converts only when a program
// pastes, and text (lines ending in "\n", as text on the X11 and Wayland clipboards has them).

#include <string>

#include "platform/canvas_types.h"

namespace platform::qt {

// Replaces the clipboard's content with picture, pixel for pixel.
void PutImageOnClipboard(const Raster& picture);
// Replaces the clipboard's content with text (UTF-8).
void PutTextOnClipboard(const std::string& text);

}  // namespace platform::qt
