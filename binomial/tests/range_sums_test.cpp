#include "binomial/range_sums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "binomial/binomial.h"
#include "binomial/tests/distribution_reference.h"
#include "binomial/tests/expectations.h"
#include "test_support/extended_values.h"
#include "test_support/same_bits.h"

namespace {

using rtl::extended;

using reference::kFiveHalves;

using binomial_test::RelativeError;

std::vector<extended> Table(std::int32_t N, extended p) {
  const binomial::ProbabilityTable table = binomial::BinomialTable(N, p);
  return {table.begin(), table.end()};
}

// Sums over the tables the program computes, against sums of the exact probabilities
// written by make_tail_sums.py (rational arithmetic). The table's own entries carry a
// relative error of up to some 1e-15 at the largest N (each power's exponent b ln a, near
// 11,000 there, rounded to 64 bits); a sum taken from the wrong end loses all of a tail
// below 1e-19.
struct TailRow {
  std::int32_t N;
  extended p;
  int k;
  extended lower;
  extended upper;
};
const TailRow kTailRows[] = {
#include "binomial/tests/tail_sums.inc"
};

TEST(TailSums, AgreeWithTheExactSumsFromTheTailThatEachNames) {
  for (const TailRow& row : kTailRows) {
    SCOPED_TRACE("N = " + std::to_string(row.N) + ", k = " + std::to_string(row.k));
    const std::vector<extended> entries = Table(row.N, row.p);
    EXPECT_LT(RelativeError(binomial::LowerTail(entries, row.k), row.lower), 4e-15);
    EXPECT_LT(RelativeError(binomial::UpperTail(entries, row.k), row.upper), 4e-15);
  }
}

TEST(TailSums, ATailNearOneIsOneMinusTheOtherSideAndNeverAboveOne) {
  // The whole table of B(16378, 1/2) sums to 1 only within its entries' errors; the tail
  // that holds nearly all of it is 1 minus the small side, and the ends are 1 exactly.
  const std::vector<extended> entries = Table(16378, 0.5_x);
  const auto N = static_cast<std::int32_t>(entries.size()) - 1;
  EXPECT_EQ(binomial::LowerTail(entries, N), 1.0_x);
  EXPECT_EQ(binomial::UpperTail(entries, 0), 1.0_x);
  EXPECT_EQ(binomial::LowerTail(entries, -1), 0.0_x);
  EXPECT_EQ(binomial::UpperTail(entries, N + 1), 0.0_x);
  for (const std::int32_t k : {0, 100, 8188, 8189, 8190, 16277, 16377}) {
    SCOPED_TRACE("k = " + std::to_string(k));
    const binomial::Complementary lower = binomial::LowerSides(entries, k);
    const binomial::Complementary upper = binomial::UpperSides(entries, k + 1);
    EXPECT_TRUE(SameBits(lower.value, upper.complement) && SameBits(lower.complement, upper.value));
    EXPECT_LE(lower.value, 1.0_x);
    EXPECT_LE(lower.complement, 1.0_x);
    // One side is the small one and the other 1 minus it, rounded once.
    EXPECT_TRUE(SameBits(lower.value, 1 - lower.complement) || SameBits(lower.complement, 1 - lower.value));
  }
}

TEST(TailTable, GivesTheTailsOfEveryKBitForBit) {
  for (const auto& [N, p] :
       {std::pair{5, 0.5_x}, std::pair{0, 0.3_x}, std::pair{1000, 0.25_x}, std::pair{2000, 0.875_x}}) {
    const std::vector<extended> entries = Table(N, p);
    const binomial::TailTable tails(entries);
    EXPECT_EQ(tails.N(), N);
    for (std::int32_t k = -1; k <= N + 1; ++k) {
      const binomial::Complementary lower = binomial::LowerSides(entries, k);
      const binomial::Complementary upper = binomial::UpperSides(entries, k);
      ASSERT_TRUE(SameBits(tails.Lower(k).value, lower.value) && SameBits(tails.Lower(k).complement, lower.complement))
          << "N = " << N << ", k = " << k;
      ASSERT_TRUE(SameBits(tails.Upper(k).value, upper.value) && SameBits(tails.Upper(k).complement, upper.complement))
          << "N = " << N << ", k = " << k;
    }
  }
}

TEST(RangeValues, OfAnExactTableAreItsExactSums) {
  struct Case {
    binomial::SuccessRange range;
    extended inside, outside, up_to_last, below_first;
  };
  for (const Case& c :
       {Case{{1, 3}, 25 / 32.0_x, 7 / 32.0_x, 26 / 32.0_x, 1 / 32.0_x}, Case{{0, 2}, 0.5_x, 0.5_x, 0.5_x, 0.0_x},
        Case{{2, 2}, 10 / 32.0_x, 22 / 32.0_x, 0.5_x, 6 / 32.0_x}, Case{{3, 5}, 0.5_x, 0.5_x, 1.0_x, 0.5_x},
        Case{{0, 5}, 1.0_x, 0.0_x, 1.0_x, 0.0_x}, Case{{5, 5}, 1 / 32.0_x, 31 / 32.0_x, 1.0_x, 31 / 32.0_x}}) {
    const binomial::RangeProbabilities values = binomial::RangeValues(kFiveHalves, c.range);
    EXPECT_EQ(values.inside, c.inside) << c.range.first << "…" << c.range.last;
    EXPECT_EQ(values.outside, c.outside) << c.range.first << "…" << c.range.last;
    EXPECT_EQ(values.up_to_last, c.up_to_last) << c.range.first << "…" << c.range.last;
    EXPECT_EQ(values.below_first, c.below_first) << c.range.first << "…" << c.range.last;
  }
}

TEST(RangeValues, AgreeWithTheExactSumsOnBothSides) {
  for (const reference::RangeRow& row : reference::kRangeRows) {
    SCOPED_TRACE("N = " + std::to_string(row.N) + ", k = " + std::to_string(row.first) + "…" +
                 std::to_string(row.last));
    const std::vector<extended> entries = Table(row.N, row.p);
    const binomial::RangeProbabilities values = binomial::RangeValues(entries, {row.first, row.last});
    // Both sides to the table's own accuracy, the small one included: 1 − 2.35e-279 is 1,
    // and the outside keeps its digits.
    if (row.inside != 0) {
      EXPECT_LT(RelativeError(values.inside, row.inside), 4e-15);
    }
    if (row.outside != 0) {
      EXPECT_LT(RelativeError(values.outside, row.outside), 4e-15);
    }
    EXPECT_LE(values.inside, 1.0_x);
    EXPECT_LE(values.outside, 1.0_x);
  }
}

}  // namespace
