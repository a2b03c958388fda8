/*
 * Turns a platform system colour into its GetSysColor index.
 */
#include "platform/win32/win32_colors.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {

int SystemColorIndex(TColor color) {
  switch (SystemColorOf(color)) {
    case SystemColor::ButtonFace:
      return COLOR_BTNFACE;
    case SystemColor::WindowText:
      return COLOR_WINDOWTEXT;
  }
  // A value that matches neither case gets the button face.
  return COLOR_BTNFACE;
}

}  // namespace platform::win32
