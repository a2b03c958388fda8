#pragma once

#include <cstdint>

#include "rtl/extended.h"

namespace rtl {

namespace round_detail {
// The general case: through the C library's rounding into 64 bits, then the range check.
std::int32_t RoundChecked(extended value);
}  // namespace round_detail

// Nearest 32-bit integer, ties to even (2.5 -> 2, 3.5 -> 4). A value outside the
// 32-bit range, or NaN, is an invalid operation.
// Inline and, on the x87 unit, without the C library's call for a value well inside the
// range: the chart rounds three coordinates a bar, and the call (its 80-bit argument
// through memory) cost more than the rest of a bar. 1.5 x 2^63 added leaves no fraction
// bit in the 64-bit significand, so the sum is rounded to an integer as the unit's control
// word rounds (to nearest, ties to even), and taking it away again is exact.
inline std::int32_t Round(extended value) {
#if !defined(BINOMIAL_SOFT_EXTENDED)
  constexpr extended kIntegerShift = 0x1.8p63L;
  // From 2^31 - 1 on (and for NaN) the result may lie outside 32 bits: the general case decides.
  if (Abs(value) < 0x1.fffffffcp30L) {
    return static_cast<std::int32_t>(static_cast<double>((value + kIntegerShift) - kIntegerShift));
  }
#endif
  return round_detail::RoundChecked(value);
}

}  // namespace rtl
