/*
 * Builds the text for the slots under the pointer: which k they cover, their probability or the
 * largest of several, then the two cumulative tails. ValueTipText picks the form by whether the
 * range holds one slot, and every number goes through ProbabilityText.
 */
#include "chart/value_tip.h"

#include <algorithm>
#include <cfloat>
#include <cstddef>

#include "binomial/range_sums.h"
#include "rtl/float_to_text.h"
#include "rtl/int_to_str.h"

namespace chart {

namespace {

std::string CumulativeLines(std::span<const rtl::extended> probabilities, int last_below, int first_above,
                            const std::string& separator) {
  // Both tails include their own end, so for a single slot they overlap: 0.5 + 0.8125 is 1 plus
  // the 0.3125 of k = 2.
  return "\nP(X ≤ " + rtl::IntToStr(last_below) +
         ") = " + ProbabilityText(binomial::LowerTail(probabilities, last_below), separator) + "\nP(X ≥ " +
         rtl::IntToStr(first_above) +
         ") = " + ProbabilityText(binomial::UpperTail(probabilities, first_above), separator);
}

}  // namespace

std::string ProbabilityText(rtl::extended value, const std::string& decimal_separator) {
  // Zero is below DBL_MIN too, so it is let through by name. A value such as 2^-1030 fails the
  // test and keeps its extended digits.
  const bool fits_binary64 = value == 0 || !(rtl::Abs(value) < DBL_MIN);
  std::string text =
      fits_binary64 ? rtl::DoubleToShortestText(static_cast<double>(value)) : rtl::FloatToShortestText(value);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimal_separator);
  }
  return text;
}

std::string ValueTipText(const SlotRange& slots, std::span<const rtl::extended> probabilities,
                         const std::string& decimal_separator) {
  const std::string first = rtl::IntToStr(slots.first);
  if (slots.first == slots.last) {
    const rtl::extended p = probabilities[static_cast<std::size_t>(slots.first)];
    return "k = " + first + "\nP(X = " + first + ") = " + ProbabilityText(p, decimal_separator) +
           CumulativeLines(probabilities, slots.first, slots.first, decimal_separator);
  }
  // Both ends count, so {4, 5} gives offset 4 and length 2. first must not exceed last, as
  // max_element needs an entry to point to.
  const auto range = probabilities.subspan(static_cast<std::size_t>(slots.first),
                                           static_cast<std::size_t>(slots.last - slots.first) + 1);
  const rtl::extended largest = *std::max_element(range.begin(), range.end());
  return "k = " + first + "…" + rtl::IntToStr(slots.last) + "\nmax P = " + ProbabilityText(largest, decimal_separator) +
         CumulativeLines(probabilities, slots.last, slots.first, decimal_separator);
}

}  // namespace chart
