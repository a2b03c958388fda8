#pragma once
// A chart as GO leaves it, for the benchmarks that draw over one: its geometry at the given
// size, p and the table, and the table's maximum.

#include <algorithm>
#include <cstdint>
#include <span>

#include "chart/chart_geometry.h"
#include "chart/chart_view.h"
#include "rtl/extended.h"

namespace bench {

inline chart::DrawnChart DrawnChartOf(int width, int height, std::int32_t N, rtl::extended p,
                                      std::span<const rtl::extended> table) {
  chart::DrawnChart chart;
  chart.geometry = chart::ChartGeometry(width, height, N);
  chart.p = p;
  chart.probabilities.assign(table.begin(), table.end());
  chart.maximum = *std::max_element(chart.probabilities.begin(), chart.probabilities.end());
  return chart;
}

}  // namespace bench
