/*
 * Derives the moments and modes from N and p, and the median and bands from sums over the
 * probability table. The moments come first in Summarize, because each band takes its centre from
 * the mean and its width from the variance. BandOf widens a range around the mean, then has
 * RangeValues sum it.
 */
#include "binomial/summary.h"

#include <cstdint>

#include "binomial/cut_offs.h"
#include "binomial/written_value.h"
#include "rtl/extended_parts.h"
#include "rtl/uint128.h"

namespace binomial {

namespace {

using rtl::extended;

// ⌊(N + 1) p⌋ exactly, for 0 < p < 1: p = significand × 2^exponent with exponent <= -64.
std::int64_t FloorOfTimesNPlusOne(std::int32_t N, extended p) {
  std::uint64_t significand = 0;
  int exponent = 0;
  rtl::Decompose(p, significand, exponent);
  const rtl::UInt128 product = rtl::Multiply64(significand, static_cast<std::uint64_t>(N) + 1);
  const int shift = -exponent;  // 64 or more
  // The product is below 2^95, since N + 1 is at most 2^31, so a shift of 128 or more leaves 0.
  if (shift >= 128) return 0;
  // Taking the high word already divides by 2^64. For p = 0.5 and N = 9 the product is 2^63 × 10,
  // its high word 5 and the shift 64, giving 5.
  return static_cast<std::int64_t>(product.high >> (shift - 64));
}

// p is the extended nearest to c / (N + 1): the quotient rounded once.
bool IsNearestToFraction(extended p, std::int64_t c, std::int32_t N) {
  return static_cast<extended>(c) / static_cast<extended>(static_cast<std::int64_t>(N) + 1) == p;
}

StandardDeviationBand BandOf(int j, const Moments& moments, std::int32_t N, std::span<const extended> probabilities) {
  StandardDeviationBand band;
  band.j = j;
  const extended limit = static_cast<extended>(j * j) * moments.variance;
  const auto within = [&](std::int64_t k) {
    const extended distance = static_cast<extended>(k) - moments.mean;
    return distance * distance <= limit;
  };
  // The integer nearest the mean lies within the band if any does.
  std::int64_t centre = rtl::RoundToInt64(moments.mean);
  if (centre < 0) centre = 0;
  if (centre > N) centre = N;
  if (!within(centre)) return band;
  // Distances grow away from the mean, so stepping outward to the first failure finds the whole
  // band: mean 8 and variance 4 give 6..10 for j = 1.
  std::int64_t first = centre;
  std::int64_t last = centre;
  while (first > 0 && within(first - 1)) --first;
  while (last < N && within(last + 1)) ++last;
  band.range = SuccessRange{static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
  band.values = RangeValues(probabilities, *band.range);
  return band;
}

}  // namespace

SuccessRange Modes(std::int32_t N, extended p) {
  const std::int64_t below = FloorOfTimesNPlusOne(N, p);
  if (below >= 1 && below <= N && IsNearestToFraction(p, below, N))
    return {static_cast<std::int32_t>(below - 1), static_cast<std::int32_t>(below)};
  // A p that was rounded down puts the floor one below c. For N = 9, 0.7 is held just below 7/10,
  // so the floor is 6 and 7 matches here: modes 6 and 7.
  if (below + 1 <= N && IsNearestToFraction(p, below + 1, N))
    return {static_cast<std::int32_t>(below), static_cast<std::int32_t>(below + 1)};
  return {static_cast<std::int32_t>(below), static_cast<std::int32_t>(below)};
}

DistributionSummary Summarize(std::int32_t N, extended p, std::span<const extended> probabilities) {
  DistributionSummary summary;
  summary.moments = MomentsOf(N, p);
  summary.modes = Modes(N, p);
  const CutOff median = FindCutOff(TailTable(probabilities), CutOffKind::kLowerQuantile, 0.5);
  summary.median = median.lower->range.last;
  for (int j = 1; j <= 3; ++j)
    summary.bands[static_cast<std::size_t>(j - 1)] = BandOf(j, summary.moments, N, probabilities);
  summary.standard_deviation_above_three = WrittenValue(summary.moments.standard_deviation) > 3;
  return summary;
}

}  // namespace binomial
