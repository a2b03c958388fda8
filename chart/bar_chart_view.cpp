/*
 * Paints from the geometry, entries and maximum already stored in the chart, so unlike
 * DrawBarChart it neither checks the table's size nor searches for the maximum.
 */
#include "chart/bar_chart_view.h"

#include "chart/bar_chart.h"

namespace chart {

std::string BarChartView::Name() const { return "Bar chart of the binomial distribution"; }

void BarChartView::Paint(canvas::Surface& surface, const DrawnChart& chart) const {
  DrawAxisAndLabels(surface, chart.geometry);
  // N = -1: no bars.
  if (chart.probabilities.empty()) return;
  DrawBars(surface, chart.geometry, chart.probabilities, chart.maximum);
}

}  // namespace chart
