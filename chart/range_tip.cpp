/*
 * Builds the tip's text from the naming helpers and one call of RangeValues, whose sums supply
 * every probability shown. The names take the bounds as given, without checking that 0 <= first <=
 * last <= N.
 */
#include "chart/range_tip.h"

#include "chart/value_tip.h"
#include "rtl/int_to_str.h"

namespace chart {

std::string RangeName(const binomial::SuccessRange& range) {
  if (range.first == range.last) return "k = " + rtl::IntToStr(range.first);
  return "k = " + rtl::IntToStr(range.first) + "…" + rtl::IntToStr(range.last);
}

std::string RangeProbabilityName(const binomial::SuccessRange& range) {
  if (range.first == range.last) return "P(X = " + rtl::IntToStr(range.first) + ")";
  return "P(" + rtl::IntToStr(range.first) + " ≤ X ≤ " + rtl::IntToStr(range.last) + ")";
}

std::string OutsideRangeName(const binomial::SuccessRange& range, std::int32_t N) {
  const std::string below = "P(X < " + rtl::IntToStr(range.first) + ")";
  const std::string above = "P(X > " + rtl::IntToStr(range.last) + ")";
  // With N = 10, the range 0..7 gives P(X > 7) alone; the second condition keeps 0..10 from
  // matching here, so it falls through to "P(X < 0) + P(X > 10)".
  if (range.first == 0 && range.last < N) return above;
  if (range.last == N && range.first > 0) return below;
  return below + " + " + above;
}

std::string RangeTipText(const binomial::SuccessRange& range, std::span<const rtl::extended> probabilities,
                         const std::string& decimal_separator) {
  const binomial::RangeProbabilities values = binomial::RangeValues(probabilities, range);
  const std::string last = rtl::IntToStr(range.last);
  std::string text = RangeName(range) + "\n" + RangeProbabilityName(range) + " = " +
                     ProbabilityText(values.inside, decimal_separator) + "\n= P(X ≤ " + last + ")";
  // From first = 0 there is nothing to subtract, and the test also keeps a meaningless P(X ≤ -1)
  // out of the text.
  if (range.first > 0) {
    text += " − P(X ≤ " + rtl::IntToStr(range.first - 1) +
            ") = " + ProbabilityText(values.up_to_last, decimal_separator) + " − " +
            ProbabilityText(values.below_first, decimal_separator);
  }
  // The table has one entry more than N: 11 entries give N = 10.
  const auto N = static_cast<std::int32_t>(probabilities.size()) - 1;
  return text + "\n" + OutsideRangeName(range, N) + " = " + ProbabilityText(values.outside, decimal_separator);
}

}  // namespace chart
