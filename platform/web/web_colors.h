#pragma once
// Colours of the layer as CSS colours.

#include <string>

#include "platform/color.h"

namespace platform::web {

// "rgb(r, g, b)"; the system colours as the desktop's defaults (a light grey button face,
// black window text).
std::string ToCssColor(TColor color);

}  // namespace platform::web
