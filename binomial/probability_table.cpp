#include "binomial/probability_table.h"

#include <cstdint>
#include <cstdlib>

#include "binomial/spare_block.h"
#include "rtl/errors.h"

namespace binomial {

namespace {
// An extended value stored packed, as the size limit counts it.
constexpr std::uint64_t kPackedExtendedBytes = 10;
constexpr std::uint64_t kLargestBlockBytes = 0xFFFFFFFF;
}  // namespace

void ProbabilityTable::FreeBlock::operator()(rtl::extended* block) const noexcept {
  ReleaseBlock(block, capacity_bytes);
}

ProbabilityTable AllocateProbabilityTable(std::int32_t N) {
  // N + 1 in 32-bit arithmetic: N = 2,147,483,647 wraps to a negative count.
  const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(N) + 1u);
  if (count < 0) rtl::RaiseRangeError();
  if (static_cast<std::uint64_t>(count) * kPackedExtendedBytes > kLargestBlockBytes) rtl::RaiseRangeError();
  if (count == 0) return ProbabilityTable();

  const auto size = static_cast<std::size_t>(count);
  // In 64 bits: on a 32-bit target the largest counts' byte sizes do not fit a size_t.
  const std::uint64_t bytes = std::uint64_t{size} * sizeof(rtl::extended);
  if (bytes <= kLargestSpareBytes) {
    if (const SpareBlock spare = TakeSpareBlock(static_cast<std::size_t>(bytes)); spare.block != nullptr) {
      return ProbabilityTable(static_cast<rtl::extended*>(spare.block), size, spare.capacity);
    }
  }
  // calloc rather than a filled container: a large block comes as fresh zero pages,
  // so a table that an error ends after a few entries costs only those pages.
  void* block = std::calloc(size, sizeof(rtl::extended));
  if (block == nullptr) rtl::RaiseOutOfMemory();
  // A block too large to keep says so by its capacity, whatever a size_t makes of it.
  const std::size_t capacity = bytes <= kLargestSpareBytes ? static_cast<std::size_t>(bytes) : SIZE_MAX;
  return ProbabilityTable(static_cast<rtl::extended*>(block), size, capacity);
}

}  // namespace binomial
