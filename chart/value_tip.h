#pragma once
// The text that tells the values under the pointer on a drawn chart.

#include <span>
#include <string>

#include "chart/chart_geometry.h"
#include "rtl/extended.h"

namespace chart {

// For one k: "k = 2\nP(X = 2) = 0.3125\nP(X ≤ 2) = 0.5\nP(X ≥ 2) = 0.8125". For several
// (slots narrower than a pixel): "k = 100…103\nmax P = 0.0398…", the largest of their
// probabilities, then P(X ≤ 103) and P(X ≥ 100), the tails beyond either end with the
// range. probabilities is the whole table, entry k at index k, k = 0..N.
// Numbers are written by ProbabilityText with decimal_separator.
std::string ValueTipText(const SlotRange& slots, std::span<const rtl::extended> probabilities,
                         const std::string& decimal_separator);

// A probability as a reader expects it: the shortest text of the value rounded once to
// binary64 (0.3125, where the extended value is 0.31249999999999999997), with
// decimal_separator. Below binary64's normal range, where the rounding would lose digits
// or make a positive probability 0, the shortest text of the extended value.
std::string ProbabilityText(rtl::extended value, const std::string& decimal_separator);

}  // namespace chart
