#pragma once
// What the chart area shows of a distribution, and what the window asks of it. The main
// window owns one view, chosen once (app/main_form.cpp): GO clears the area and draws
// B(N, p) through it, and what the window offers around the chart (the tooltip, the
// keyboard, screen readers) asks it which k a pixel shows and where k's bar stands.
//
// A new view is a class derived from ChartView in a file of chart/ (from BarChartView to
// draw something more over the bars), made by that one line of the main window. Something
// shown over the chart on the screen only, which leaves GO's bitmap as drawn (a
// highlighted range of bars), takes the DrawnChart: its geometry places slot and bar k,
// geometry.Bar(k, geometry.BarHeight(P, maximum)), and the k under each pixel column.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "binomial/probability_table.h"
#include "canvas/surface.h"
#include "chart/chart_geometry.h"
#include "rtl/extended.h"

namespace chart {

// A chart as a view drew it: where everything lies and what it shows.
struct DrawnChart {
  ChartGeometry geometry{0, 0, -1};
  rtl::extended p = 0;
  // Entry k is P(X = k), k = 0..N: the table drawn, bit for bit.
  std::vector<rtl::extended> probabilities;
  // m, the largest entry (0 without entries): the bar of probability P is
  // geometry.BarHeight(P, maximum) tall.
  rtl::extended maximum = 0;

  std::int32_t N() const { return geometry.N(); }
};

class ChartView {
 public:
  virtual ~ChartView() = default;

  // What the view is called, with no chart drawn: "Bar chart of the binomial distribution".
  virtual std::string Name() const = 0;

  // Paints the whole Wi x Hi surface white; no chart until the next Draw.
  void Clear(canvas::Surface& surface, int Wi, int Hi);
  // Draws B(N, p) from table (N + 1 entries) on the Wi x Hi surface that Clear left
  // white. A table of another size raises the range error before anything is drawn. A
  // chart that ends in an error (a zero maximum) is not one: the questions below answer
  // only about a chart drawn to its end.
  void Draw(canvas::Surface& surface, int Wi, int Hi, std::int32_t N, rtl::extended p,
            const binomial::ProbabilityTable& table);

  // The chart drawn since the last Clear, or null.
  const DrawnChart* Drawn() const { return drawn_ ? &chart_ : nullptr; }

  // The numbers of successes the drawn chart shows at pixel (x, y); nothing outside the
  // chart's slots, or without a chart.
  virtual std::optional<SlotRange> SlotsAt(int x, int y) const;
  // Where the pointer rests to point at k alone (the foot of its bar); nothing for k
  // outside 0..N, or without a chart.
  virtual std::optional<ChartPoint> SlotFoot(std::int32_t k) const;
  // The name with the drawn chart's N and p: "Bar chart of the binomial distribution,
  // N = 5, p = 0.5"; Name() without a chart.
  std::string AccessibleName() const;

 protected:
  // Paints chart on the surface Clear left white.
  virtual void Paint(canvas::Surface& surface, const DrawnChart& chart) const = 0;

 private:
  // The chart last drawn, kept with its block of entries for the next one, and whether
  // it stands.
  DrawnChart chart_;
  bool drawn_ = false;
};

}  // namespace chart
