#pragma once
// The probability table: N + 1 extended values in one zero-filled block, entry k the
// probability of k successes. Move-only; the block is released with the table, and a
// block of a table of a size GO can draw is kept for the next table.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "rtl/extended.h"

namespace binomial {

class ProbabilityTable {
 public:
  ProbabilityTable() = default;  // empty: N = -1

  // A table moved from is empty: its size goes with its block, so nothing reads the old
  // size through a block that is gone.
  ProbabilityTable(ProbabilityTable&& other) noexcept
      : entries_(std::move(other.entries_)), size_(std::exchange(other.size_, 0)) {}
  ProbabilityTable& operator=(ProbabilityTable&& other) noexcept {
    if (this != &other) {
      entries_ = std::move(other.entries_);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }

  rtl::extended* data() noexcept { return entries_.get(); }
  const rtl::extended* data() const noexcept { return entries_.get(); }

  rtl::extended& operator[](std::size_t k) noexcept { return entries_.get()[k]; }
  const rtl::extended& operator[](std::size_t k) const noexcept { return entries_.get()[k]; }

  rtl::extended* begin() noexcept { return data(); }
  rtl::extended* end() noexcept { return data() + size_; }
  const rtl::extended* begin() const noexcept { return data(); }
  const rtl::extended* end() const noexcept { return data() + size_; }

 private:
  // Gives the block back for the next table (binomial/spare_block.h).
  struct FreeBlock {
    FreeBlock() noexcept : capacity_bytes(0) {}
    explicit FreeBlock(std::size_t capacity) noexcept : capacity_bytes(capacity) {}
    void operator()(rtl::extended* block) const noexcept;
    std::size_t capacity_bytes;
  };

  ProbabilityTable(rtl::extended* entries, std::size_t size, std::size_t capacity_bytes) noexcept
      : entries_(entries, FreeBlock{capacity_bytes}), size_(size) {}
  friend ProbabilityTable AllocateProbabilityTable(std::int32_t N);

  std::unique_ptr<rtl::extended[], FreeBlock> entries_;
  std::size_t size_ = 0;
};

// A table of N + 1 entries, all zero. The count N + 1 is formed in 32-bit arithmetic,
// so the largest N wraps to a negative count. A negative count, or one whose size at
// 10 bytes an extended does not fit 32 bits, raises the range error; a block the
// memory manager cannot give raises the out-of-memory error. N = -1 gives an empty table.
// The block is the last table's where that one was small enough to keep and is large
// enough; otherwise it is fresh, and of a fresh block the pages that no entry is written
// to are never touched.
ProbabilityTable AllocateProbabilityTable(std::int32_t N);

}  // namespace binomial
