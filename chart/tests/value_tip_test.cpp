#include "chart/value_tip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "binomial/binomial.h"
#include "binomial/range_sums.h"
#include "binomial/tests/distribution_reference.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using rtl::extended;

using reference::kFiveHalves;

struct ValueTipCase {
  const char* name;
  chart::SlotRange slots;
  const char* separator;
  const char* expected;
};

class ValueTip : public ::testing::TestWithParam<ValueTipCase> {};

TEST_P(ValueTip, NamesTheSlotsTheirProbabilityAndBothTails) {
  const ValueTipCase& c = GetParam();
  EXPECT_EQ(chart::ValueTipText(c.slots, kFiveHalves, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueTip,
    ::testing::Values(
        ValueTipCase{"OneSlot", {2, 2}, ".", "k = 2\nP(X = 2) = 0.3125\nP(X ≤ 2) = 0.5\nP(X ≥ 2) = 0.8125"},
        ValueTipCase{"FirstSlot", {0, 0}, ".", "k = 0\nP(X = 0) = 0.03125\nP(X ≤ 0) = 0.03125\nP(X ≥ 0) = 1"},
        ValueTipCase{"LastSlot", {5, 5}, ".", "k = 5\nP(X = 5) = 0.03125\nP(X ≤ 5) = 1\nP(X ≥ 5) = 0.03125"},
        ValueTipCase{"UsersSeparator", {2, 2}, ",", "k = 2\nP(X = 2) = 0,3125\nP(X ≤ 2) = 0,5\nP(X ≥ 2) = 0,8125"},
        // The range's lines as before; the tails from the range's ends outward, each
        // holding the whole range.
        ValueTipCase{"SeveralSlotsTheLargest", {0, 2}, ".", "k = 0…2\nmax P = 0.3125\nP(X ≤ 2) = 0.5\nP(X ≥ 0) = 1"},
        ValueTipCase{"LargestNotFirst", {4, 5}, ".", "k = 4…5\nmax P = 0.15625\nP(X ≤ 5) = 1\nP(X ≥ 4) = 0.1875"}),
    test_support::RowName);

struct TextCase {
  const char* name;
  extended value;
  const char* separator;
  const char* expected;
};

class ProbabilityText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProbabilityText, IsTheShortestBinary64TextWhereBinary64HoldsTheValue) {
  const TextCase& c = GetParam();
  EXPECT_EQ(chart::ProbabilityText(c.value, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProbabilityText,
                         ::testing::Values(
                             // P(X = 2) of B(5, 0.5) as the table has it, 2^-66 below 5/16.
                             TextCase{"TableValueOfFiveSixteenths", 0.3125_x - 0x1p-66_x, ".", "0.3125"},
                             TextCase{"DecimalComma", 0.3125_x - 0x1p-66_x, ",", "0,3125"},
                             TextCase{"ATenth", 0.1_x, ".", "0.1"},
                             TextCase{"SmallWithExponent", 1.5e-6_x, ",", "1,5e-6"}, TextCase{"Zero", 0.0_x, ".", "0"},
                             TextCase{"One", 1.0_x, ".", "1"},
                             TextCase{"SmallestNormalBinary64", 0x1p-1022_x, ".", "2.2250738585072014e-308"},
                             // Below binary64's normal range the extended value's own digits, never a 0
                             // (2^-1030: the shortest of 19 digits that reads back, by exact arithmetic).
                             TextCase{"BelowBinary64Normals", 0x1p-1030_x, ".", "8.691694759793755403e-311"},
                             TextCase{"FarBelowBinary64", 1e-4000_x, ",", "1e-4000"}),
                         test_support::RowName);

TEST(TailSums, ATailFarBelowTheLastPlaceOfOneKeepsItsDigits) {
  // B(1000, 0.5): P(X ≤ 10) is some 2.5e-278, where a unit in the last place of 1 is
  // 1.1e-19: a sum that went through 1 would leave nothing of it.
  const binomial::ProbabilityTable table = binomial::BinomialTable(1000, 0.5_x);
  const std::span<const extended> entries(table.data(), table.size());
  EXPECT_EQ(chart::ProbabilityText(binomial::LowerTail(entries, 10), ".").substr(0, 6), "2.4833");
  EXPECT_EQ(chart::ProbabilityText(binomial::UpperTail(entries, 990), ".").substr(0, 6), "2.4833");
}

}  // namespace
