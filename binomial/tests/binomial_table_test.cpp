/*
 * Checks how a probability table is filled and how its maximum is found. The fast fill is held bit
 * for bit, errors included, against an entry-by-entry one; further rows pin which error a given p
 * raises and how many entries are written before it. Tables are filled with a marker beforehand,
 * so that afterwards each entry tells whether the fill reached it. The remaining tests cover the
 * largest N that fits, the k at which a coefficient overflows, refused sizes, and ties in the
 * maximum.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <typeinfo>

#include "binomial/binomial.h"
#include "binomial/tests/expectations.h"
#include "binomial/tests/reference_table.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"
#include "test_support/same_bits.h"

namespace {

using namespace binomial_test;
using ::testing::AnyOf;

// A value no computed entry takes: shows which entries a fill has reached.
const rtl::extended kUntouched = -1.0_x;

// The marker is negative because zero would not do: a computed entry can be exactly 0, by
// underflow or with p = 1. An N of -1 gives a table without entries, and the loop then does
// nothing.
binomial::ProbabilityTable UntouchedTable(std::int32_t N) {
  binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(N);
  for (rtl::extended& entry : table) entry = kUntouched;
  return table;
}

// A table for N has N + 1 entries, hence the size minus 1: a single value makes a table for N = 0.
binomial::ProbabilityTable TableOf(std::initializer_list<rtl::extended> values) {
  binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(static_cast<std::int32_t>(values.size()) - 1);
  std::size_t k = 0;
  for (const rtl::extended value : values) table[k++] = value;
  return table;
}

// The error a fill ended with, as its type and message; empty when it ran to the end.
std::string OutcomeOf(const Call& fill) {
  // Only the library's own exceptions become text; one of another type passes through and fails
  // the test that called.
  try {
    fill();
  } catch (const rtl::Exception& error) {
    // typeid of a reference to a polymorphic object gives the thrown type, not the one named in
    // the catch, so two different errors with the same message still compare unequal.
    return std::string(typeid(error).name()) + ": " + error.what();
  }
  return {};
}

struct TableCase {
  const char* name;
  std::int32_t N;
  rtl::extended p;
};
void PrintTo(const TableCase& row, std::ostream* os) { *os << row.name; }

class FastTable : public ::testing::TestWithParam<TableCase> {};

// Since both tables start out untouched, comparing all entries after an error also shows that the
// two fills stopped at the same k.
TEST_P(FastTable, MatchesEntryByEntryBitForBit) {
  const TableCase& c = GetParam();
  binomial::ProbabilityTable fast = UntouchedTable(c.N);
  binomial::ProbabilityTable reference = UntouchedTable(c.N);
  const std::string fast_outcome = OutcomeOf([&] { binomial::FillBinomialTable(fast, c.p); });
  const std::string reference_outcome = OutcomeOf([&] { binomial::FillBinomialTableEntryByEntry(reference, c.p); });
  EXPECT_EQ(fast_outcome, reference_outcome);
  std::size_t mismatches = 0;
  for (std::size_t k = 0; k < fast.size(); ++k) {
    // A plain == would let -0 pass for +0.
    if (SameBits(fast[k], reference[k])) continue;
    // Only the first five differences are printed, but all are counted: a wrong table of 16,379
    // entries reports five lines and the total.
    if (++mismatches <= 5) ADD_FAILURE() << "entry " << k << ": " << fast[k] << " != " << reference[k];
  }
  EXPECT_EQ(mismatches, 0u);
}

// In the last row two errors compete: the coefficient overflows near k = N / 2, well before the
// power 0^0 that p = 1 meets at k = N, so both fills must report the overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, FastTable,
    ::testing::Values(TableCase{"SingleEntry", 0, 0.3_x},  //
                      TableCase{"OneTrial", 1, 0.5_x},     //
                      TableCase{"FiveFair", 5, 0.5_x},     //
                      TableCase{"TenTrials", 10, 0.3_x},   //
                      TableCase{"RareSuccess", 1000, 0.01_x}, TableCase{"LargestFittingNFair", 16378, 0.5_x},
                      TableCase{"LargestFittingNTinyP", 16378, 1e-9_x}, TableCase{"NearlyCertain", 300, 0.999999_x},
                      // Powers of p underflow to zero after a few k; 1 - p rounds to 1.
                      TableCase{"PowersUnderflow", 2000, 1e-300_x}, TableCase{"DenormalPowers", 50, 1e-4940_x},
                      TableCase{"Empty", -1, 0.5_x}, TableCase{"EmptyWithBadP", -1, -1.0_x},
                      TableCase{"NegativeP", 4, -0.1_x}, TableCase{"ZeroP", 4, 0.0_x},
                      TableCase{"NegativeZeroP", 4, -0.0_x}, TableCase{"POne", 3, 1.0_x},
                      TableCase{"POneSingleEntry", 0, 1.0_x}, TableCase{"PAboveOne", 4, 1.5_x},
                      TableCase{"NaNP", 4, kNaN}, TableCase{"CoefficientOverflowFair", 16379, 0.5_x},
                      TableCase{"CoefficientOverflowBeforePOneRefused", 16379, 1.0_x}),
    test_support::RowName);

struct OutcomeCase {
  const char* name;
  std::int32_t N;
  rtl::extended p;
  std::optional<CallMatcher> raises;  // none: the table is filled
  // In a row that raises, this is also the k at which it does: POne with N = 3 writes entries 0, 1
  // and 2 and raises at 3. Without an error it is N + 1.
  std::int32_t computed;              // entries 0 .. computed - 1 are reached
};
void PrintTo(const OutcomeCase& row, std::ostream* os) { *os << row.name; }

class OutcomeByP : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeByP, RaisesAtItsKAfterTheEntriesBefore) {
  const OutcomeCase& c = GetParam();
  binomial::ProbabilityTable table = UntouchedTable(c.N);
  const Call fill = [&] { binomial::FillBinomialTable(table, c.p); };
  if (c.raises) {
    EXPECT_THAT(fill, *c.raises);
  } else {
    EXPECT_NO_THROW(fill());
  }
  for (std::int32_t k = 0; k <= c.N; ++k) {
    SCOPED_TRACE(testing::Message() << "entry " << k);
    if (k < c.computed) {
      EXPECT_NE(table[static_cast<std::size_t>(k)], kUntouched);
      // Here 1 - p is 0, so each entry before k = N has a factor 0^(N - k) with a positive
      // exponent and must be exactly +0.
      if (c.p == 1) {
        EXPECT_TRUE(SameBits(table[static_cast<std::size_t>(k)], 0.0_x));
      }
    } else {
      EXPECT_EQ(table[static_cast<std::size_t>(k)], kUntouched);
    }
  }
}

// A negative base is refused even with exponent 0: NegativeP meets (-0.1)^0 at k = 0, and
// PTwoSingleEntry meets (-1)^0 at k = N = 0. That is why both rows expect no entry at all.
INSTANTIATE_TEST_SUITE_P(Cases, OutcomeByP,
                         ::testing::Values(
                             // The base p of the first power is negative.
                             OutcomeCase{"NegativeP", 4, -0.1_x, RaisesInvalidBase(), 0},
                             // 0^0 at k = 0.
                             OutcomeCase{"ZeroP", 4, 0.0_x, RaisesInvalidBaseAndExponent(), 0},
                             OutcomeCase{"NegativeZeroP", 4, -0.0_x, RaisesInvalidBaseAndExponent(), 0},
                             OutcomeCase{"PInside", 4, 0.3_x, std::nullopt, 5},
                             // 1 - p = 0 to the power N - k: zero until k = N, where it is 0^0.
                             OutcomeCase{"POne", 3, 1.0_x, RaisesInvalidBaseAndExponent(), 3},
                             OutcomeCase{"POneSingleEntry", 0, 1.0_x, RaisesInvalidBaseAndExponent(), 0},
                             // The base 1 - p of the second power is negative.
                             OutcomeCase{"PAboveOne", 4, 1.5_x, RaisesInvalidBase(), 0},
                             OutcomeCase{"PTwoSingleEntry", 0, 2.0_x, RaisesInvalidBase(), 0}),
                         test_support::RowName);

// The first k whose coefficient, by its own running product, leaves the extended range.
std::int32_t FirstOverflowingK(std::int32_t N) {
  // Turns the exception into a yes or no for the search below; an error other than an overflow is
  // not caught and ends the test.
  auto overflows = [N](std::int32_t k) {
    try {
      binomial::BinomialCoefficient(N, k);
      return false;
    } catch (const rtl::EOverflow&) {
      return true;
    }
  };
  // Once a product overflows, every longer product overflows with it.
  std::int32_t low = 0;
  // N + 1 stands for "no k overflows". Throughout the loop each k below low is known to fit, and
  // high is either N + 1 or a k known to overflow. With N = 5 and a first overflow at 3, high goes
  // from 6 to 3, then low from 0 to 2 to 3, where they meet.
  std::int32_t high = N + 1;
  while (low < high) {
    const std::int32_t mid = low + (high - low) / 2;
    if (overflows(mid)) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

TEST(BinomialTable, LargestNWhoseCoefficientsFit) {
  for (const rtl::extended p : {0.5_x, 1e-9_x, 0.999999_x}) {
    SCOPED_TRACE(p);
    binomial::ProbabilityTable table;
    // The table is declared outside the macro because its statement has a scope of its own. The
    // checks are ASSERTs, since summing a missing table would say nothing.
    ASSERT_NO_THROW(table = binomial::BinomialTable(16378, p));
    ASSERT_EQ(table.size(), 16379u);
    rtl::extended sum = 0;
    for (const rtl::extended entry : table) sum += entry;
    // The exact probabilities sum to 1; the tolerance leaves room for rounding in 16,379 entries
    // and in adding them up.
    EXPECT_LT(rtl::Abs(sum - 1.0_x), 1e-12_x);
  }
}

TEST(BinomialTable, CoefficientOverflowEndsTheTableWhereItArises) {
  constexpr std::int32_t N = 16379;
  const std::int32_t first_overflow = FirstOverflowingK(N);
  // The product j * C(N, j) peaks near the middle and exceeds the extended range there by less
  // than a factor of 2, so the first overflow comes only shortly before N / 2 = 8189.
  EXPECT_NEAR(first_overflow, N / 2, 100);
  // The coefficient does not depend on p, so the fill must stop at the same k for each of these, p
  // = 1 included.
  for (const rtl::extended p : {0.5_x, 1e-9_x, 0.999999_x, 1.0_x}) {
    SCOPED_TRACE(p);
    binomial::ProbabilityTable table = UntouchedTable(N);
    EXPECT_THAT(Call([&] { binomial::FillBinomialTable(table, p); }), RaisesOverflow());
    // The two entries on either side of the boundary fix the stopping point exactly: the one
    // before is written, the one whose coefficient overflows is not.
    EXPECT_NE(table[static_cast<std::size_t>(first_overflow - 1)], kUntouched);
    EXPECT_EQ(table[static_cast<std::size_t>(first_overflow)], kUntouched);
    EXPECT_EQ(table[N], kUntouched);
  }
  EXPECT_THAT(Call([] { binomial::BinomialTable(N, 0.5_x); }), RaisesOverflow());
}

TEST(BinomialTable, SingleTrialTableIsOne) {
  const binomial::ProbabilityTable table = binomial::BinomialTable(0, 0.3_x);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0], 1.0_x);
  EXPECT_EQ(binomial::TableMaximum(table), 1.0_x);
}

TEST(BinomialTable, FiveFairTrialsAreSixteenthsOfTwo) {
  const binomial::ProbabilityTable table = binomial::BinomialTable(5, 0.5_x);
  ASSERT_EQ(table.size(), 6u);
  const rtl::extended expected[] = {1 / 32.0_x, 5 / 32.0_x, 10 / 32.0_x, 10 / 32.0_x, 5 / 32.0_x, 1 / 32.0_x};
  for (std::size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    // The expected values are exact in binary, but a computed entry may be off by a few roundings,
    // hence the 8 units.
    EXPECT_TRUE(WithinUlps(table[k], expected[k], 8));
  }
  // Entries 2 and 3 are both 10/32 in exact terms; the maximum must carry the bits of entry 2.
  EXPECT_TRUE(SameBits(binomial::TableMaximum(table), table[2]));
}

TEST(BinomialTable, MinusOneGivesAnEmptyTableWhateverP) {
  for (const rtl::extended p : {0.5_x, -1.0_x, 0.0_x, 1.0_x, 2.0_x}) {
    SCOPED_TRACE(p);
    // Without entries no power is ever taken, so even a p of -1 or 2 raises nothing.
    EXPECT_TRUE(binomial::BinomialTable(-1, p).empty());
  }
}

struct CountCase {
  const char* name;
  std::int32_t N;
  rtl::extended p;
  CallMatcher raises;
};
void PrintTo(const CountCase& row, std::ostream* os) { *os << row.name; }

class TableCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(TableCount, IsCheckedBeforeAnyEntry) {
  const CountCase& c = GetParam();
  EXPECT_THAT(Call([&c] { binomial::BinomialTable(c.N, c.p); }), c.raises);
}

// The largest int32 plus 1 wraps to a negative count. The size limit falls at ten bytes an entry:
// N = 429,496,729 needs 429,496,730 entries or 4,294,967,300 bytes, above 2^32 - 1 =
// 4,294,967,295, while one entry fewer needs 4,294,967,290 and still fits.
INSTANTIATE_TEST_SUITE_P(Cases, TableCount,
                         ::testing::Values(CountCase{"NBelowMinusOne", -2, 0.5_x, RaisesRangeError()},
                                           // The range error comes before the first power of a bad p.
                                           CountCase{"NBelowMinusOneWithBadP", -2, -1.0_x, RaisesRangeError()},
                                           CountCase{"LargestNWrapsNegative", std::numeric_limits<std::int32_t>::max(),
                                                     0.5_x, RaisesRangeError()},
                                           CountCase{"SizeBeyond32Bits", 429'496'729, 0.5_x, RaisesRangeError()},
                                           // Allocated (or refused by the memory manager); then the coefficient
                                           // leaves the range after a few hundred entries.
                                           CountCase{"LargestSizeWithin32Bits", 429'496'728, 0.5_x,
                                                     AnyOf(RaisesOverflow(), RaisesOutOfMemory())}),
                         test_support::RowName);

TEST(TableMaximum, FirstOfEqualEntriesWins) {
  // -0 and +0 are equal but tell which one was kept.
  EXPECT_TRUE(rtl::SignBit(binomial::TableMaximum(TableOf({-0.0_x, 0.0_x}))));
  EXPECT_FALSE(rtl::SignBit(binomial::TableMaximum(TableOf({0.0_x, -0.0_x}))));
  // The maximum moves from -1 to the larger -0 and must then stay there when the equal +0 follows.
  EXPECT_TRUE(rtl::SignBit(binomial::TableMaximum(TableOf({-1.0_x, -0.0_x, 0.0_x}))));
}

// The peak stands alone, first, in the middle and last, so a search that leaves out either end of
// the table fails.
TEST(TableMaximum, LargestEntryWhereverItStands) {
  EXPECT_EQ(binomial::TableMaximum(TableOf({0.25_x})), 0.25_x);
  EXPECT_EQ(binomial::TableMaximum(TableOf({0.5_x, 0.25_x, 0.125_x})), 0.5_x);
  EXPECT_EQ(binomial::TableMaximum(TableOf({0.1_x, 0.3_x, 0.2_x})), 0.3_x);
  EXPECT_EQ(binomial::TableMaximum(TableOf({0.1_x, 0.2_x, 0.3_x})), 0.3_x);
}

// An empty table must raise a range error, not yield some default value that a caller could take
// for a probability.
TEST(TableMaximum, EmptyTableHasNoEntryToStartFrom) {
  EXPECT_THAT(Call([] { binomial::TableMaximum(binomial::ProbabilityTable()); }), RaisesRangeError());
}

}  // namespace
