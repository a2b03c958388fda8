/*
 * Checks which arguments GuardedPower refuses, and with which error, and what it returns for the
 * rest. The refusals are rows of one parameterized test, each carrying the matcher for its
 * exception type and exact message. The plain tests after it compare exactly where the result must
 * be 0 or 1, and in units in the last place where the logarithm's rounding shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "binomial/binomial.h"
#include "binomial/tests/expectations.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using namespace binomial_test;

struct RefusedCase {
  const char* name;
  rtl::extended a;
  rtl::extended b;
  CallMatcher raises;
};
// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name instead of
// its raw bytes.
void PrintTo(const RefusedCase& row, std::ostream* os) { *os << row.name; }

class GuardedPowerRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(GuardedPowerRefuses, WithItsMessage) {
  const RefusedCase& c = GetParam();
  // The matcher invokes the callable itself, so the power is wrapped in a Call rather than
  // evaluated here.
  EXPECT_THAT(Call([&c] { binomial::GuardedPower(c.a, c.b); }), c.raises);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuardedPowerRefuses,
                         ::testing::Values(
                             // A negative base is refused before anything else, even for an integral exponent.
                             RefusedCase{"NegativeBaseIntegralExponent", -0.5_x, 2.0_x, RaisesInvalidBase()},
                             RefusedCase{"NegativeBaseZeroExponent", -1.0_x, 0.0_x, RaisesInvalidBase()},
                             RefusedCase{"ZeroToTheZero", 0.0_x, 0.0_x, RaisesInvalidBaseAndExponent()},
                             RefusedCase{"ZeroToNegative", 0.0_x, -1.0_x, RaisesInvalidBaseAndExponent()},
                             // -0 is not below zero: it is refused as a zero base.
                             RefusedCase{"NegativeZeroToTheZero", -0.0_x, 0.0_x, RaisesInvalidBaseAndExponent()},
                             RefusedCase{"ResultBeyondRange", 10.0_x, 100000.0_x, RaisesOverflow()},
                             RefusedCase{"JustBeyondRange", 2.0_x, 16384.0_x, RaisesOverflow()},
                             RefusedCase{"NaNBase", kNaN, 1.0_x, RaisesInvalidOp()},
                             RefusedCase{"ZeroToNaN", 0.0_x, kNaN, RaisesInvalidOp()}),
                         test_support::RowName);

TEST(GuardedPower, ZeroBaseWithPositiveExponentIsZero) {
  EXPECT_EQ(binomial::GuardedPower(0.0_x, 2.0_x), 0.0_x);
  EXPECT_EQ(binomial::GuardedPower(0.0_x, 1e-4000_x), 0.0_x);
}

TEST(GuardedPower, OneGoesThroughTheLogarithmToOne) {
  // ln 1 is exactly 0, so b ln a stays 0 and its exponential 1 even for b = ±1e4000.
  for (const rtl::extended b : {0.0_x, 1.0_x, -3.0_x, 12345.5_x, 1e4000_x, -1e4000_x}) {
    SCOPED_TRACE(b);
    EXPECT_EQ(binomial::GuardedPower(1.0_x, b), 1.0_x);
  }
}

TEST(GuardedPower, ZeroExponentGivesOneForEveryPositiveBase) {
  for (const rtl::extended a : {std::numeric_limits<rtl::extended>::denorm_min(), 1e-4000_x, 0.3_x, 1.0_x, 7.0_x,
                                1e4000_x, std::numeric_limits<rtl::extended>::max()}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(binomial::GuardedPower(a, 0.0_x), 1.0_x);
  }
}

TEST(GuardedPower, ValuesThroughTheLogarithm) {
  EXPECT_TRUE(WithinUlps(binomial::GuardedPower(0.25_x, 0.5_x), 0.5_x, 4));
  EXPECT_TRUE(WithinUlps(binomial::GuardedPower(2.0_x, 10.0_x), 1024.0_x, 16));
  // The tolerance grows with b ln a, whose absolute error becomes a relative error of the result:
  // here it is about 11,356, and rounding that to 64 bits can be off by 2^-51, already 4096 units
  // of 2^-63.
  EXPECT_TRUE(WithinUlps(binomial::GuardedPower(2.0_x, 16383.0_x), rtl::ScaleByPowerOfTwo(1, 16383), 16384));
  EXPECT_TRUE(WithinUlps(binomial::GuardedPower(10.0_x, -3.0_x), 1e-3_x, 16));
}

TEST(GuardedPower, UnderflowIsSilent) {
  // 2^-16400 is a denormal, 2^-20000 rounds to zero; neither is an error.
  const rtl::extended denormal = binomial::GuardedPower(0.5_x, 16400.0_x);
  EXPECT_GT(denormal, 0.0_x);
  // min() is the smallest normal value, 2^-16382, so a positive result below it must be subnormal.
  EXPECT_LT(denormal, std::numeric_limits<rtl::extended>::min());
  EXPECT_EQ(binomial::GuardedPower(0.5_x, 20000.0_x), 0.0_x);
  EXPECT_EQ(binomial::GuardedPower(10.0_x, -100000.0_x), 0.0_x);
}

}  // namespace
