#pragma once
// A selected range of k shown over a drawn chart: its bars drawn again, in place, in the
// highlight colour, with the chart's own outline. Drawn on the screen's copy of the chart
// (an overlay), never on the chart GO drew.

#include "canvas/color.h"
#include "canvas/surface.h"
#include "chart/chart_geometry.h"
#include "chart/chart_view.h"

namespace chart {

// The selected bars' fill: a blue that stands apart from the bars' grey and the black of
// their outlines and the axis.
inline constexpr canvas::TColor kRangeHighlightColor = 0xD77800;

// Draws bars range.first..range.last (within 0..N) of chart over it, ascending as the
// chart drew them.
void ShadeRange(canvas::Surface& surface, const DrawnChart& chart, const SlotRange& range);

}  // namespace chart
