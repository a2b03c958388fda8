// The screen peer: the page's device pixels per CSS inch. The program measures in device
// pixels, as the desktop backends do on a screen of more than 96 dpi, and the page draws
// each of them as one pixel of the display.

#include <cmath>

#include "platform/design_scaling.h"
#include "platform/peers.h"
#include "platform/web/web_page.h"

namespace platform::peer {

int ScreenPixelsPerInch() {
  const double ratio = web::page::DevicePixelRatio();
  return ratio > 0 ? static_cast<int>(std::lround(ratio * kDesignPixelsPerInch)) : kDesignPixelsPerInch;
}

}  // namespace platform::peer
