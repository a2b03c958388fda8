#pragma once
// The texts of "Find k…": the convention its dialog states, and the answer's tip.

#include <string>

#include "binomial/cut_offs.h"

namespace chart {

// The one line the dialog states its convention in.
extern const char* const kCutOffConvention;

// What was found and the probability reached beside the level, written by ProbabilityText
// with decimal_separator, each line a comparison that holds as written:
//   "rejection region: k = 0…3\nP(X ≤ 3) = 0.0473 ≤ 0.05"
//   "lower quantile: k = 2\nP(X ≤ 2) = 0.5 ≥ 0.5"
// Two-sided: both regions and each side against q / 2, then the two together. For q above
// 1/2 the complement that decided as well follows: "P(X > 60) = 3.2e-21 ≤ 1 − q = 5.4e-20".
// A region empty at the level: "No k qualifies: P(X ≤ 0) = 0.03125 > 0.01" (for a
// two-sided one, each side that has none).
std::string CutOffTipText(const binomial::CutOff& cut, const std::string& decimal_separator);

}  // namespace chart
