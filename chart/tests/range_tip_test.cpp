/*
 * Pins the two texts written for a selected range of k: the tip of several lines from RangeTipText
 * and the tab-separated lines from RangeTableLines. Most checks use the exact entries of B(5,
 * 1/2), so that whole strings can be compared. One uses a computed table for N = 1000, where the
 * probability outside the range is tiny and its digits are checked against a reference sum.
 */
#include "chart/range_tip.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "binomial/binomial.h"
#include "binomial/tests/distribution_reference.h"
#include "chart/value_table.h"
#include "chart/value_tip.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using rtl::extended;

using reference::kFiveHalves;

struct RangeTipCase {
  const char* name;
  binomial::SuccessRange range;
  const char* separator;
  const char* expected;
};

class RangeTip : public ::testing::TestWithParam<RangeTipCase> {};

TEST_P(RangeTip, NamesTheRangeItsProbabilityTheIdentityAndTheOutside) {
  const RangeTipCase& c = GetParam();
  EXPECT_EQ(chart::RangeTipText(c.range, kFiveHalves, c.separator), c.expected);
}

// For 1…3 the entries are 5, 10 and 10 in 32nds, so 25/32 = 0.78125. The identity gives the same
// as 26/32 − 1/32, and the outside is the remaining 7/32 = 0.21875. Where the range is one k, the
// tip writes P(X = 2) instead of a double inequality.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeTip,
    ::testing::Values(
        RangeTipCase{"Inner",
                     {1, 3},
                     ".",
                     "k = 1…3\nP(1 ≤ X ≤ 3) = 0.78125\n= P(X ≤ 3) − P(X ≤ 0) = 0.8125 − 0.03125\n"
                     "P(X < 1) + P(X > 3) = 0.21875"},
        RangeTipCase{"UsersSeparator",
                     {1, 3},
                     ",",
                     "k = 1…3\nP(1 ≤ X ≤ 3) = 0,78125\n= P(X ≤ 3) − P(X ≤ 0) = 0,8125 − 0,03125\n"
                     "P(X < 1) + P(X > 3) = 0,21875"},
        // From 0 the identity is the lower tail itself, whose value the line above gives;
        // outside there is only the side above.
        RangeTipCase{"FromZero", {0, 2}, ".", "k = 0…2\nP(0 ≤ X ≤ 2) = 0.5\n= P(X ≤ 2)\nP(X > 2) = 0.5"},
        RangeTipCase{
            "ToN", {3, 5}, ".", "k = 3…5\nP(3 ≤ X ≤ 5) = 0.5\n= P(X ≤ 5) − P(X ≤ 2) = 1 − 0.5\nP(X < 3) = 0.5"},
        RangeTipCase{"Whole", {0, 5}, ".", "k = 0…5\nP(0 ≤ X ≤ 5) = 1\n= P(X ≤ 5)\nP(X < 0) + P(X > 5) = 0"},
        RangeTipCase{"OneK",
                     {2, 2},
                     ".",
                     "k = 2\nP(X = 2) = 0.3125\n= P(X ≤ 2) − P(X ≤ 1) = 0.5 − 0.1875\nP(X < 2) + P(X > 2) = 0.6875"}),
    test_support::RowName);

TEST(RangeTip, ANearOneRangeDoesNotContradictTheSmallSidesDigits) {
  // B(1000, 0.5), k = 10…1000: outside is P(X ≤ 9), some 2.3e-279, with its own digits;
  // inside is 1 minus it, which is 1, and the identity's tails say the same.
  const binomial::ProbabilityTable table = binomial::BinomialTable(1000, 0.5_x);
  // The span only views the table's entries, so the table has to outlive it.
  const std::span<const extended> entries(table.data(), table.size());
  extended exact_outside = 0;
  for (const reference::RangeRow& row : reference::kRangeRows)
    if (row.N == 1000 && row.first == 10 && row.last == 1000) exact_outside = row.outside;
  // The value starts at 0, so this fails if the reference rows no longer hold this range, instead
  // of letting the comparisons below run against 0.
  ASSERT_GT(exact_outside, 0.0_x);
  const std::string outside = chart::ProbabilityText(exact_outside, ".");
  const std::string text = chart::RangeTipText({10, 1000}, entries, ".");
  // The expected P(X ≤ 9) comes from LowerTail on the same table, not from the reference sum,
  // because the text shows all its digits and the table's last ones may differ from the exact
  // sum's.
  EXPECT_EQ(text.substr(0, text.find("\nP(X < 10)")),
            "k = 10…1000\nP(10 ≤ X ≤ 1000) = 1\n= P(X ≤ 1000) − P(X ≤ 9) = 1 − " +
                chart::ProbabilityText(binomial::LowerTail(entries, 9), "."));
  // The small side's first digits are the exact sum's (the table is good to some 1e-15).
  const std::string written = text.substr(text.find("P(X < 10) = ") + 12);
  // The 12 is the length of "P(X < 10) = ". Eight characters are the decimal point and seven
  // digits, well within the table's accuracy.
  EXPECT_EQ(written.substr(0, 8), outside.substr(0, 8));
  // The exponent is compared on its own, since equal leading digits would also match a value wrong
  // by a power of ten.
  EXPECT_EQ(written.substr(written.find('e')), outside.substr(outside.find('e')));
}

// The text opens with a line break, which leaves an empty line after a table that ends in one. As
// in the tip, a side that cannot occur is left out: 0…4 has only P(X > 4) outside, 1/32 = 0.03125.
TEST(RangeTableLines, FollowTheTableInItsTwoColumns) {
  EXPECT_EQ(chart::RangeTableLines({1, 3}, kFiveHalves, ","),
            "\nP(1 ≤ X ≤ 3)\t0,78125\nP(X < 1) + P(X > 3)\t0,21875\n");
  EXPECT_EQ(chart::RangeTableLines({2, 2}, kFiveHalves, "."), "\nP(X = 2)\t0.3125\nP(X < 2) + P(X > 2)\t0.6875\n");
  EXPECT_EQ(chart::RangeTableLines({0, 4}, kFiveHalves, "."), "\nP(0 ≤ X ≤ 4)\t0.96875\nP(X > 4)\t0.03125\n");
}

}  // namespace
