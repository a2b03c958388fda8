// The screen peer on Windows: the resolution of the screen the windows open on.

#include "platform/peers.h"
#include "platform/win32/windows_api.h"

namespace platform::peer {

int ScreenPixelsPerInch() {
  // Font heights scale with the vertical resolution. A program that declares itself
  // DPI-aware is told the real one; others are told 96.
  const HDC screen = GetDC(nullptr);
  const int pixels_per_inch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixels_per_inch;
}

}  // namespace platform::peer
