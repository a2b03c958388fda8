#pragma once
// The k that cut a probability q off a distribution's tails: quantiles and the rejection
// regions of a test at level q. Every decision is taken on the tails the values tip
// shows (binomial/range_sums.h), as their texts show them (binomial/written_value.h), so
// that the tip of an answer never contradicts it: a tail table's last-place error does not
// move P(X ≤ 2) = 1/2 of B(5, 1/2) off q = 0.5. For q above 1/2 the complement decides as
// well, P(X > k) against 1 − q (exact there), so that a q as close to 1 as the format
// allows is told apart from 1.

#include <cstdint>
#include <optional>
#include <string>

#include "binomial/range_sums.h"
#include "rtl/extended.h"
#include "rtl/text_to_number.h"

namespace binomial {

enum class CutOffKind {
  kLowerQuantile,            // the smallest k with P(X ≤ k) ≥ q: k = 0..k
  kUpperQuantile,            // the largest k with P(X ≥ k) ≥ q: k = k..N
  kLowerRejectionRegion,     // the largest k with P(X ≤ k) ≤ q: k = 0..k
  kUpperRejectionRegion,     // the smallest k with P(X ≥ k) ≤ q: k = k..N
  kTwoSidedRejectionRegion,  // both regions at q / 2 each
};

// One tail found: its k (0..k for a lower tail, k..N for an upper one) and the tail's
// probability, P(X ≤ k) or P(X ≥ k), with its complement.
struct TailCut {
  SuccessRange range;
  Complementary reached;
};

struct CutOff {
  CutOffKind kind = CutOffKind::kLowerQuantile;
  rtl::extended level = 0;       // q; q / 2 for each side of a two-sided region
  std::optional<TailCut> lower;  // the lower tail, for the kinds that look at one
  std::optional<TailCut> upper;  // the upper tail, likewise
  // The tails nearest to qualifying, P(X ≤ 0) and P(X ≥ N), for telling why a region is empty.
  Complementary lowest;
  Complementary highest;
  std::int32_t N = 0;
  // No k qualifies: a rejection region empty at this level (both sides of a two-sided one).
  bool NoneQualifies() const { return !lower && !upper; }
};

// The cut of kind at q (0 < q < 1) on the tails of a table. A quantile always exists
// (P(X ≤ N) = P(X ≥ 0) = 1); a rejection region can be empty.
CutOff FindCutOff(const TailTable& tails, CutOffKind kind, rtl::extended q);

// Whether a tail reaches q (at_least: tail ≥ q) or stays within it (tail ≤ q), on the
// values as written; for q above 1/2 its complement must agree against 1 − q too.
bool TailMeetsLevel(const Complementary& tail, bool at_least, rtl::extended q);

// q as the user typed it, with the decimal separator of settings: a text that is not a
// number raises the conversion error that names it; a number that is not strictly between
// 0 and 1 raises EInvalidLevel, "'<text>' is not a probability between 0 and 1 (both
// excluded)".
rtl::extended CutOffLevel(const std::string& text, const rtl::FormatSettings& settings);

}  // namespace binomial
