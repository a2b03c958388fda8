#pragma once
// The last released table block, kept for the next table. Every GO makes a table and
// releases it; a memory manager that gives a freed block back to the system (Wine's heap
// does, for a block of the largest table's 262 KB) would have every GO fault in fresh
// pages, which costs about as much as the table's own arithmetic. Only blocks up to
// kLargestSpareBytes are kept: a larger table overflows within its first entries, and
// its block comes fresh so that the pages never written are never touched.

#include <cstddef>

namespace binomial {

// 65,536 entries: four times the largest table whose coefficients stay finite.
inline constexpr std::size_t kLargestSpareBytes = std::size_t{1} << 20;

// A block of at least bytes bytes, the first bytes of them zero, and its capacity; or
// a null block when the spare is missing or too small.
struct SpareBlock {
  void* block = nullptr;
  std::size_t capacity = 0;
};
SpareBlock TakeSpareBlock(std::size_t bytes) noexcept;

// Keeps block as the spare when it is no larger than kLargestSpareBytes and larger than
// the spare there is, and frees the other one.
void ReleaseBlock(void* block, std::size_t capacity) noexcept;

}  // namespace binomial
