#include "chart/value_tip.h"

#include <algorithm>
#include <cstddef>

#include "rtl/float_to_text.h"
#include "rtl/int_to_str.h"

namespace chart {

std::string ValueTipText(const SlotRange& slots, std::span<const rtl::extended> probabilities) {
  const std::string first = rtl::IntToStr(slots.first);
  if (slots.first == slots.last) {
    const rtl::extended p = probabilities[static_cast<std::size_t>(slots.first)];
    return "k = " + first + "\nP(X = " + first + ") = " + rtl::FloatToShortestText(p);
  }
  const auto range = probabilities.subspan(static_cast<std::size_t>(slots.first),
                                           static_cast<std::size_t>(slots.last - slots.first) + 1);
  const rtl::extended largest = *std::max_element(range.begin(), range.end());
  return "k = " + first + "…" + rtl::IntToStr(slots.last) + "\nmax P = " + rtl::FloatToShortestText(largest);
}

}  // namespace chart
