#pragma once
// The summary of a distribution B(N, p): its moments, mode and median, and how much of it
// lies within one, two and three standard deviations of the mean.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "binomial/moments.h"
#include "binomial/range_sums.h"
#include "rtl/extended.h"

namespace binomial {

// The k within μ ± jσ, |k − μ| ≤ jσ (decided as (k − μ)² ≤ j² σ², both ends included), and
// their probability from RangeValues. No k (range empty) only where no integer lies there.
struct StandardDeviationBand {
  int j = 1;
  std::optional<SuccessRange> range;
  RangeProbabilities values;
};

struct DistributionSummary {
  Moments moments;
  // The most probable k: one, or two neighbours of equal probability (first < last).
  SuccessRange modes;
  // The smallest k with P(X ≤ k) ≥ 1/2, decided as the lower quantile at 1/2 (binomial/cut_offs.h).
  std::int32_t median = 0;
  std::array<StandardDeviationBand, 3> bands;  // j = 1, 2, 3
  // σ > 3, the rule of thumb for the normal approximation, on σ as written (binomial/written_value.h).
  bool standard_deviation_above_three = false;
};

// probabilities is the table of B(N, p), 0 < p < 1, entry k at index k.
DistributionSummary Summarize(std::int32_t N, rtl::extended p, std::span<const rtl::extended> probabilities);

// The modes of B(N, p), 0 < p < 1, N >= 0, from N and p rather than from the table, whose
// last bits cannot tell two equal probabilities apart: P(k + 1) / P(k) > 1 exactly while
// k + 1 < (N + 1) p, so the mode is ⌊(N + 1) p⌋, found in integer arithmetic from p's bits;
// where (N + 1) p is an integer c, P(c − 1) = P(c) and both are modes. The integer case
// is taken as p being the extended nearest to c / (N + 1), not only equal to it: p = 0.3
// typed for N = 9 is the nearest extended to 3/10, and its modes are 2 and 3 as a reader
// of B(9, 0.3) expects, where the extended 0.3 alone would give one.
SuccessRange Modes(std::int32_t N, rtl::extended p);

}  // namespace binomial
