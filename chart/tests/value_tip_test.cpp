#include "chart/value_tip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/row_name.h"

namespace {

using rtl::extended;

// B(5, 1/2): 1, 5, 10, 10, 5, 1 in 32nds, all exact in binary.
const std::vector<extended> kFiveHalves = {1 / 32.0L, 5 / 32.0L, 10 / 32.0L, 10 / 32.0L, 5 / 32.0L, 1 / 32.0L};

struct TipCase {
  const char* name;
  chart::SlotRange slots;
  const char* expected;
};

class ValueTip : public ::testing::TestWithParam<TipCase> {};

TEST_P(ValueTip, NamesTheSlotsAndTheirProbability) {
  const TipCase& c = GetParam();
  EXPECT_EQ(chart::ValueTipText(c.slots, kFiveHalves), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueTip,
    ::testing::Values(TipCase{"OneSlot", {2, 2}, "k = 2\nP(X = 2) = 0.3125"},
                      TipCase{"FirstSlot", {0, 0}, "k = 0\nP(X = 0) = 0.03125"},
                      TipCase{"SeveralSlotsTheLargest", {0, 2}, "k = 0…2\nmax P = 0.3125"},
                      TipCase{"LargestNotFirst", {4, 5}, "k = 4…5\nmax P = 0.15625"}),
    test_support::RowName);

TEST(ValueTipDigits, ProbabilitiesThatAreNotExactDecimalsKeepEveryDigitTheyNeed) {
  // 1/3 in extended needs twenty digits to read back; a tenth needs one.
  const std::vector<extended> table = {1.0L / 3.0L, 0.1L};
  EXPECT_EQ(chart::ValueTipText({1, 1}, table), "k = 1\nP(X = 1) = 0.1");
  const std::string third = chart::ValueTipText({0, 0}, table);
  EXPECT_THAT(third, ::testing::StartsWith("k = 0\nP(X = 0) = 0.3333333333"));
  EXPECT_GE(third.size(), std::string("k = 0\nP(X = 0) = 0.").size() + 19);
}

}  // namespace
