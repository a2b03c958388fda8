/*
 * Formats binomial probabilities as two tab-separated columns, one function for the whole table
 * and one for a selected range. Both send their numbers through FullValueText, so the table and
 * the range lines show values in the same form. No state is kept between calls.
 */
#include "chart/value_table.h"

#include <cstddef>
#include <cstdint>

#include "chart/range_tip.h"
#include "rtl/float_to_text.h"
#include "rtl/int_to_str.h"

namespace chart {

std::string ValueTableText(std::span<const rtl::extended> probabilities, const std::string& decimal_separator) {
  std::string text = "k\tP(X = k)\n";
  // About 30 bytes a line: k, a tab, up to 21 digits with a point and an exponent.
  text.reserve(text.size() + probabilities.size() * 32);
  for (std::size_t k = 0; k < probabilities.size(); ++k) {
    text += rtl::IntToStr(static_cast<std::int32_t>(k));
    text += '\t';
    text += FullValueText(probabilities[k], decimal_separator);
    text += '\n';
  }
  return text;
}

std::string RangeTableLines(const binomial::SuccessRange& range, std::span<const rtl::extended> probabilities,
                            const std::string& decimal_separator) {
  const binomial::RangeProbabilities values = binomial::RangeValues(probabilities, range);
  // The leading line break makes the empty line once this follows a table that ends in one. The
  // last index is N, so six entries give N = 5.
  return "\n" + RangeProbabilityName(range) + "\t" + FullValueText(values.inside, decimal_separator) + "\n" +
         OutsideRangeName(range, static_cast<std::int32_t>(probabilities.size()) - 1) + "\t" +
         FullValueText(values.outside, decimal_separator) + "\n";
}

std::string FullValueText(rtl::extended value, const std::string& decimal_separator) {
  std::string text = rtl::FloatToShortestText(value);
  // Whole numbers have no point and pass through unchanged.
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimal_separator);
  return text;
}

}  // namespace chart
