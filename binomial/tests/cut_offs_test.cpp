#include "binomial/cut_offs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "binomial/binomial.h"
#include "binomial/tests/distribution_reference.h"
#include "rtl/errors.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using binomial::CutOffKind;
using rtl::extended;

// B(5, 1/2) exactly: P(X ≤ k) = 1, 6, 16, 26, 31, 32 in 32nds, P(X ≥ k) the mirror.
using reference::kFiveHalves;
const std::vector<extended> kOnlyZero = {1.0_x};  // N = 0

const extended kLargestBelowOne = 1 - 0x1p-64_x;

constexpr int kNone = -1;

struct ConventionCase {
  const char* name;
  const std::vector<extended>* table;
  CutOffKind kind;
  extended q;
  int lower_last;   // the region or quantile 0..k, or kNone
  int upper_first;  // k..N, or kNone
};

class CutOffConvention : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(CutOffConvention, FindsTheKThatTheConventionNames) {
  const ConventionCase& c = GetParam();
  const binomial::TailTable tails(*c.table);
  const binomial::CutOff cut = binomial::FindCutOff(tails, c.kind, c.q);
  EXPECT_EQ(cut.lower ? cut.lower->range.last : kNone, c.lower_last);
  EXPECT_EQ(cut.upper ? cut.upper->range.first : kNone, c.upper_first);
  if (cut.lower) {
    EXPECT_EQ(cut.lower->range.first, 0);
  }
  if (cut.upper) {
    EXPECT_EQ(cut.upper->range.last, tails.N());
  }
  EXPECT_EQ(cut.NoneQualifies(), c.lower_last == kNone && c.upper_first == kNone);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutOffConvention,
    ::testing::Values(
        // q equal to a cumulative value: the bound is included on both sides.
        ConventionCase{"LowerQuantileAtACumulativeValue", &kFiveHalves, CutOffKind::kLowerQuantile, 0.5_x, 2, kNone},
        ConventionCase{"LowerQuantileABinary64StepAboveIt", &kFiveHalves, CutOffKind::kLowerQuantile, 0.5_x + 0x1p-53_x,
                       3, kNone},
        // A unit in the last place of extended is below what the texts write: q and the
        // tail both read 0.5, and the tie holds.
        ConventionCase{"LowerQuantileAnExtendedStepAboveReadsAsTheTie", &kFiveHalves, CutOffKind::kLowerQuantile,
                       NextAfter(0.5_x, 1.0_x), 2, kNone},
        ConventionCase{"UpperQuantileAtACumulativeValue", &kFiveHalves, CutOffKind::kUpperQuantile, 0.5_x, kNone, 3},
        ConventionCase{"UpperQuantileABinary64StepAboveIt", &kFiveHalves, CutOffKind::kUpperQuantile, 0.5_x + 0x1p-53_x,
                       kNone, 2},
        ConventionCase{"LowerRegionTieIncluded", &kFiveHalves, CutOffKind::kLowerRejectionRegion, 0.1875_x, 1, kNone},
        ConventionCase{"LowerRegionABinary64StepBelowTheTie", &kFiveHalves, CutOffKind::kLowerRejectionRegion,
                       0.1875_x - 0x1p-55_x, 0, kNone},
        ConventionCase{"UpperRegionTieIncluded", &kFiveHalves, CutOffKind::kUpperRejectionRegion, 0.1875_x, kNone, 4},
        ConventionCase{"TwoSidedHalvesTheLevel", &kFiveHalves, CutOffKind::kTwoSidedRejectionRegion, 0.0625_x, 0, 5},
        // Empty regions: even the outermost tail, 1/32, is above the level.
        ConventionCase{"LowerRegionEmpty", &kFiveHalves, CutOffKind::kLowerRejectionRegion, 0.01_x, kNone, kNone},
        ConventionCase{"UpperRegionEmpty", &kFiveHalves, CutOffKind::kUpperRejectionRegion, 0.01_x, kNone, kNone},
        ConventionCase{"TwoSidedEmpty", &kFiveHalves, CutOffKind::kTwoSidedRejectionRegion, 0.05_x, kNone, kNone},
        // The extremes: q = 1e-4000 and the largest extended below 1.
        ConventionCase{"TinyLevelLowerQuantile", &kFiveHalves, CutOffKind::kLowerQuantile, 1e-4000_x, 0, kNone},
        ConventionCase{"TinyLevelUpperQuantile", &kFiveHalves, CutOffKind::kUpperQuantile, 1e-4000_x, kNone, 5},
        ConventionCase{"TinyLevelLowerRegionEmpty", &kFiveHalves, CutOffKind::kLowerRejectionRegion, 1e-4000_x, kNone,
                       kNone},
        ConventionCase{"LevelNextToOneLowerQuantile", &kFiveHalves, CutOffKind::kLowerQuantile, kLargestBelowOne, 5,
                       kNone},
        ConventionCase{"LevelNextToOneUpperQuantile", &kFiveHalves, CutOffKind::kUpperQuantile, kLargestBelowOne, kNone,
                       0},
        // P(X ≤ 4) = 31/32 stays within q, P(X ≤ 5) = 1 does not, though binary64 writes q as 1.
        ConventionCase{"LevelNextToOneLowerRegion", &kFiveHalves, CutOffKind::kLowerRejectionRegion, kLargestBelowOne,
                       4, kNone},
        // N = 0: the one k is every quantile and no region.
        ConventionCase{"NZeroLowerQuantile", &kOnlyZero, CutOffKind::kLowerQuantile, 0.5_x, 0, kNone},
        ConventionCase{"NZeroUpperQuantile", &kOnlyZero, CutOffKind::kUpperQuantile, 0.999_x, kNone, 0},
        ConventionCase{"NZeroLowerRegion", &kOnlyZero, CutOffKind::kLowerRejectionRegion, 0.5_x, kNone, kNone},
        ConventionCase{"NZeroTwoSided", &kOnlyZero, CutOffKind::kTwoSidedRejectionRegion, 0.5_x, kNone, kNone}),
    test_support::RowName);

TEST(CutOff, ALastPlaceErrorOfTheTableDoesNotMoveAnExactTie) {
  // The table of B(5, 0.5) holds P(2) a unit in the last place below 5/16, so its P(X ≤ 2)
  // lies below 1/2 by as much; the tip writes it 0.5, and q = 0.5 is met at k = 2, as the
  // exact distribution has it.
  const binomial::ProbabilityTable table = binomial::BinomialTable(5, 0.5_x);
  const binomial::TailTable tails({table.data(), table.size()});
  EXPECT_EQ(binomial::FindCutOff(tails, CutOffKind::kLowerQuantile, 0.5_x).lower->range.last, 2);
  EXPECT_EQ(binomial::FindCutOff(tails, CutOffKind::kUpperQuantile, 0.5_x).upper->range.first, 3);
  EXPECT_EQ(binomial::FindCutOff(tails, CutOffKind::kLowerRejectionRegion, 0.1875_x).lower->range.last, 1);
}

class CutOffReference : public ::testing::TestWithParam<reference::CutOffRow> {};

// Answers decided on the exact sums of the exact probabilities, where no table error of
// 1e-12 or less could change them: large N, p near 0 and 1, q at the extremes.
TEST_P(CutOffReference, AgreesWithTheExactSums) {
  const reference::CutOffRow& row = GetParam();
  const binomial::ProbabilityTable table = binomial::BinomialTable(row.N, row.p);
  const binomial::TailTable tails({table.data(), table.size()});
  const binomial::CutOff cut = binomial::FindCutOff(tails, row.kind, row.q);
  EXPECT_EQ(cut.lower ? cut.lower->range.last : kNone, row.lower_last);
  EXPECT_EQ(cut.upper ? cut.upper->range.first : kNone, row.upper_first);
}

INSTANTIATE_TEST_SUITE_P(Cases, CutOffReference, ::testing::ValuesIn(reference::kCutOffRows), test_support::RowName);

TEST(CutOffLevel, ReadsTheUsersDecimalSeparator) {
  EXPECT_EQ(binomial::CutOffLevel("0,05", rtl::FormatSettings{","}), 0.05_x);
  EXPECT_EQ(binomial::CutOffLevel(" 1e-4000 ", rtl::FormatSettings{"."}), 1e-4000_x);
  EXPECT_EQ(binomial::CutOffLevel("0.99999999999999999995", rtl::FormatSettings{"."}), kLargestBelowOne);
}

TEST(CutOffLevel, RefusesATextThatIsNotAProbabilityNamingIt) {
  for (const char* text : {"0", "1", "-0.5", "1.5", "1e-5000", "0.999999999999999999999"}) {
    try {
      binomial::CutOffLevel(text, rtl::FormatSettings{"."});
      ADD_FAILURE() << text << " accepted";
    } catch (const binomial::EInvalidLevel& error) {
      EXPECT_EQ(error.Message(), "'" + std::string(text) + "' is not a probability between 0 and 1 (both excluded)");
    }
  }
  // Not a number at all: the conversion's own error, which names the text too.
  EXPECT_THROW(
      {
        try {
          binomial::CutOffLevel("0.05", rtl::FormatSettings{","});
        } catch (const rtl::EConvertError& error) {
          EXPECT_EQ(error.Message(), "'0.05' は浮動小数点数ではありません");
          throw;
        }
      },
      rtl::EConvertError);
}

}  // namespace
