#pragma once
// A form's description is designed on a screen of 96 pixels per inch. On a screen of
// another resolution the form is rescaled as it is created: its font by the ratio of
// the resolutions, then the positions and sizes of its controls and its client area by
// the ratio of the text height the scaled font really has to the text height the
// designed font had. When the window's resolution changes later, the same rule gives
// the new layout, from the design again rather than from the values of the last one.
// The arithmetic lives here, free of any window system.

#include <optional>

#include "platform/canvas_types.h"
#include "platform/peers.h"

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

// The ratio that takes a value laid out at ratio from to its value at ratio to, in one
// step: to / from.
ScaleRatio Rescaling(const ScaleRatio& from, const ScaleRatio& to);

// Every field through ratio.
peer::Bounds Scaled(const peer::Bounds& bounds, const ScaleRatio& ratio);
peer::Extent Scaled(const peer::Extent& extent, const ScaleRatio& ratio);

// A value of the layout (a control's bounds, a form's client size) across changes of
// scale. It is always computed from a reference, a value and the ratio it was laid out
// for, in one step, so that changes back and forth give exactly the values they started
// from. The reference is the design until the program sets the value itself; from then
// on it is what the program set, so a change of scale keeps the program's layout.
template <class Value>
class ScaledValue {
 public:
  // Whether current is still what the last scaling made of it; false before any.
  bool Unchanged(const Value& current) const { return scaled_.has_value() && current == *scaled_; }
  // The value at ratio. Unless unchanged, current, laid out at previous, becomes the
  // reference first.
  Value At(bool unchanged, const Value& current, const ScaleRatio& previous, const ScaleRatio& ratio) {
    if (!unchanged || !reference_) reference_ = Reference{current, previous};
    return Scaled(reference_->value, Rescaling(reference_->ratio, ratio));
  }
  // What the scaling gave in the end (a label sizes itself to its caption).
  void Remember(const Value& scaled) { scaled_ = scaled; }

 private:
  struct Reference {
    Value value;
    ScaleRatio ratio;
  };
  std::optional<Reference> reference_;
  std::optional<Value> scaled_;
};

}  // namespace platform
