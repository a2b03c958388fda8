/*
 * Writes one line for a range of k, testing Exists before asking for RangeProbability, so that a
 * zero σ gives words instead of a number.
 */
#include "chart/normal_text.h"

#include "chart/value_tip.h"

namespace chart {

std::string NormalApproximationLine(const binomial::NormalApproximation& normal, const binomial::SuccessRange& range,
                                    const std::string& decimal_separator) {
  if (!normal.Exists()) return "normal ≈ none: σ = 0, no curve";
  return "normal ≈ " + ProbabilityText(normal.RangeProbability(range), decimal_separator);
}

}  // namespace chart
