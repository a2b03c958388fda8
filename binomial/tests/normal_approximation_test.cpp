#include "binomial/normal_approximation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "binomial/tests/distribution_reference.h"
#include "binomial/tests/expectations.h"
#include "test_support/extended_values.h"

namespace {

using rtl::extended;

// A unit in the last place of extended, relative: 2^-63 at most, 2^-64 at least.
const double kUlp = 0x1p-63;

using binomial_test::RelativeError;

// Φ, 1 − Φ and φ at arguments on the extended grid against mpmath, over the whole range
// the chart can show, out to z = ±150 where the tail is some 1e-4888: every value to a few
// units in its last place, the tails computed directly (1 − Φ(150) is not 0 but its own
// digits), the series' difference near z = 2 losing no more than its factor.
TEST(Normal, DistributionTailAndDensityAgreeWithAHighPrecisionReference) {
  double worst_density = 0;
  double worst_tail = 0;
  for (const reference::NormalRow& row : reference::kNormalRows) {
    SCOPED_TRACE("z = " + std::to_string(static_cast<double>(row.z)));
    const double density = RelativeError(binomial::NormalDensity(row.z), row.density);
    const double distribution = RelativeError(binomial::NormalDistribution(row.z), row.distribution);
    const double tail = RelativeError(binomial::NormalUpperTail(row.z), row.upper_tail);
    EXPECT_LT(density, 4 * kUlp);
    EXPECT_LT(distribution, 64 * kUlp);
    EXPECT_LT(tail, 64 * kUlp);
    worst_density = std::max(worst_density, density);
    worst_tail = std::max({worst_tail, distribution, tail});
  }
  RecordProperty("worst_density_ulp", std::to_string(worst_density / kUlp));
  RecordProperty("worst_tail_ulp", std::to_string(worst_tail / kUlp));
  std::printf("φ within %.2f, Φ and 1 − Φ within %.2f units of 2^-63 relative\n", worst_density / kUlp,
              worst_tail / kUlp);
}

TEST(Normal, FarTailsUnderflowToZeroAndOne) {
  EXPECT_EQ(binomial::NormalUpperTail(152.0_x), 0.0_x);
  EXPECT_EQ(binomial::NormalDistribution(-1e100_x), 0.0_x);
  EXPECT_EQ(binomial::NormalDistribution(1e100_x), 1.0_x);
  EXPECT_EQ(binomial::NormalDensity(1e2000_x), 0.0_x);
  EXPECT_EQ(binomial::NormalUpperTail(0.0_x), 0.5_x);
}

// The continuity-corrected probabilities of B(N, p) against mpmath with the exact μ and σ
// of the extended p: within what the roundings of μ, σ and the arguments allow (a relative
// z dz in a tail), far tails (z ≈ −126 at N = 16,378) and differences of two values near 1
// included.
TEST(NormalApproximation, RangeProbabilitiesAgreeWithAHighPrecisionReference) {
  for (const reference::ApproximationRow& row : reference::kApproximationRows) {
    SCOPED_TRACE("N = " + std::to_string(row.N) + ", k = " + std::to_string(row.first) + "…" +
                 std::to_string(row.last));
    const binomial::NormalApproximation normal(row.N, row.p);
    ASSERT_TRUE(normal.Exists());
    EXPECT_LT(RelativeError(normal.RangeProbability({row.first, row.last}), row.value), row.relative_error_allowed);
  }
}

TEST(NormalApproximation, CurveIsTheDensityOnTheBarsScale) {
  for (const reference::CurveRow& row : reference::kCurveRows) {
    SCOPED_TRACE("N = " + std::to_string(row.N) + ", x = " + std::to_string(static_cast<double>(row.x)));
    const binomial::NormalApproximation normal(row.N, row.p);
    EXPECT_LT(RelativeError(normal.CurveHeight(row.x), row.height), row.relative_error_allowed);
  }
}

TEST(NormalApproximation, OfNZeroDoesNotExist) {
  EXPECT_FALSE(binomial::NormalApproximation(0, 0.5_x).Exists());
  EXPECT_TRUE(binomial::NormalApproximation(1, 1e-4000_x).Exists());
}

}  // namespace
