/*
 * Checks BinomialCoefficient in three ways. Named rows cover the edges of n and k, a full sweep
 * compares with Pascal's triangle in 64-bit integers, and a last test pins the n at which the
 * running product leaves the extended range. Values are compared with plain equality, because each
 * expected one is an integer below 2^64 and so exact in an extended's 64-bit significand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>

#include "binomial/binomial.h"
#include "binomial/tests/expectations.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using namespace binomial_test;

struct CoefficientCase {
  const char* name;
  std::int32_t n;
  std::int32_t k;
  rtl::extended expected;
};
// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// place of its raw bytes.
void PrintTo(const CoefficientCase& row, std::ostream* os) { *os << row.name; }

class CoefficientValue : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(CoefficientValue, IsExact) {
  const CoefficientCase& c = GetParam();
  EXPECT_EQ(binomial::BinomialCoefficient(c.n, c.k), c.expected);
}

// A k of 0 or less expects the empty product 1, even for a negative n. For 5 over 7 the factor n +
// 1 - j is 5 + 1 - 6 = 0 at j = 6, which makes the whole product 0.
INSTANTIATE_TEST_SUITE_P(Cases, CoefficientValue,
                         ::testing::Values(CoefficientCase{"KZero", 7, 0, 1.0_x},                    //
                                           CoefficientCase{"KNegative", 7, -3, 1.0_x},               //
                                           CoefficientCase{"KNegativeWhateverN", -5, -3, 1.0_x},     //
                                           CoefficientCase{"NZeroKZero", 0, 0, 1.0_x},               //
                                           CoefficientCase{"TenChooseThree", 10, 3, 120.0_x},        //
                                           CoefficientCase{"FiveChooseTwo", 5, 2, 10.0_x},           //
                                           CoefficientCase{"KEqualsN", 5, 5, 1.0_x},                 //
                                           CoefficientCase{"KBeyondNMeetsZeroFactor", 5, 7, 0.0_x},  //
                                           CoefficientCase{"SixtyChooseThirty", 60, 30, 118264581564861424.0_x},
                                           // n + 1 - j must not overflow for the largest n.
                                           CoefficientCase{"LargestNChooseOne", kMaxInt, 1, 2147483647.0_x},
                                           CoefficientCase{"LargestNChooseTwo", kMaxInt, 2, 2305843005992468481.0_x}),
                         test_support::RowName);

TEST(BinomialCoefficient, ExactWhileEveryProductFits64Bits) {
  // Every product j * C(n, j) up to n = 60 stays below 2^64, so the running product
  // must agree with Pascal's triangle to the last unit.
  constexpr std::size_t kRows = 61;
  std::array<std::array<std::uint64_t, kRows>, kRows> pascal{};
  for (std::size_t n = 0; n < kRows; ++n) {
    pascal[n][0] = 1;
    // Row 0 never enters this loop, so n - 1 cannot wrap.
    for (std::size_t k = 1; k <= n; ++k) pascal[n][k] = pascal[n - 1][k - 1] + (k < n ? pascal[n - 1][k] : 0);
  }
  for (std::size_t n = 0; n < kRows; ++n) {
    for (std::size_t k = 0; k <= n; ++k) {
      SCOPED_TRACE(testing::Message() << "C(" << n << ", " << k << ")");
      EXPECT_EQ(binomial::BinomialCoefficient(static_cast<std::int32_t>(n), static_cast<std::int32_t>(k)),
                static_cast<rtl::extended>(pascal[n][k]));
    }
  }
}

TEST(BinomialCoefficient, OverflowsFirstFor16379) {
  // C(n, n) runs through every product j * C(n, j), the largest ones included.
  EXPECT_NO_THROW(binomial::BinomialCoefficient(16378, 16378));
  // The largest product for 16378, about 8189 * C(16378, 8189), is near 2^16383.7, just under the
  // limit of 2^16384; raising n by one about doubles it.
  EXPECT_THAT(Call([] { binomial::BinomialCoefficient(16379, 16379); }), RaisesOverflow());
}

}  // namespace
