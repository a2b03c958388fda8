#include "binomial/summary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "binomial/binomial.h"
#include "binomial/tests/distribution_reference.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using rtl::extended;

double RelativeOrAbsoluteError(extended value, extended exact) {
  if (exact == 0) return static_cast<double>(rtl::Abs(value));
  return static_cast<double>(rtl::Abs(value - exact) / exact);
}

// Against exact rationals (make_distribution_reference.py): the moments to their few
// roundings, the modes and median decided on the exact probabilities, the bands' integers
// from (k − μ)² ≤ j² σ² in rationals and their probabilities to the table's accuracy.
TEST(Summary, AgreesWithTheExactDistribution) {
  for (const reference::SummaryRow& row : reference::kSummaryRows) {
    SCOPED_TRACE("N = " + std::to_string(row.N));
    const binomial::ProbabilityTable table = binomial::BinomialTable(row.N, row.p);
    const binomial::DistributionSummary summary = binomial::Summarize(row.N, row.p, {table.data(), table.size()});
    EXPECT_LT(RelativeOrAbsoluteError(summary.moments.mean, row.mean), 1e-19);
    EXPECT_LT(RelativeOrAbsoluteError(summary.moments.variance, row.variance), 2e-19);
    EXPECT_LT(RelativeOrAbsoluteError(summary.moments.standard_deviation, row.standard_deviation), 2e-19);
    EXPECT_EQ(summary.modes.first, row.first_mode);
    EXPECT_EQ(summary.modes.last, row.last_mode);
    EXPECT_EQ(summary.median, row.median);
    for (std::size_t j = 0; j < 3; ++j) {
      SCOPED_TRACE("j = " + std::to_string(j + 1));
      ASSERT_TRUE(summary.bands[j].range.has_value());
      EXPECT_EQ(summary.bands[j].j, static_cast<int>(j) + 1);
      EXPECT_EQ(summary.bands[j].range->first, row.bands[j].first);
      EXPECT_EQ(summary.bands[j].range->last, row.bands[j].last);
      EXPECT_LT(RelativeOrAbsoluteError(summary.bands[j].values.inside, row.bands[j].probability), 4e-15);
    }
    EXPECT_EQ(summary.standard_deviation_above_three, row.standard_deviation > 3);
  }
}

struct ModeCase {
  const char* name;
  std::int32_t N;
  extended p;
  std::int32_t first;
  std::int32_t last;
};

class Modes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Modes, AreDecidedOnNAndPNotOnTheTablesLastBits) {
  const ModeCase& c = GetParam();
  EXPECT_EQ(binomial::Modes(c.N, c.p), (binomial::SuccessRange{c.first, c.last}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Modes,
    ::testing::Values(
        // (N + 1) p an integer c: P(c − 1) = P(c), whatever the table's last bits say.
        ModeCase{"FiveHalvesTwoModes", 5, 0.5_x, 2, 3}, ModeCase{"ThreeHalvesTwoModes", 3, 0.5_x, 1, 2},
        ModeCase{"TenHalvesOneMode", 10, 0.5_x, 5, 5}, ModeCase{"OneQuarterOfSevenTwoModes", 7, 0.25_x, 1, 2},
        // p typed as 0.3 for N = 9: the extended nearest to 3/10, read as 3/10.
        ModeCase{"TypedDecimalOnAFraction", 9, 0.3_x, 2, 3},
        ModeCase{"NextExtendedAboveIt", 9, NextAfter(0.3_x, 1.0_x), 3, 3},
        ModeCase{"NextExtendedBelowIt", 9, NextAfter(0.3_x, 0.0_x), 2, 2},
        // (N + 1) p below 1: the mode is 0; exactly 1 gives 0 and 1.
        ModeCase{"PNearZero", 50, 0x1p-40_x, 0, 0}, ModeCase{"OneOverNPlusOne", 3, 0.25_x, 0, 1},
        ModeCase{"PNearOne", 50, 1 - 0x1p-40_x, 50, 50}, ModeCase{"NZero", 0, 0.7_x, 0, 0},
        // The largest N: (N + 1) p = 8189.5.
        ModeCase{"LargestNHalf", 16378, 0.5_x, 8189, 8189}, ModeCase{"LargestNOddHalf", 16377, 0.5_x, 8188, 8189}),
    test_support::RowName);

TEST(Summary, BandsIncludeBothEndsWhereTheyAreIntegers) {
  // B(100, 1/2): μ = 50, σ = 5, so μ ± σ is 45..55 exactly, both ends inside.
  const binomial::ProbabilityTable table = binomial::BinomialTable(100, 0.5_x);
  const binomial::DistributionSummary summary = binomial::Summarize(100, 0.5_x, {table.data(), table.size()});
  EXPECT_EQ(summary.moments.standard_deviation, 5.0_x);
  EXPECT_EQ(summary.bands[0].range, (binomial::SuccessRange{45, 55}));
  EXPECT_EQ(summary.bands[1].range, (binomial::SuccessRange{40, 60}));
  EXPECT_EQ(summary.bands[2].range, (binomial::SuccessRange{35, 65}));
  EXPECT_TRUE(summary.standard_deviation_above_three);
}

TEST(Summary, OfNZeroHasOneKAndNoSpread) {
  const binomial::ProbabilityTable table = binomial::BinomialTable(0, 0.3_x);
  const binomial::DistributionSummary summary = binomial::Summarize(0, 0.3_x, {table.data(), table.size()});
  EXPECT_EQ(summary.moments.standard_deviation, 0.0_x);
  EXPECT_EQ(summary.median, 0);
  for (const binomial::StandardDeviationBand& band : summary.bands) {
    EXPECT_EQ(band.range, (binomial::SuccessRange{0, 0}));
    EXPECT_EQ(band.values.inside, 1.0_x);
  }
  EXPECT_FALSE(summary.standard_deviation_above_three);
}

}  // namespace
