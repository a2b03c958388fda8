/*
 * Runs the cut-off search and its wording together: FindCutOff works on the tail table of a small
 * distribution, and CutOffTipText turns the result into the tip. The whole string is compared, so
 * the k found, the comparison sign, the digits, the line breaks and the decimal separator are all
 * pinned. The parameterised cases share one symmetric distribution; a separate test uses a skewed
 * table, where a two-sided region has one half only.
 */
#include "chart/cut_off_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binomial/tests/distribution_reference.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using binomial::CutOffKind;
using rtl::extended;

// B(5, 1/2) exactly: P(X ≤ k) = 1, 6, 16, 26, 31, 32 in 32nds.
using reference::kFiveHalves;

struct CutOffTipCase {
  const char* name;
  CutOffKind kind;
  // Held as extended because binary64 would round 1 − 2⁻⁶⁴ to 1 and 1e-4000 to 0, and the cases at
  // those levels would lose their point.
  extended q;
  const char* separator;
  const char* expected;
};

class CutOffTip : public ::testing::TestWithParam<CutOffTipCase> {};

TEST_P(CutOffTip, ShowsTheKFoundAndTheProbabilityReachedBesideTheLevel) {
  const CutOffTipCase& c = GetParam();
  const binomial::CutOff cut = binomial::FindCutOff(binomial::TailTable(kFiveHalves), c.kind, c.q);
  EXPECT_EQ(chart::CutOffTipText(cut, c.separator), c.expected);
}

// At q = 0.2, P(X ≤ 1) = 6/32 = 0.1875 fits and P(X ≤ 2) = 16/32 does not, so the region is 0…1. A
// two-sided region gives each side q/2: at q = 0.1 that is 0.05, which admits 1/32 = 0.03125 but
// not 6/32, and at q = 0.05 it is 0.025, which admits nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutOffTip,
    ::testing::Values(
        CutOffTipCase{"LowerRegion", CutOffKind::kLowerRejectionRegion, 0.2_x, ".",
                      "rejection region: k = 0…1\nP(X ≤ 1) = 0.1875 ≤ 0.2"},
        CutOffTipCase{"UpperRegionWithComma", CutOffKind::kUpperRejectionRegion, 0.2_x, ",",
                      "rejection region: k = 4…5\nP(X ≥ 4) = 0,1875 ≤ 0,2"},
        CutOffTipCase{"LowerQuantileAtATie", CutOffKind::kLowerQuantile, 0.5_x, ".",
                      "lower quantile: k = 2\nP(X ≤ 2) = 0.5 ≥ 0.5"},
        // Above 1/2 the complement, which decided as well, follows.
        CutOffTipCase{"UpperQuantile", CutOffKind::kUpperQuantile, 0.75_x, ".",
                      "upper quantile: k = 2\nP(X ≥ 2) = 0.8125 ≥ 0.75\nP(X < 2) = 0.1875 ≤ 1 − q = 0.25"},
        CutOffTipCase{"LevelNextToOne", CutOffKind::kLowerQuantile, 1 - 0x1p-64_x, ".",
                      "lower quantile: k = 5\nP(X ≤ 5) = 1 ≥ 1\nP(X > 5) = 0 ≤ 1 − q = 5.421010862427522e-20"},
        CutOffTipCase{"TwoSided", CutOffKind::kTwoSidedRejectionRegion, 0.1_x, ".",
                      "rejection region: k = 0 and k = 5\nP(X ≤ 0) = 0.03125 ≤ 0.05\nP(X ≥ 5) = 0.03125 ≤ 0.05\n"
                      "P(X ≤ 0) + P(X ≥ 5) = 0.0625"},
        CutOffTipCase{"NoneQualifies", CutOffKind::kLowerRejectionRegion, 0.01_x, ".",
                      "No k qualifies: P(X ≤ 0) = 0.03125 > 0.01"},
        CutOffTipCase{"NoneQualifiesAbove", CutOffKind::kUpperRejectionRegion, 1e-4000_x, ".",
                      "No k qualifies: P(X ≥ 5) = 0.03125 > 1e-4000"},
        CutOffTipCase{"TwoSidedNone", CutOffKind::kTwoSidedRejectionRegion, 0.05_x, ".",
                      "No k qualifies.\nno lower region: P(X ≤ 0) = 0.03125 > 0.025\nno upper region: P(X ≥ 5) "
                      "= 0.03125 > 0.025"}),
    test_support::RowName);

TEST(CutOffTip, AOneSidedEmptyHalfOfATwoSidedRegionIsNamed) {
  // Only the top of this table is rare: at q/2 = 0.005 the lower region is empty, the
  // upper one is k = 3.
  const std::vector<extended> skewed = {0.5_x, 0.25_x, 0.25_x - 0x1p-20_x, 0x1p-20_x};
  // The third entry gives up 2⁻²⁰ to the fourth, so the table still sums to exactly 1. P(X ≥ 3) =
  // 2⁻²⁰ ≈ 9.54e-7 is within 0.005, while P(X ≥ 2) = 0.25 is not.
  const binomial::CutOff cut =
      binomial::FindCutOff(binomial::TailTable(skewed), CutOffKind::kTwoSidedRejectionRegion, 0.01_x);
  EXPECT_EQ(chart::CutOffTipText(cut, "."),
            "rejection region: k = 3\nno lower region: P(X ≤ 0) = 0.5 > 0.005\nP(X ≥ 3) = 9.5367431640625e-7 ≤ 0.005");
}

}  // namespace
