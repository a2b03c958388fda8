/*
 * Converts the layer's colours to Qt's, looking system colours up in the given palette.
 */
#include "platform/qt/qt_colors.h"

namespace platform::qt {

QRgb ToQRgb(canvas::TColor color) {
  // Red is the lowest byte: $00FF8040 gives red 0x40, green 0x80, blue 0xFF.
  return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
              static_cast<int>((color >> 16) & 0xFF));
}

QColor ToQColor(TColor color, const QPalette& palette) {
  if (IsSystemColor(color)) {
    switch (SystemColorOf(color)) {
      case SystemColor::ButtonFace:
        return palette.color(QPalette::Button);
      case SystemColor::WindowText:
        return palette.color(QPalette::WindowText);
    }
    return palette.color(QPalette::Window);
  }
  return QColor(ToQRgb(color));
}

}  // namespace platform::qt
