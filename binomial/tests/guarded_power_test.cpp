#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "binomial/binomial.h"
#include "binomial/tests/expectations.h"
#include "test_support/row_name.h"

namespace {

using namespace binomial_test;

struct RefusedCase {
  const char* name;
  long double a;
  long double b;
  CallMatcher raises;
};
void PrintTo(const RefusedCase& row, std::ostream* os) { *os << row.name; }

class GuardedPowerRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(GuardedPowerRefuses, WithItsMessage) {
  const RefusedCase& c = GetParam();
  EXPECT_THAT(Call([&c] { binomial::GuardedPower(c.a, c.b); }), c.raises);
}

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, GuardedPowerRefuses,
    ::testing::Values(
        // A negative base is refused before anything else, even for an integral exponent.
        RefusedCase{"NegativeBaseIntegralExponent", -0.5L, 2.0L, RaisesInvalidBase()},
        RefusedCase{"NegativeBaseZeroExponent", -1.0L, 0.0L, RaisesInvalidBase()},
        RefusedCase{"ZeroToTheZero", 0.0L, 0.0L, RaisesInvalidBaseAndExponent()},
        RefusedCase{"ZeroToNegative", 0.0L, -1.0L, RaisesInvalidBaseAndExponent()},
        // -0 is not below zero: it is refused as a zero base.
        RefusedCase{"NegativeZeroToTheZero", -0.0L, 0.0L, RaisesInvalidBaseAndExponent()},
        RefusedCase{"ResultBeyondRange", 10.0L, 100000.0L, RaisesOverflow()},
        RefusedCase{"JustBeyondRange", 2.0L, 16384.0L, RaisesOverflow()},
        RefusedCase{"NaNBase", kNaN, 1.0L, RaisesInvalidOp()},
        RefusedCase{"ZeroToNaN", 0.0L, kNaN, RaisesInvalidOp()}),
    test_support::RowName);

TEST(GuardedPower, ZeroBaseWithPositiveExponentIsZero) {
  EXPECT_EQ(binomial::GuardedPower(0.0L, 2.0L), 0.0L);
  EXPECT_EQ(binomial::GuardedPower(0.0L, 1e-4000L), 0.0L);
}

TEST(GuardedPower, OneGoesThroughTheLogarithmToOne) {
  for (const long double b : {0.0L, 1.0L, -3.0L, 12345.5L, 1e4000L, -1e4000L}) {
    SCOPED_TRACE(b);
    EXPECT_EQ(binomial::GuardedPower(1.0L, b), 1.0L);
  }
}

TEST(GuardedPower, ZeroExponentGivesOneForEveryPositiveBase) {
  for (const long double a : {std::numeric_limits<long double>::denorm_min(), 1e-4000L, 0.3L, 1.0L, 7.0L, 1e4000L,
                              std::numeric_limits<long double>::max()}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(binomial::GuardedPower(a, 0.0L), 1.0L);
  }
}

TEST(GuardedPower, ValuesThroughTheLogarithm) {
  EXPECT_TRUE(WithinUlps(binomial::GuardedPower(0.25L, 0.5L), 0.5L, 4));
  EXPECT_TRUE(WithinUlps(binomial::GuardedPower(2.0L, 10.0L), 1024.0L, 16));
  EXPECT_TRUE(WithinUlps(binomial::GuardedPower(2.0L, 16383.0L), std::ldexp(1.0L, 16383), 16384));
  EXPECT_TRUE(WithinUlps(binomial::GuardedPower(10.0L, -3.0L), 1e-3L, 16));
}

TEST(GuardedPower, UnderflowIsSilent) {
  // 2^-16400 is a denormal, 2^-20000 rounds to zero; neither is an error.
  const long double denormal = binomial::GuardedPower(0.5L, 16400.0L);
  EXPECT_GT(denormal, 0.0L);
  EXPECT_LT(denormal, std::numeric_limits<long double>::min());
  EXPECT_EQ(binomial::GuardedPower(0.5L, 20000.0L), 0.0L);
  EXPECT_EQ(binomial::GuardedPower(10.0L, -100000.0L), 0.0L);
}

}  // namespace
