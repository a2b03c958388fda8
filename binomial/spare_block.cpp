/*
 * Holds at most one released block in a mutex-guarded slot: a take empties the slot, a release
 * leaves the larger of two blocks in it.
 */
#include "binomial/spare_block.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace binomial {

namespace {

std::mutex spare_mutex;
SpareBlock spare;

}  // namespace

SpareBlock TakeSpareBlock(std::size_t bytes) noexcept {
  SpareBlock taken;
  {
    const std::lock_guard<std::mutex> lock(spare_mutex);
    if (spare.block == nullptr || spare.capacity < bytes) return {};
    taken = std::exchange(spare, SpareBlock{});
  }
  // The pages are resident already: zeroing them costs a few microseconds, not faults.
  std::memset(taken.block, 0, bytes);
  return taken;
}

void ReleaseBlock(void* block, std::size_t capacity) noexcept {
  if (block == nullptr) return;
  if (capacity <= kLargestSpareBytes) {
    const std::lock_guard<std::mutex> lock(spare_mutex);
    if (capacity > spare.capacity) {
      // After the swap block is the former spare, or null, so the free below releases the smaller
      // one outside the lock.
      std::swap(block, spare.block);
      spare.capacity = capacity;
    }
  }
  std::free(block);
}

}  // namespace binomial
