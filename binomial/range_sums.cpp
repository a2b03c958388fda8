#include "binomial/range_sums.h"

#include <cstddef>

namespace binomial {

namespace {

using rtl::extended;

std::int32_t LastIndex(std::span<const extended> probabilities) {
  return static_cast<std::int32_t>(probabilities.size()) - 1;
}

// Entries first..last from first up; 0 for an empty span of k.
extended SumUpward(std::span<const extended> probabilities, std::int32_t first, std::int32_t last) {
  extended sum = 0;
  for (std::int32_t k = first; k <= last; ++k) sum += probabilities[static_cast<std::size_t>(k)];
  return sum;
}

// Entries first..last from last down.
extended SumDownward(std::span<const extended> probabilities, std::int32_t first, std::int32_t last) {
  extended sum = 0;
  for (std::int32_t k = last; k >= first; --k) sum += probabilities[static_cast<std::size_t>(k)];
  return sum;
}

// Entries first..last, at each step the smaller of the two ends, so that the small entries
// of a range holding the mode go in before the large ones.
extended SumFromBothEnds(std::span<const extended> probabilities, std::int32_t first, std::int32_t last) {
  extended sum = 0;
  while (first <= last) {
    const extended low = probabilities[static_cast<std::size_t>(first)];
    const extended high = probabilities[static_cast<std::size_t>(last)];
    if (low <= high) {
      sum += low;
      ++first;
    } else {
      sum += high;
      --last;
    }
  }
  return sum;
}

// P(X ≤ k) and P(X > k) from the sums of the entries below and above the cut; the side
// below wins a tie, as it does for UpperFromSides of the next k.
Complementary LowerFromSides(extended below, extended above) {
  if (below <= above) return {below, 1 - below};
  return {1 - above, above};
}

// P(X ≥ k) and P(X < k) from the sums of the entries below k and from k on.
Complementary UpperFromSides(extended below, extended above) {
  if (below <= above) return {1 - below, below};
  return {above, 1 - above};
}

}  // namespace

Complementary LowerSides(std::span<const extended> probabilities, std::int32_t k) {
  const std::int32_t N = LastIndex(probabilities);
  if (k < 0) return {0, 1};
  if (k >= N) return {1, 0};
  return LowerFromSides(SumUpward(probabilities, 0, k), SumDownward(probabilities, k + 1, N));
}

Complementary UpperSides(std::span<const extended> probabilities, std::int32_t k) {
  const std::int32_t N = LastIndex(probabilities);
  if (k <= 0) return {1, 0};
  if (k > N) return {0, 1};
  return UpperFromSides(SumUpward(probabilities, 0, k - 1), SumDownward(probabilities, k, N));
}

extended LowerTail(std::span<const extended> probabilities, std::int32_t k) {
  return LowerSides(probabilities, k).value;
}

extended UpperTail(std::span<const extended> probabilities, std::int32_t k) {
  return UpperSides(probabilities, k).value;
}

RangeProbabilities RangeValues(std::span<const extended> probabilities, SuccessRange range) {
  const std::int32_t N = LastIndex(probabilities);
  RangeProbabilities values;
  const Complementary up_to_last = LowerSides(probabilities, range.last);
  const Complementary below_first = LowerSides(probabilities, range.first - 1);
  values.up_to_last = up_to_last.value;
  values.below_first = below_first.value;
  if (range.first == 0) {
    values.inside = up_to_last.value;
    values.outside = up_to_last.complement;
  } else if (range.last == N) {
    // P(first ≤ X ≤ N) = P(X ≥ first), the complement of P(X ≤ first − 1).
    values.inside = below_first.complement;
    values.outside = below_first.value;
  } else {
    const extended inside = SumFromBothEnds(probabilities, range.first, range.last);
    const extended outside = below_first.value + UpperSides(probabilities, range.last + 1).value;
    if (inside <= outside) {
      values.inside = inside;
      values.outside = 1 - inside;
    } else {
      values.inside = 1 - outside;
      values.outside = outside;
    }
  }
  return values;
}

TailTable::TailTable(std::span<const extended> probabilities)
    : from_below_(probabilities.size()), from_above_(probabilities.size()) {
  extended sum = 0;
  for (std::size_t k = 0; k < probabilities.size(); ++k) from_below_[k] = sum += probabilities[k];
  sum = 0;
  for (std::size_t k = probabilities.size(); k-- > 0;) from_above_[k] = sum += probabilities[k];
}

extended TailTable::SumUpTo(std::int32_t k) const { return k < 0 ? 0 : from_below_[static_cast<std::size_t>(k)]; }

extended TailTable::SumFrom(std::int32_t k) const { return k > N() ? 0 : from_above_[static_cast<std::size_t>(k)]; }

Complementary TailTable::Lower(std::int32_t k) const {
  if (k < 0) return {0, 1};
  if (k >= N()) return {1, 0};
  return LowerFromSides(SumUpTo(k), SumFrom(k + 1));
}

Complementary TailTable::Upper(std::int32_t k) const {
  if (k <= 0) return {1, 0};
  if (k > N()) return {0, 1};
  return UpperFromSides(SumUpTo(k - 1), SumFrom(k));
}

}  // namespace binomial
