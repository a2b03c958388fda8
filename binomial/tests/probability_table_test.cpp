#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <fstream>
#include <limits>

#include "binomial/probability_table.h"
#include "binomial/tests/expectations.h"
#include "rtl/errors.h"

namespace {

using namespace binomial_test;

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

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
                         [](const auto& row) { return std::string(row.param.name); });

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
  for (const long double entry : table) {
    EXPECT_EQ(entry, 0.0L);
    EXPECT_FALSE(std::signbit(entry));
  }
}

TEST(AllocateProbabilityTable, LargestCountWithin32BitSizeIsNotARangeError) {
  // 429,496,729 entries of 10 bytes are 4,294,967,290 bytes: within 32 bits. The block
  // may still be more than the memory manager gives.
  try {
    binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(429'496'728);
    ASSERT_EQ(table.size(), 429'496'729u);
    EXPECT_EQ(table[0], 0.0L);
    EXPECT_EQ(table[table.size() - 1], 0.0L);
  } catch (const rtl::EOutOfMemory&) {
  }
}

TEST(AllocateProbabilityTable, MovingHandsTheBlockOver) {
  binomial::ProbabilityTable first = binomial::AllocateProbabilityTable(2);
  first[1] = 0.25L;
  const long double* block = first.data();
  binomial::ProbabilityTable second = std::move(first);
  EXPECT_EQ(second.data(), block);
  EXPECT_EQ(second[1], 0.25L);
  EXPECT_EQ(second.size(), 3u);
}

// Address space of this process in bytes.
std::uint64_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Caps the address space for the length of a test, so that a large block is refused.
class LimitedAddressSpace : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under a cap";
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved_), 0);
    rlimit capped = saved_;
    capped.rlim_cur = AddressSpaceInUse() + (256u << 20);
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

}  // namespace
