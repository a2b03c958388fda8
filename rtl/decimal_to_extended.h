#pragma once
// Correctly rounded conversion of a decimal number to the extended format, in exact
// integer arithmetic, so that the result is the same with every compiler and C library.

#include <optional>
#include <string_view>

#include "rtl/extended.h"

namespace rtl {

// A decimal number as its text spells it: value = ±(whole.fraction) × 10^(±exponent).
struct DecimalNumber {
  bool negative = false;
  std::string_view whole;     // digits before the decimal separator, possibly none
  std::string_view fraction;  // digits after it, possibly none
  bool exponent_negative = false;
  std::string_view exponent;  // digits of the power of ten, possibly none (zero)
};

// The extended value nearest to the number, ties to the even significand. Values too
// small even for the subnormals round to ±0 (gradual underflow, no error); empty when the
// rounded value lies beyond the largest finite extended.
std::optional<extended> DecimalToExtended(const DecimalNumber& number);

}  // namespace rtl
