#pragma once
// The curve of the normal approximation over the bars: the density of N(μ, σ²), with the
// binomial's μ and σ, on the bars' scale (a bar of probability P is as tall as the curve
// at height P, geometry.BarHeight(P, maximum)), as a 1-pixel polyline with one vertex per
// pixel column across the axis's span, drawn by the canvas's own pixel rules so that it
// is the same on every home. It is drawn over the chart as a layer of its own, leaving
// GO's bitmap as it was.

#include <vector>

#include "canvas/surface.h"
#include "chart/chart_geometry.h"
#include "chart/chart_view.h"

namespace chart {

// Dark red: it reads against the grey bars and the white ground alike.
constexpr canvas::TColor kNormalCurveColor = 0x0000B0;  // $00BBGGRR

// The vertices: for each pixel column x from x0 to x0 + L − 1, the curve's height at k =
// (x + ½ − x0) / d − ½, the position of the column's centre in units of k (slot k's centre
// is at x0 + k d + half), rounded as the bars' tops are: y = Round(y0 − height). Heights
// above the image stop one pixel above its top. None where σ = 0 (N = 0) or without bars.
std::vector<ChartPoint> NormalCurveVertices(const DrawnChart& chart);

// Draws the polyline through the vertices, the last one included, in kNormalCurveColor
// with a 1-pixel pen; nothing where there are no vertices.
void DrawNormalCurve(canvas::Surface& surface, const DrawnChart& chart);

}  // namespace chart
