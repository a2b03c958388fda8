#include "chart/range_shading.h"

#include <cstdint>

namespace chart {

void ShadeRange(canvas::Surface& surface, const DrawnChart& chart, const SlotRange& range) {
  // The bars' own pen (bar_chart.cpp's DrawBars), so that only the fill changes.
  surface.SetPenWidth(2);
  surface.SetPenColor(canvas::clBlack);
  surface.SetBrushColor(kRangeHighlightColor);
  for (std::int64_t k = range.first; k <= range.last; ++k) {
    const BarRect bar = chart.geometry.Bar(
        k, chart.geometry.BarHeight(chart.probabilities[static_cast<std::size_t>(k)], chart.maximum));
    surface.Rectangle(bar.left, bar.top, bar.right, bar.bottom);
  }
}

}  // namespace chart
