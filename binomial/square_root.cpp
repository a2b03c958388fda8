#include "binomial/square_root.h"

#include <cstdint>
#include <limits>

#include "rtl/extended_parts.h"
#include "rtl/uint128.h"

namespace binomial {

namespace {

// ⌊√m⌋ of m < 2^128, a bit at a time from the top.
std::uint64_t IntegerSquareRoot(rtl::UInt128 m) {
  std::uint64_t root = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const std::uint64_t candidate = root | (std::uint64_t{1} << bit);
    if (rtl::Multiply64(candidate, candidate) <= m) root = candidate;
  }
  return root;
}

}  // namespace

rtl::extended SquareRoot(rtl::extended x) {
  if (rtl::IsNan(x) || x < 0) return std::numeric_limits<rtl::extended>::quiet_NaN();
  if (x == 0 || rtl::IsInf(x)) return x;
  std::uint64_t significand = 0;
  int exponent = 0;
  rtl::Decompose(x, significand, exponent);
  while ((significand >> 63) == 0) {  // a subnormal: its leading bit to the top
    significand <<= 1;
    --exponent;
  }
  // x = m × 2^(exponent − shift), m = significand × 2^shift in [2^126, 2^128) and the power
  // even, so that √x = √m × 2^((exponent − shift) / 2) with √m in [2^63, 2^64).
  const int shift = (exponent % 2 == 0) ? 64 : 63;
  const rtl::UInt128 m = shift == 64 ? rtl::UInt128{significand, 0} : rtl::UInt128{significand >> 1, significand << 63};
  std::uint64_t root = IntegerSquareRoot(m);
  int power = (exponent - shift) / 2;
  // (root + 1/2)² = root² + root + 1/4: √m lies above root + 1/2 exactly when m − root² > root.
  if (m - rtl::Multiply64(root, root) > rtl::UInt128{0, root}) {
    if (++root == 0) {  // rounded up to 2^64
      root = std::uint64_t{1} << 63;
      ++power;
    }
  }
  return rtl::ScaleByPowerOfTwo(static_cast<rtl::extended>(root), power);
}

}  // namespace binomial
