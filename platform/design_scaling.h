#pragma once
// A form's description is designed on a screen of 96 pixels per inch. On a screen of
// another resolution the form is rescaled as it is created: its font by the ratio of
// the resolutions, then the positions and sizes of its controls and its client area by
// the ratio of the text height the scaled font really has to the text height the
// designed font had. The arithmetic lives here, free of any window system.

#include "platform/canvas_types.h"

namespace platform {

inline constexpr int kDesignPixelsPerInch = 96;

// number × numerator / denominator from an exact 64-bit product, rounded to nearest
// with halves away from zero (28.5 gives 29, −28.5 gives −29). denominator is not 0
// and the result fits an int.
int MulDiv(int number, int numerator, int denominator);

// A ratio by which positions and sizes are multiplied, each through MulDiv.
struct ScaleRatio {
  int multiplier = 1;
  int divisor = 1;
  int Apply(int value) const { return MulDiv(value, multiplier, divisor); }
  bool operator==(const ScaleRatio&) const = default;
};

// The designed font height on a screen of pixels_per_inch: −19 gives −29 at 144 ppi.
int ScaledFontHeight(int designed_height, int pixels_per_inch);

// The text height (ascent + descent) the designed font had at design, in pixels. The
// designed faces have no internal leading, so a character height of 19 (−19) was a
// text height of 19 as well; a cell height is one by definition. 0 for the default font.
int DesignedTextHeight(const FontSpec& designed_font);

// The ratio for positions and sizes: the scaled font's real text height over the
// designed one; for a form in the default font, whose text height at design is not
// known, the ratio of the resolutions.
ScaleRatio PositionScale(int designed_text_height, int scaled_text_height, int pixels_per_inch);

}  // namespace platform
