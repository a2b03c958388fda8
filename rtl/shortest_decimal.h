#pragma once
// The shortest decimal that reads back to an extended value, found fast: the value, scaled
// by a power of ten into 128-bit fixed point, gives its digits one by one until one of
// the two decimals of that many digits around it lies among the values that read back
// to it. The arithmetic errs by a few units of 2^-64 of a digit; where that could change
// an answer, it gives none, and the caller takes the exact way (float_to_text.cpp).

#include <cstdint>
#include <optional>
#include <string>

#include "rtl/extended.h"
#include "rtl/extended_parts.h"

namespace rtl {

// A decimal of a few significant digits: d1.d2 d3 ... × 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
  bool operator==(const Decimal&) const = default;
};

// The next decimal of as many digits up: 1.99 gives 2.00, 9.99 gives 1.00 × 10 (digits "100").
Decimal NextUp(Decimal decimal);

// For a finite positive value: the decimal of the fewest significant digits that reads
// back to it (the decimals between the midpoints to its neighbours, a midpoint
// included when the value's significand is even, as ties round to even), of two such
// the nearer; counted from the value's leading digit. Nothing when the fixed-point
// arithmetic cannot prove the answer (a midpoint or a tie within its error).
std::optional<Decimal> FastShortestDecimal(extended value);

}  // namespace rtl
