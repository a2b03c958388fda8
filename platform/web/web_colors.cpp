/*
 * Writes a colour as CSS, with red in the lowest byte: 0xFF8040 gives "rgb(64, 128, 255)".
 */
#include "platform/web/web_colors.h"

namespace platform::web {

std::string ToCssColor(TColor color) {
  if (IsSystemColor(color)) {
    switch (SystemColorOf(color)) {
      case SystemColor::ButtonFace: return "rgb(240, 240, 240)";
      case SystemColor::WindowText: return "rgb(0, 0, 0)";
    }
    // A system colour without its own case gets the button face's grey.
    return "rgb(240, 240, 240)";
  }
  return "rgb(" + std::to_string(color & 0xFF) + ", " + std::to_string((color >> 8) & 0xFF) + ", " +
         std::to_string((color >> 16) & 0xFF) + ")";
}

}  // namespace platform::web
