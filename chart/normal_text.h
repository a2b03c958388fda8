#pragma once
// The line the values tip adds for the normal approximation of a k or a range of k.

#include <string>

#include "binomial/normal_approximation.h"
#include "binomial/range_sums.h"

namespace chart {

// "normal ≈ 0.2482": the continuity-corrected probability of the range (one k: first =
// last) under N(μ, σ²), written by ProbabilityText with decimal_separator; where σ = 0
// (N = 0) "normal ≈ none: σ = 0, no curve".
std::string NormalApproximationLine(const binomial::NormalApproximation& normal, const binomial::SuccessRange& range,
                                    const std::string& decimal_separator);

}  // namespace chart
