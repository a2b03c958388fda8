#include "rtl/exponential.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <span>

namespace {

// A true result from tests/make_exp_ln_reference.py (mpmath): rounded to nearest, and how
// far the true value lies from that in units in the last place at it.
struct Reference {
  long double x;
  long double rounded;
  int ulp_exponent;
  double offset;
};

#include "rtl/tests/exp_ln_reference.inc"

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// |result - true value| in units in the last place at the true value, on the extended
// grid (subnormals included): result - rounded is exact for results near the true value.
long double UlpError(long double result, const Reference& reference) {
  return std::fabs((result - reference.rounded) / std::ldexp(1.0L, reference.ulp_exponent) - reference.offset);
}

// Every row within a unit in the last place. Where the result is a normal number, the
// error is also held to what the reduction's analysis gives (half a unit from the last
// rounding, a few thousandths from the rest): a lost correction term shows there first.
// Prints the largest errors seen.
void ExpectWithinOneUlp(const char* name, long double (*function)(long double), std::span<const Reference> table) {
  constexpr long double kNormalBound = 0.51L;
  constexpr int kSubnormalUlpExponent = -16445;
  long double worst_normal = 0;
  long double worst_subnormal = 0;
  long double worst_normal_x = 0;
  for (const Reference& reference : table) {
    const long double result = function(reference.x);
    const long double error = UlpError(result, reference);
    EXPECT_LE(error, 1.0L) << name << "(" << std::hexfloat << reference.x << ") = " << result << ", expected about "
                           << reference.rounded;
    if (reference.ulp_exponent == kSubnormalUlpExponent) {
      if (!(error <= worst_subnormal)) worst_subnormal = error;
    } else if (!(error <= worst_normal)) {
      worst_normal = error;
      worst_normal_x = reference.x;
    }
  }
  EXPECT_LE(worst_normal, kNormalBound) << name << "(" << std::hexfloat << worst_normal_x << ")";
  std::printf(
      "%s over %zu arguments: largest error %.4Lf ulp where the result is normal (at x = %La), %.4Lf ulp "
      "where it is subnormal or 0\n",
      name, table.size(), worst_normal, worst_normal_x, worst_subnormal);
}

TEST(Exp, WithinOneUlpOverTheWholeRange) { ExpectWithinOneUlp("Exp", rtl::Exp, kExpReference); }

TEST(Ln, WithinOneUlpOverAllPositiveValues) { ExpectWithinOneUlp("Ln", rtl::Ln, kLnReference); }

TEST(Exp, ExactAndSpecialValues) {
  EXPECT_EQ(rtl::Exp(0.0L), 1.0L);
  EXPECT_EQ(rtl::Exp(-0.0L), 1.0L);
  EXPECT_EQ(rtl::Exp(kInfinity), kInfinity);
  EXPECT_EQ(rtl::Exp(-kInfinity), 0.0L);
  EXPECT_TRUE(std::isnan(rtl::Exp(std::numeric_limits<long double>::quiet_NaN())));
  EXPECT_EQ(rtl::Exp(11357.0L), kInfinity);
  EXPECT_EQ(rtl::Exp(-11400.0L), 0.0L);
  EXPECT_EQ(rtl::Exp(-1e6L), 0.0L);
}

// Overflow comes exactly past the largest argument whose result rounds to a finite
// value; below the smallest one whose result rounds to 2^-16445 the neighbour gives 0 or
// that, both half a unit from a true value half way between.
TEST(Exp, OverflowsExactlyPastItsThreshold) {
  EXPECT_TRUE(std::isfinite(rtl::Exp(kExpLargestFiniteArgument)));
  EXPECT_EQ(rtl::Exp(std::nextafter(kExpLargestFiniteArgument, kInfinity)), kInfinity);
  EXPECT_GT(rtl::Exp(kExpSmallestNonzeroArgument), 0.0L);
  EXPECT_EQ(rtl::Exp(std::nextafter(kExpSmallestNonzeroArgument, -kInfinity) - 1e-3L), 0.0L);
}

TEST(Ln, ExactAndSpecialValues) {
  EXPECT_TRUE(std::signbit(rtl::Ln(1.0L)) == false && rtl::Ln(1.0L) == 0.0L);
  EXPECT_EQ(rtl::Ln(0.0L), -kInfinity);
  EXPECT_EQ(rtl::Ln(-0.0L), -kInfinity);
  EXPECT_EQ(rtl::Ln(kInfinity), kInfinity);
  for (const long double x : {-1.0L, -std::numeric_limits<long double>::denorm_min(), -kInfinity,
                              std::numeric_limits<long double>::quiet_NaN()})
    EXPECT_TRUE(std::isnan(rtl::Ln(x))) << x;
}

// Dense runs of neighbouring arguments where the computation changes its way: around 0
// and 1, the ends of the reductions' intervals, the subnormal and overflow ends.
TEST(ExpAndLn, NeverDecreaseOverRunsOfNeighbours) {
  constexpr int kRun = 2000;
  const auto expect_monotonic = [](const char* name, long double (*function)(long double), long double start) {
    long double x = start;
    long double previous = function(x);
    for (int i = 0; i < kRun; ++i) {
      const long double next_x = std::nextafter(x, kInfinity);
      const long double value = function(next_x);
      ASSERT_LE(previous, value) << name << " at " << std::hexfloat << x << " and " << next_x;
      x = next_x;
      previous = value;
    }
  };
  const long double ln2 = 0.693147180559945309417232121458176568L;
  for (const long double start :
       {-std::ldexp(1.0L, -63), -ln2 / 256 - std::ldexp(1.0L, -71), ln2 / 256 - std::ldexp(1.0L, -71), -11355.6L,
        -11399.4985314888L, kExpLargestFiniteArgument - std::ldexp(1.0L, -40)})
    expect_monotonic("Exp", rtl::Exp, start);
  for (const long double start : {1 - std::ldexp(1.0L, -55), 1.41421356237309504L, 2 - std::ldexp(1.0L, -54),
                                  std::numeric_limits<long double>::min() * (1 - std::ldexp(1.0L, -54))})
    expect_monotonic("Ln", rtl::Ln, start);
}

}  // namespace
