#include "binomial/probability_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "binomial/binomial.h"
#include "binomial/tests/expectations.h"
#include "rtl/errors.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using namespace binomial_test;

struct RefusedCount {
  const char* name;
  std::int32_t N;
};
void PrintTo(const RefusedCount& row, std::ostream* os) { *os << row.name; }

class AllocationRefused : public ::testing::TestWithParam<RefusedCount> {};

TEST_P(AllocationRefused, WithTheRangeError) {
  const std::int32_t N = GetParam().N;
  EXPECT_THAT(Call([N] { binomial::AllocateProbabilityTable(N); }), RaisesRangeError());
}

INSTANTIATE_TEST_SUITE_P(Cases, AllocationRefused,
                         ::testing::Values(RefusedCount{"CountMinusOne", -2},  //
                                           RefusedCount{"SmallestN", std::numeric_limits<std::int32_t>::min()},
                                           // N + 1 wraps to the smallest 32-bit value.
                                           RefusedCount{"LargestNWrapsNegative", kMaxInt},
                                           // 429,496,730 entries of 10 bytes pass 2^32 - 1 bytes.
                                           RefusedCount{"SizeBeyond32Bits", 429'496'729}),
                         test_support::RowName);

TEST(AllocateProbabilityTable, MinusOneGivesAnEmptyTable) {
  const binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(-1);
  EXPECT_EQ(table.size(), 0u);
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.begin(), table.end());
}

TEST(AllocateProbabilityTable, EntriesStartAtPositiveZero) {
  const binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(5);
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table.end() - table.begin(), 6);
  EXPECT_EQ(table.data(), table.begin());
  for (const rtl::extended entry : table) {
    EXPECT_EQ(entry, 0.0_x);
    EXPECT_FALSE(rtl::SignBit(entry));
  }
}

// One GO's table after another: the block of the last table comes back, as zero as a
// fresh one, after a table drawn and after a table an error ended half way.
TEST(AllocateProbabilityTable, TheNextTableReusesTheLastBlockWithEveryEntryZero) {
  struct Row {
    const char* name;
    std::int32_t N;  // of the table before
    std::int32_t next_N;
  };
  const Row rows[] = {
      {"largest table drawn, then the same", 16378, 16378},
      {"largest table drawn, then a small one", 16378, 5},
      // The coefficient overflows near the middle: the entries before it are written.
      {"overflow half way, then the same size", 16379, 16379},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const void* last_block = nullptr;
    {
      binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(row.N);
      last_block = table.data();
      try {
        binomial::FillBinomialTable(table, 0.5_x);
      } catch (const rtl::EOverflow&) {
      }
      ASSERT_NE(table[table.size() / 4], 0.0_x);
    }
    const binomial::ProbabilityTable next = binomial::AllocateProbabilityTable(row.next_N);
    EXPECT_EQ(static_cast<const void*>(next.data()), last_block);
    std::size_t nonzero = 0;
    for (const rtl::extended entry : next) nonzero += entry != 0.0_x || rtl::SignBit(entry) ? 1u : 0u;
    EXPECT_EQ(nonzero, 0u);
  }
}

TEST(AllocateProbabilityTable, LargestCountWithin32BitSizeIsNotARangeError) {
  // 429,496,729 entries of 10 bytes are 4,294,967,290 bytes: within 32 bits. The block
  // may still be more than the memory manager gives.
  try {
    binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(429'496'728);
    ASSERT_EQ(table.size(), 429'496'729u);
    EXPECT_EQ(table[0], 0.0_x);
    EXPECT_EQ(table[table.size() - 1], 0.0_x);
  } catch (const rtl::EOutOfMemory&) {
  }
}

TEST(AllocateProbabilityTable, MovingHandsTheBlockOver) {
  binomial::ProbabilityTable first = binomial::AllocateProbabilityTable(2);
  first[1] = 0.25_x;
  const rtl::extended* block = first.data();
  binomial::ProbabilityTable second = std::move(first);
  EXPECT_EQ(second.data(), block);
  EXPECT_EQ(second[1], 0.25_x);
  EXPECT_EQ(second.size(), 3u);
}

// A table that has handed its block over holds nothing: a loop over it, its maximum and
// the chart must see an empty table, never the old size over a block that is gone.
void MoveConstruct(binomial::ProbabilityTable& from) { binomial::ProbabilityTable to(std::move(from)); }
void MoveAssignToAnEmptyTable(binomial::ProbabilityTable& from) {
  binomial::ProbabilityTable to;
  to = std::move(from);
}
void MoveAssignOverAFullTable(binomial::ProbabilityTable& from) {
  binomial::ProbabilityTable to = binomial::AllocateProbabilityTable(7);
  to = std::move(from);
}

struct MoveCase {
  const char* name;
  void (*move_away)(binomial::ProbabilityTable& from);
};
void PrintTo(const MoveCase& row, std::ostream* os) { *os << row.name; }

class MovedFromTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovedFromTable, IsEmpty) {
  binomial::ProbabilityTable from = binomial::AllocateProbabilityTable(2);
  GetParam().move_away(from);
  EXPECT_EQ(from.size(), 0u);
  ASSERT_TRUE(from.empty());
  EXPECT_EQ(from.begin(), from.end());
  EXPECT_THAT(Call([&from] { binomial::TableMaximum(from); }), RaisesRangeError());
}

INSTANTIATE_TEST_SUITE_P(Cases, MovedFromTable,
                         ::testing::Values(MoveCase{"Construction", MoveConstruct},
                                           MoveCase{"AssignmentToAnEmptyTable", MoveAssignToAnEmptyTable},
                                           MoveCase{"AssignmentOverAFullTable", MoveAssignOverAFullTable}),
                         test_support::RowName);

TEST(AllocateProbabilityTable, MoveAssignmentHandsTheBlockOver) {
  binomial::ProbabilityTable first = binomial::AllocateProbabilityTable(2);
  first[1] = 0.25_x;
  const rtl::extended* block = first.data();
  binomial::ProbabilityTable second = binomial::AllocateProbabilityTable(7);
  second = std::move(first);
  EXPECT_EQ(second.data(), block);
  EXPECT_EQ(second[1], 0.25_x);
  EXPECT_EQ(second.size(), 3u);
}

TEST(AllocateProbabilityTable, MovingATableOntoItselfKeepsIt) {
  binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(2);
  table[1] = 0.25_x;
  const rtl::extended* block = table.data();
  // Through a reference, as a self-move comes about in real code.
  binomial::ProbabilityTable& same = table;
  table = std::move(same);
  EXPECT_EQ(table.data(), block);
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1], 0.25_x);
}

}  // namespace
