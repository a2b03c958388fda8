// The probability table and the memory it costs: a block the memory manager refuses is
// the out-of-memory error, and a huge table that an error ends early costs only the
// pages of the entries computed. Address-space caps and resident pages are Linux's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstddef>
#include <cstdint>

#include "binomial/binomial.h"
#include "binomial/probability_table.h"
#include "binomial/tests/expectations.h"
#include "test_support/extended_values.h"
#include "test_support/process_memory.h"
#include "test_support/sanitizers.h"

namespace {

using namespace binomial_test;

// Caps the address space for the length of a test, so that a large block is refused.
class LimitedAddressSpace : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test_support::kAddressSanitizer) {
      GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under a cap";
    }
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved_), 0);
    rlimit capped = saved_;
    capped.rlim_cur = test_support::AddressSpaceBytes() + (256u << 20);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &capped), 0);
    capped_ = true;
  }
  void TearDown() override {
    if (capped_) setrlimit(RLIMIT_AS, &saved_);
  }

  rlimit saved_{};
  bool capped_ = false;
};

TEST_F(LimitedAddressSpace, RefusedBlockIsTheOutOfMemoryError) {
  // 100,000,001 entries: some 1.6 GB, far beyond the cap.
  EXPECT_THAT(Call([] { binomial::AllocateProbabilityTable(100'000'000); }), RaisesOutOfMemory());
  EXPECT_NO_THROW(binomial::AllocateProbabilityTable(1000));
}

TEST(TableMemory, HugeTableTouchesOnlyThePagesOfTheEntriesComputed) {
  // 400,000,001 entries are 6.4 GB of address space; the coefficient overflows after a
  // few hundred of them (some kilobytes), so only their pages may ever be resident.
  constexpr std::int32_t N = 400'000'000;
  constexpr std::uint64_t kAtMostResident = 1u << 20;
  EXPECT_THAT(Call([] { binomial::BinomialTable(N, 0.5_x); }), RaisesOverflow());

  // The same work in its two steps, so that the block is still there to be looked at.
  binomial::ProbabilityTable table;
  ASSERT_NO_THROW(table = binomial::AllocateProbabilityTable(N));
  const std::size_t block_bytes = table.size() * sizeof(rtl::extended);
  // mincore() counts this block's own resident pages: exact, where the process's peak would hide the table's share.
  EXPECT_LE(test_support::ResidentBytesOf(table.data(), block_bytes), kAtMostResident) << "after the allocation";
  EXPECT_THAT(Call([&table] { binomial::FillBinomialTable(table, 0.5_x); }), RaisesOverflow());
  EXPECT_LE(test_support::ResidentBytesOf(table.data(), block_bytes), kAtMostResident) << "after the entries";
}

}  // namespace
