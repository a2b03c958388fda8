#pragma once
// The exponential of the run-time library, in extended precision.

#include <cmath>

#include "rtl/extended.h"

namespace rtl {

// e^x, rounded to extended. Results below the normal range flush gradually towards zero,
// through the subnormals, as the unit's own arithmetic does: mingw-w64's expl returns 0
// for every result below the smallest normal, so where it gives 0 for an x whose true
// result still rounds to a subnormal, the value is taken scaled up by 2^128 (a normal
// number) and scaled back down, which rounds it once more, within a unit in the last
// place of the subnormal. Where the C library's expl is right, that path is never taken.
inline extended Exp(extended x) {
  // ln(2^-16446): half the smallest subnormal, below which the result rounds to 0.
  constexpr extended kLogOfHalfTheSmallestSubnormal = -11399.4985314888605586758L;
  constexpr int kScale = 128;
  constexpr extended kLogOfScale = 88.7228391116729996054057L;  // 128 ln 2
  const extended result = std::exp(x);
  if (result != 0 || !(x > kLogOfHalfTheSmallestSubnormal)) return result;
  return std::ldexp(std::exp(x + kLogOfScale), -kScale);
}

}  // namespace rtl
