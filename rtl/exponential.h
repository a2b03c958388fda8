#pragma once
// The exponential and the natural logarithm of the run-time library, in extended
// precision, computed by the program itself on extended arithmetic, so their last bits
// are the same whatever C library the program is built with. Both are within a unit in
// the last place of the true value over their whole range. Exp is defined here, inline:
// the probability table calls it twice an entry, and inlined its values stay in the
// unit's registers instead of going through memory around a call.

#include <limits>

#include "rtl/extended.h"
#include "rtl/extended_parts.h"

namespace rtl {

namespace exponential_detail {

#include "rtl/exponential_constants.inc"

inline constexpr extended kInfinity = std::numeric_limits<extended>::infinity();

// 3 * 2^62: adding it to a value below 2^62 in magnitude leaves that value rounded to an
// integer (ties to even) in the sum's last place, and subtracting it again gives that
// integer exactly.
inline constexpr extended kRoundingShift = ExactExtended(0xC000000000000000, 0);

// Beyond these e^x rounds to +inf and to 0 (the thresholds lie within [11356.5, 11357]
// and [-11400, -11399.5]): arguments that take no computation and keep k within an int.
inline constexpr extended kAboveOverflow = 11357;
inline constexpr extended kBelowUnderflow = -11400;

// e^x = 2^(k/128) e^r with k = round(x * 128 / ln 2) and r = x - k ln 2 / 128, |r| <= ln 2 / 256
// (to a rounding of k). k ln 2 / 128 is taken off in two parts: k times the high one, 42 bits,
// is exact, so is its difference from x, which lies within a factor of two of it; the low
// part's product and difference round at 2^-72 or less of the result. e^r - 1 is its Taylor
// polynomial to r^6 (the next term is below 2^-72). 2^(k/128) = 2^m 2^(j/128), j = k mod 128,
// with 2^(j/128) in two parts: the sum 2^(j/128) + (lo + 2^(j/128) (e^r - 1)) rounds once
// (half a unit in the last place) beside errors of about 2^-70 of the result.
// Always inlined: mingw-w64's g++ left it out of line in the table's loop, where the Win64
// convention passes and returns an extended through memory, and the table took twice the
// time of its exponentials inlined.
[[gnu::always_inline]] inline extended Exp(extended x) {
  if (!(x >= kBelowUnderflow)) return x < 0 ? 0 : x;  // a NaN stays one
  if (x > kAboveOverflow) return kInfinity;
  const extended k_value = (x * kTableStepsPerLn2 + kRoundingShift) - kRoundingShift;
  // k_value is an integer below 2^22 in magnitude, exact as a double too: converted through
  // it, k takes no change of the x87 rounding mode, which a direct conversion (truncating)
  // makes and undoes.
  const auto k = static_cast<int>(static_cast<double>(k_value));
  const extended r = (x - k_value * kStepHi) - k_value * kStepLo;
  const extended series =
      kExpSeries[0] + r * (kExpSeries[1] + r * (kExpSeries[2] + r * (kExpSeries[3] + r * kExpSeries[4])));
  const extended expm1_r = r + r * r * series;
  const int j = k & ((1 << kTableBits) - 1);
  const int m = (k - j) >> kTableBits;
  const extended y = kPowersOfTwo[j].hi + (kPowersOfTwo[j].lo + kPowersOfTwo[j].hi * expm1_r);
  // y lies within [0.99, 2). 2^m is a power ScaleByPowerOfTwo takes, except at the two
  // ends: there y is first scaled exactly by a part of 2^m, into the normal range, and the
  // second step rounds once, onto the subnormal grid or to +inf. The result's error is
  // then that of y, in units of y's last place, plus half a unit of the subnormal grid.
  constexpr int kSteps = 128;
  if (m < 1 - extended_parts::kExponentBias) return ScaleByPowerOfTwo(ScaleByPowerOfTwo(y, m + kSteps), -kSteps);
  if (m > extended_parts::kHighestExponent) return ScaleByPowerOfTwo(ScaleByPowerOfTwo(y, m - kSteps), kSteps);
  return ScaleByPowerOfTwo(y, m);
}

}  // namespace exponential_detail

// e^x, rounded to extended: +inf above ln of the largest extended (about 11356.52), down
// through the subnormals to 0 below ln of half the smallest subnormal (about -11399.50).
// Exp(0) = 1; Exp(-inf) = 0; a NaN stays a NaN.
using exponential_detail::Exp;

// ln x: -inf for 0, a NaN for a negative x or a NaN, +inf for +inf. Ln(1) = 0.
// In rtl/exponential.cpp.
extended Ln(extended x);

}  // namespace rtl
