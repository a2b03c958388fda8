#include "rtl/exponential.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr long double kLn2 = 0.693147180559945309417232121458176568L;

// Powers of two below the normal range: the result is the subnormal 2^-n, whatever the
// C library's expl does there, to within a unit in its last place (2^-16445) or what
// the rounding of the argument n ln 2 itself gives (a relative 2^-49 or so at n near
// 16400), whichever is more.
TEST(Exp, FlushesGraduallyThroughTheSubnormals) {
  for (const int n : {16383, 16400, 16430, 16444}) {
    SCOPED_TRACE(n);
    const long double expected = std::ldexp(1.0L, -n);
    const long double result = rtl::Exp(-n * kLn2);
    EXPECT_LT(result, std::numeric_limits<long double>::min());
    EXPECT_LE(std::fabs(result - expected), std::fmax(std::ldexp(1.0L, -16445), std::ldexp(expected, -48)));
  }
}

TEST(Exp, RoundsToZeroBelowHalfTheSmallestSubnormal) {
  EXPECT_EQ(rtl::Exp(-11400.0L), 0.0L);
  EXPECT_EQ(rtl::Exp(-1e6L), 0.0L);
  EXPECT_EQ(rtl::Exp(-std::numeric_limits<long double>::infinity()), 0.0L);
}

TEST(Exp, IsTheLibrarysExpInTheNormalRange) {
  for (const long double x : {-11000.0L, -1.0L, 0.0L, 0.5L, 11000.0L}) EXPECT_EQ(rtl::Exp(x), std::exp(x)) << x;
}

}  // namespace
