#include "chart/value_table.h"

#include <cstddef>
#include <cstdint>

#include "rtl/float_to_text.h"
#include "rtl/int_to_str.h"

namespace chart {

std::string ValueTableText(std::span<const rtl::extended> probabilities, const std::string& decimal_separator) {
  std::string text = "k\tP(X = k)\n";
  // About 30 bytes a line: k, a tab, up to 21 digits with a point and an exponent.
  text.reserve(text.size() + probabilities.size() * 32);
  for (std::size_t k = 0; k < probabilities.size(); ++k) {
    std::string value = rtl::FloatToShortestText(probabilities[k]);
    if (const std::size_t point = value.find('.'); point != std::string::npos) value.replace(point, 1, decimal_separator);
    text += rtl::IntToStr(static_cast<std::int32_t>(k));
    text += '\t';
    text += value;
    text += '\n';
  }
  return text;
}

}  // namespace chart
