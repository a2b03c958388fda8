/*
 * Turns a slider key into the next selected k: Home and End need only the table's size, other keys
 * without a selection land on the largest entry, and the rest become a signed step clamped to the
 * table.
 */
#include "chart/slot_selection.h"

#include <algorithm>
#include <cstddef>

namespace chart {

std::int32_t PageStep(std::int32_t N) {
  // (N + 1) / 10 to the nearest, halves up: (N + 1 + 5) / 10, in 64 bits for N near the top.
  const std::int64_t step = (std::int64_t{N} + 6) / 10;
  // N = 3 gives 9 / 10 = 0, so the floor of 1 keeps the page keys moving on small charts.
  return static_cast<std::int32_t>(std::max<std::int64_t>(step, 1));
}

std::optional<std::int32_t> SlotAfterKey(SlotKey key, std::optional<std::int32_t> selected,
                                         std::span<const rtl::extended> probabilities) {
  // Has to come first: size() - 1 is unsigned and would wrap for an empty table.
  if (probabilities.empty()) return std::nullopt;
  const auto N = static_cast<std::int32_t>(probabilities.size() - 1);
  if (key == SlotKey::kHome) return 0;
  if (key == SlotKey::kEnd) return N;
  if (!selected) {
    return static_cast<std::int32_t>(std::max_element(probabilities.begin(), probabilities.end()) -
                                     probabilities.begin());
  }
  std::int64_t step = 0;
  switch (key) {
    case SlotKey::kLeft: step = -1; break;
    case SlotKey::kRight: step = 1; break;
    case SlotKey::kPageUp: step = PageStep(N); break;
    case SlotKey::kPageDown: step = -PageStep(N); break;
    case SlotKey::kHome:
    case SlotKey::kEnd: break;
  }
  // Added in 64 bits so the sum cannot overflow before the clamp; with N = 5, Right from 5 gives 6
  // and stays at 5.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{*selected} + step, 0, N));
}

}  // namespace chart
