#pragma once
// The text of the values tip for a selected range of k, and the names it writes a range
// and its probability with (shared by the summary's text).

#include <cstdint>
#include <span>
#include <string>

#include "binomial/range_sums.h"
#include "rtl/extended.h"

namespace chart {

// "k = 3…7", or "k = 3" for a range of one k.
std::string RangeName(const binomial::SuccessRange& range);

// "P(3 ≤ X ≤ 7)", or "P(X = 3)" for a range of one k.
std::string RangeProbabilityName(const binomial::SuccessRange& range);

// "P(X < 3) + P(X > 7)": the probability outside the range of a table of N + 1 entries;
// only the side that has any k where the range reaches 0 or N ("P(X > 7)" for 0..7,
// "P(X < 3)" for 3..N), both for the whole table.
std::string OutsideRangeName(const binomial::SuccessRange& range, std::int32_t N);

// For the range a..b of a table (binomial::RangeValues):
//   "k = 3…7\nP(3 ≤ X ≤ 7) = 0.890625\n= P(X ≤ 7) − P(X ≤ 2) = 0.9453125 − 0.0546875\n"
//   "P(X < 3) + P(X > 7) = 0.109375"
// (the last line named by OutsideRangeName).
// The identity follows the value it rewrites, in the notation a student writes, with the
// values of both tails; from a = 0 it is "= P(X ≤ b)", whose value is the line's above.
// Numbers are written by ProbabilityText with decimal_separator.
std::string RangeTipText(const binomial::SuccessRange& range, std::span<const rtl::extended> probabilities,
                         const std::string& decimal_separator);

}  // namespace chart
