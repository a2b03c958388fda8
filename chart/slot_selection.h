#pragma once
// The k that the keyboard selects on a drawn chart: the keys of a slider over the slots
// k = 0..N.

#include <cstdint>
#include <optional>
#include <span>

#include "rtl/extended.h"

namespace chart {

enum class SlotKey { kLeft, kRight, kPageUp, kPageDown, kHome, kEnd };

// How far Page Up and Page Down move: a tenth of the N + 1 slots, to the nearest whole
// slot (a half rounds up), and at least one. 6 slots: 1; 16,379 slots: 1,638.
std::int32_t PageStep(std::int32_t N);

// The k selected once key is pressed on the chart of probabilities (entry k at index k,
// N + 1 entries), from selected. Left and Right move by one, Page Up by +PageStep(N)
// and Page Down by −PageStep(N), clamped to 0..N; Home and End go to 0 and N. With
// nothing selected yet, Home and End go to their ends and the other keys to the most
// probable k (the first of equals), the bar a reader wants first. Nothing for an empty
// table.
std::optional<std::int32_t> SlotAfterKey(SlotKey key, std::optional<std::int32_t> selected,
                                         std::span<const rtl::extended> probabilities);

}  // namespace chart
