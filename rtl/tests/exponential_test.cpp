#include "rtl/exponential.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <span>
#include <sstream>
#include <string>

#include "rtl/extended_parts.h"
#include "test_support/extended_values.h"

namespace {

// A true result from tests/make_exp_ln_reference.py (mpmath): rounded to nearest, and how
// far the true value lies from that in units in the last place at it.
struct Reference {
  rtl::extended x;
  rtl::extended rounded;
  int ulp_exponent;
  double offset;
};

#include "rtl/tests/exp_ln_reference.inc"

const rtl::extended kInfinity = std::numeric_limits<rtl::extended>::infinity();

// |result - true value| in units in the last place at the true value, on the extended
// grid (subnormals included): result - rounded is exact for results near the true value.
rtl::extended UlpError(rtl::extended result, const Reference& reference) {
  return rtl::Abs((result - reference.rounded) / rtl::ScaleByPowerOfTwo(1, reference.ulp_exponent) - reference.offset);
}

// Every row within a unit in the last place. Where the result is a normal number, the
// error is also held to what the reduction's analysis gives (half a unit from the last
// rounding, a few thousandths from the rest): a lost correction term shows there first.
// Prints the largest errors seen.
void ExpectWithinOneUlp(const char* name, rtl::extended (*function)(rtl::extended), std::span<const Reference> table) {
  const rtl::extended kNormalBound = 0.51_x;
  constexpr int kSubnormalUlpExponent = -16445;
  rtl::extended worst_normal = 0;
  rtl::extended worst_subnormal = 0;
  rtl::extended worst_normal_x = 0;
  for (const Reference& reference : table) {
    const rtl::extended result = function(reference.x);
    const rtl::extended error = UlpError(result, reference);
    EXPECT_LE(error, 1.0_x) << name << "(" << std::hexfloat << reference.x << ") = " << result << ", expected about "
                           << reference.rounded;
    if (reference.ulp_exponent == kSubnormalUlpExponent) {
      if (!(error <= worst_subnormal)) worst_subnormal = error;
    } else if (!(error <= worst_normal)) {
      worst_normal = error;
      worst_normal_x = reference.x;
    }
  }
  EXPECT_LE(worst_normal, kNormalBound) << name << "(" << std::hexfloat << worst_normal_x << ")";
  std::ostringstream at;
  at << std::hexfloat << worst_normal_x;
  std::printf(
      "%s over %zu arguments: largest error %.4f ulp where the result is normal (at x = %s), %.4f ulp "
      "where it is subnormal or 0\n",
      name, table.size(), static_cast<double>(worst_normal), at.str().c_str(), static_cast<double>(worst_subnormal));
}

TEST(Exp, WithinOneUlpOverTheWholeRange) { ExpectWithinOneUlp("Exp", rtl::Exp, kExpReference); }

TEST(Ln, WithinOneUlpOverAllPositiveValues) { ExpectWithinOneUlp("Ln", rtl::Ln, kLnReference); }

TEST(Exp, ExactAndSpecialValues) {
  EXPECT_EQ(rtl::Exp(0.0_x), 1.0_x);
  EXPECT_EQ(rtl::Exp(-0.0_x), 1.0_x);
  EXPECT_EQ(rtl::Exp(kInfinity), kInfinity);
  EXPECT_EQ(rtl::Exp(-kInfinity), 0.0_x);
  EXPECT_TRUE(rtl::IsNan(rtl::Exp(std::numeric_limits<rtl::extended>::quiet_NaN())));
  EXPECT_EQ(rtl::Exp(11357.0_x), kInfinity);
  EXPECT_EQ(rtl::Exp(-11400.0_x), 0.0_x);
  EXPECT_EQ(rtl::Exp(-1e6_x), 0.0_x);
}

// Overflow comes exactly past the largest argument whose result rounds to a finite
// value; below the smallest one whose result rounds to 2^-16445 the neighbour gives 0 or
// that, both half a unit from a true value half way between.
TEST(Exp, OverflowsExactlyPastItsThreshold) {
  EXPECT_TRUE(rtl::IsFinite(rtl::Exp(kExpLargestFiniteArgument)));
  EXPECT_EQ(rtl::Exp(NextAfter(kExpLargestFiniteArgument, kInfinity)), kInfinity);
  EXPECT_GT(rtl::Exp(kExpSmallestNonzeroArgument), 0.0_x);
  EXPECT_EQ(rtl::Exp(NextAfter(kExpSmallestNonzeroArgument, -kInfinity) - 1e-3_x), 0.0_x);
}

TEST(Ln, ExactAndSpecialValues) {
  EXPECT_TRUE(rtl::SignBit(rtl::Ln(1.0_x)) == false && rtl::Ln(1.0_x) == 0.0_x);
  EXPECT_EQ(rtl::Ln(0.0_x), -kInfinity);
  EXPECT_EQ(rtl::Ln(-0.0_x), -kInfinity);
  EXPECT_EQ(rtl::Ln(kInfinity), kInfinity);
  for (const rtl::extended x : {-1.0_x, -std::numeric_limits<rtl::extended>::denorm_min(), -kInfinity,
                              std::numeric_limits<rtl::extended>::quiet_NaN()})
    EXPECT_TRUE(rtl::IsNan(rtl::Ln(x))) << x;
}

// Dense runs of neighbouring arguments where the computation changes its way: around 0
// and 1, the ends of the reductions' intervals, the subnormal and overflow ends.
TEST(ExpAndLn, NeverDecreaseOverRunsOfNeighbours) {
  constexpr int kRun = 2000;
  const auto expect_monotonic = [](const char* name, rtl::extended (*function)(rtl::extended), rtl::extended start) {
    rtl::extended x = start;
    rtl::extended previous = function(x);
    for (int i = 0; i < kRun; ++i) {
      const rtl::extended next_x = NextAfter(x, kInfinity);
      const rtl::extended value = function(next_x);
      ASSERT_LE(previous, value) << name << " at " << std::hexfloat << x << " and " << next_x;
      x = next_x;
      previous = value;
    }
  };
  const rtl::extended ln2 = 0.693147180559945309417232121458176568_x;
  for (const rtl::extended start :
       {-rtl::ScaleByPowerOfTwo(1, -63), -ln2 / 256 - rtl::ScaleByPowerOfTwo(1, -71), ln2 / 256 - rtl::ScaleByPowerOfTwo(1, -71), -11355.6_x,
        -11399.4985314888_x, kExpLargestFiniteArgument - rtl::ScaleByPowerOfTwo(1, -40)})
    expect_monotonic("Exp", rtl::Exp, start);
  for (const rtl::extended start : {1 - rtl::ScaleByPowerOfTwo(1, -55), 1.41421356237309504_x, 2 - rtl::ScaleByPowerOfTwo(1, -54),
                                  std::numeric_limits<rtl::extended>::min() * (1 - rtl::ScaleByPowerOfTwo(1, -54))})
    expect_monotonic("Ln", rtl::Ln, start);
}

}  // namespace
