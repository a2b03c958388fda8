#pragma once
// The bar chart (chart/bar_chart.h) as the window's view of the distribution.

#include <string>

#include "chart/chart_view.h"

namespace chart {

class BarChartView : public ChartView {
 public:
  std::string Name() const override;

 protected:
  // The axis, the labels and the bars, as DrawBarChart draws them.
  void Paint(canvas::Surface& surface, const DrawnChart& chart) const override;
};

}  // namespace chart
