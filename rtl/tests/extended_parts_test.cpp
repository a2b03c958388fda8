#include "rtl/extended_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "test_support/same_bits.h"

namespace {

using Limits = std::numeric_limits<long double>;

// Against the C library's ilogb, over both signs, the normal ends, the subnormals and the
// largest significand of a binade.
TEST(BinaryExponent, IsTheExponentOfTheLeadingBit) {
  for (const long double x : {1.0L, 1.5L, 2.0L, 0.75L, 3.0L, 1e300L, 1e-300L, Limits::max(), Limits::min(),
                              Limits::min() / 2, Limits::min() * (1 - Limits::epsilon()), Limits::denorm_min(),
                              Limits::denorm_min() * 3, std::nextafter(2.0L, 0.0L)}) {
    EXPECT_EQ(rtl::BinaryExponent(x), std::ilogb(x)) << x;
    EXPECT_EQ(rtl::BinaryExponent(-x), std::ilogb(x)) << -x;
  }
}

struct ScaleCase {
  long double x;
  int n;
  long double expected;  // the C library's ldexp, exact or rounded once
};

TEST(ScaleByPowerOfTwo, ScalesAndRoundsOnceAsAProduct) {
  const long double odd = std::nextafter(1.0L, 2.0L);  // 1 + 2^-63: its last bit is lost below the normal range
  const ScaleCase cases[] = {
      {1.0L, 0, 1.0L},
      {-1.5L, 10, -1536.0L},
      {odd, -16382, std::ldexp(odd, -16382)},  // the smallest normal power
      {odd, -16383, std::ldexp(odd, -16383)},  // a subnormal power: the product rounds once
      {odd, -16445, std::ldexp(odd, -16445)},
      {3.0L, -16445, std::ldexp(3.0L, -16445)},
      {Limits::max(), -16383, std::ldexp(Limits::max(), -16383)},
      {odd, 16383, std::ldexp(odd, 16383)},
      {2.0L, 16383, Limits::infinity()},
      {-2.0L, 16383, -Limits::infinity()},
      {std::ldexp(1.0L, -16400), 16383, std::ldexp(1.0L, -17)},
  };
  for (const ScaleCase& c : cases) {
    const long double result = rtl::ScaleByPowerOfTwo(c.x, c.n);
    EXPECT_TRUE(SameBits(result, c.expected)) << std::hexfloat << c.x << " * 2^" << c.n << " = " << result;
  }
}

}  // namespace
