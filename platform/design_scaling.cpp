/*
 * Integer arithmetic for laying out a form at another resolution. PositionScale chooses the ratio,
 * Rescaling combines two ratios into one, and the Scaled overloads apply it field by field, with
 * all rounding done in MulDiv.
 */
#include "platform/design_scaling.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

int MulDiv(int number, int numerator, int denominator) {
  const std::int64_t product = std::int64_t{number} * numerator;
  // Round the magnitude, half up, then put the sign back: halves go away from zero.
  const std::int64_t divisor = std::llabs(denominator);
  // For −19 × 144 / 96 the product is −2736: (5472 + 96) / 192 gives 29, and the sign makes it
  // −29.
  const std::int64_t magnitude = (std::llabs(product) * 2 + divisor) / (divisor * 2);
  const bool negative = (product < 0) != (denominator < 0);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int ScaledFontHeight(int designed_height, int pixels_per_inch) {
  return MulDiv(designed_height, pixels_per_inch, kDesignPixelsPerInch);
}

int DesignedTextHeight(const FontSpec& designed_font) { return std::abs(designed_font.height); }

ScaleRatio PositionScale(int designed_text_height, int scaled_text_height, int pixels_per_inch) {
  // A height of 0 cannot serve as the divisor.
  if (designed_text_height == 0) return {pixels_per_inch, kDesignPixelsPerInch};
  return {scaled_text_height, designed_text_height};
}

ScaleRatio Rescaling(const ScaleRatio& from, const ScaleRatio& to) {
  // From 3/2 to 2/1 gives 4/3, so 30 becomes 40. from.multiplier must not be 0, as it ends up in
  // the divisor.
  return {to.multiplier * from.divisor, to.divisor * from.multiplier};
}

peer::Bounds Scaled(const peer::Bounds& bounds, const ScaleRatio& ratio) {
  return {ratio.Apply(bounds.left), ratio.Apply(bounds.top), ratio.Apply(bounds.width), ratio.Apply(bounds.height)};
}

peer::Extent Scaled(const peer::Extent& extent, const ScaleRatio& ratio) {
  return {ratio.Apply(extent.width), ratio.Apply(extent.height)};
}

}  // namespace platform
