#pragma once
// The text that tells the exact values under the pointer on a drawn chart.

#include <span>
#include <string>

#include "chart/slot_geometry.h"
#include "rtl/extended.h"

namespace chart {

// For one k: "k = 2\nP(X = 2) = 0.3125". For several (slots narrower than a pixel):
// "k = 100…103\nmax P = 0.0398…", the largest of their probabilities. Probabilities are
// written as the shortest text that reads back to the table's value. probabilities
// holds entry k at index k and covers the range.
std::string ValueTipText(const SlotRange& slots, std::span<const rtl::extended> probabilities);

}  // namespace chart
