#pragma once
// Colours of the platform classes in Qt terms.

#include <QColor>
#include <QPalette>

#include "platform/color.h"

namespace platform::qt {

// An RGB colour held as $00BBGGRR.
QRgb ToQRgb(canvas::TColor color);

// A system colour from palette, an RGB colour as it stands.
QColor ToQColor(TColor color, const QPalette& palette);

}  // namespace platform::qt
