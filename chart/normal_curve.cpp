#include "chart/normal_curve.h"

#include "binomial/normal_approximation.h"
#include "rtl/round.h"

namespace chart {

std::vector<ChartPoint> NormalCurveVertices(const DrawnChart& chart) {
  std::vector<ChartPoint> vertices;
  if (chart.N() < 0 || chart.maximum <= 0) return vertices;
  const binomial::NormalApproximation normal(chart.N(), chart.p);
  if (!normal.Exists()) return vertices;
  const ChartGeometry& geometry = chart.geometry;
  const rtl::extended y0 = static_cast<rtl::extended>(geometry.y0());
  vertices.reserve(static_cast<std::size_t>(geometry.L()));
  for (std::int32_t x = geometry.x0(); x < geometry.x0() + geometry.L(); ++x) {
    const rtl::extended k =
        (static_cast<rtl::extended>(x) + rtl::extended(0.5) - static_cast<rtl::extended>(geometry.x0())) /
            geometry.d() -
        rtl::extended(0.5);
    const rtl::extended height = geometry.BarHeight(normal.CurveHeight(k), chart.maximum);
    // Far above the image the rounding would leave int's range: one pixel above it will do.
    const int y = height > y0 + 1 ? -1 : static_cast<int>(rtl::Round(y0 - height));
    vertices.push_back({x, y});
  }
  return vertices;
}

void DrawNormalCurve(canvas::Surface& surface, const DrawnChart& chart) {
  const std::vector<ChartPoint> vertices = NormalCurveVertices(chart);
  if (vertices.empty()) return;
  surface.SetPenColor(kNormalCurveColor);
  surface.SetPenWidth(1);
  surface.MoveTo(vertices.front().x, vertices.front().y);
  for (std::size_t i = 1; i < vertices.size(); ++i) surface.LineTo(vertices[i].x, vertices[i].y);
  // A thin line leaves out its end point: one pixel more draws the last vertex.
  surface.LineTo(vertices.back().x + 1, vertices.back().y);
}

}  // namespace chart
