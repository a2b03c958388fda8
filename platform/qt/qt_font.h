#pragma once
// Fonts of the platform classes in Qt terms.

#include <QFont>

#include "platform/canvas_types.h"

namespace platform::qt {

// Makes the Japanese face names the program asks for resolve to the IPA faces.
// Safe to call more than once.
void InstallFontSubstitutions();

// The Qt font for a font description: a positive height is the cell height (ascent + descent), a
// negative one the character (em) height, 0 the default size; all in pixels. Kerning
// is off, so a text's width is the sum of its characters' advances.
QFont ToQFont(const FontSpec& wanted);

}  // namespace platform::qt
