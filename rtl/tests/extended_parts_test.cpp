#include "rtl/extended_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "test_support/extended_values.h"
#include "test_support/same_bits.h"

// The C library's functions on the unit's long double are the reference.
#if defined(TEST_SUPPORT_X87_LONG_DOUBLE)

namespace {

using Limits = std::numeric_limits<rtl::extended>;

int CIlogb(rtl::extended x) { return std::ilogb(ToLongDouble(x)); }
rtl::extended CLdexp(rtl::extended x, int n) { return FromLongDouble(std::ldexp(ToLongDouble(x), n)); }

// Against the C library's ilogb, over both signs, the normal ends, the subnormals and the
// largest significand of a binade.
TEST(BinaryExponent, IsTheExponentOfTheLeadingBit) {
  for (const rtl::extended x : {1.0_x, 1.5_x, 2.0_x, 0.75_x, 3.0_x, 1e300_x, 1e-300_x, Limits::max(), Limits::min(),
                              Limits::min() / 2, Limits::min() * (1 - Limits::epsilon()), Limits::denorm_min(),
                              Limits::denorm_min() * 3, NextAfter(2.0_x, 0.0_x)}) {
    EXPECT_EQ(rtl::BinaryExponent(x), CIlogb(x)) << x;
    EXPECT_EQ(rtl::BinaryExponent(-x), CIlogb(x)) << -x;
  }
}

struct ScaleCase {
  rtl::extended x;
  int n;
  rtl::extended expected;  // the C library's ldexp, exact or rounded once
};

TEST(ScaleByPowerOfTwo, ScalesAndRoundsOnceAsAProduct) {
  const rtl::extended odd = NextAfter(1.0_x, 2.0_x);  // 1 + 2^-63: its last bit is lost below the normal range
  const ScaleCase cases[] = {
      {1.0_x, 0, 1.0_x},
      {-1.5_x, 10, -1536.0_x},
      {odd, -16382, CLdexp(odd, -16382)},  // the smallest normal power
      {odd, -16383, CLdexp(odd, -16383)},  // a subnormal power: the product rounds once
      {odd, -16445, CLdexp(odd, -16445)},
      {3.0_x, -16445, CLdexp(3.0_x, -16445)},
      {Limits::max(), -16383, CLdexp(Limits::max(), -16383)},
      {odd, 16383, CLdexp(odd, 16383)},
      {2.0_x, 16383, Limits::infinity()},
      {-2.0_x, 16383, -Limits::infinity()},
      {CLdexp(1, -16400), 16383, CLdexp(1, -17)},
  };
  for (const ScaleCase& c : cases) {
    const rtl::extended result = rtl::ScaleByPowerOfTwo(c.x, c.n);
    EXPECT_TRUE(SameBits(result, c.expected)) << std::hexfloat << c.x << " * 2^" << c.n << " = " << result;
  }
}

}  // namespace

#endif
