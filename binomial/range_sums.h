#pragma once
// Sums of a probability table: the two tails at k and a range of k with what lies outside
// it. Every sum is taken in extended from its own far end, the smallest entries first; a
// value near 1 is 1 minus the smaller side, so that neither side's digits are lost against
// the other (P(X ≤ 10) of B(1000, 0.5), some 2.5e-278, is not rounded away, and the
// P(X ≥ 10) beside it is 1 minus exactly that).

#include <cstdint>
#include <span>
#include <vector>

#include "rtl/extended.h"

namespace binomial {

// A probability and the probability of its complement. One of the two is a sum of table
// entries, the smaller one (of equal sums, the side below); the other is 1 minus it,
// rounded once. So their
// sum is 1 to that rounding, and of a value near 1 the complement keeps the digits.
struct Complementary {
  rtl::extended value = 0;
  rtl::extended complement = 1;
};

// P(X ≤ k) with P(X > k) beside it, and P(X ≥ k) with P(X < k), of probabilities (the
// whole table, entry k at index k, k = 0..N). The side below k is summed from entry 0 up,
// the side above from entry N down. k below 0 gives P(X ≤ k) = 0, k at N or above 1; and
// alike for P(X ≥ k). LowerSides(k) and UpperSides(k + 1) are the same pair, swapped.
Complementary LowerSides(std::span<const rtl::extended> probabilities, std::int32_t k);
Complementary UpperSides(std::span<const rtl::extended> probabilities, std::int32_t k);

// P(X ≤ k) and P(X ≥ k): the values of LowerSides and UpperSides.
rtl::extended LowerTail(std::span<const rtl::extended> probabilities, std::int32_t k);
rtl::extended UpperTail(std::span<const rtl::extended> probabilities, std::int32_t k);

// The k = first..last, 0 <= first <= last <= N.
struct SuccessRange {
  std::int32_t first = 0;
  std::int32_t last = 0;
  bool operator==(const SuccessRange&) const = default;
};

struct RangeProbabilities {
  rtl::extended inside = 0;       // P(first ≤ X ≤ last)
  rtl::extended outside = 0;      // P(X < first) + P(X > last)
  rtl::extended up_to_last = 0;   // P(X ≤ last), LowerTail(last)
  rtl::extended below_first = 0;  // P(X ≤ first − 1), LowerTail(first − 1): 0 for first = 0
};

// The values of a range. Inside is the range's entries summed from both ends inward, the
// smaller end's entry first (ascending, since the table rises to its mode and falls);
// outside is P(X < first) + P(X > last), each tail from its own far end. The smaller of the
// two is kept and the other is 1 minus it. A range from 0 has the tails at last
// (inside = LowerTail(last)), a range to N those at first (inside = UpperTail(first)).
RangeProbabilities RangeValues(std::span<const rtl::extended> probabilities, SuccessRange range);

// Every tail of a table at once, for searches over k: the same values as LowerSides and
// UpperSides bit for bit (the same sums in the same order), each in constant time.
class TailTable {
 public:
  explicit TailTable(std::span<const rtl::extended> probabilities);

  std::int32_t N() const { return static_cast<std::int32_t>(from_below_.size()) - 1; }
  Complementary Lower(std::int32_t k) const;  // P(X ≤ k), P(X > k)
  Complementary Upper(std::int32_t k) const;  // P(X ≥ k), P(X < k)

 private:
  rtl::extended SumUpTo(std::int32_t k) const;  // entries 0..k, from 0 up; 0 for k < 0
  rtl::extended SumFrom(std::int32_t k) const;  // entries k..N, from N down; 0 for k > N
  std::vector<rtl::extended> from_below_;       // [k]: entries 0..k summed from 0 up
  std::vector<rtl::extended> from_above_;       // [k]: entries k..N summed from N down
};

}  // namespace binomial
