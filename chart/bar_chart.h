#pragma once
// The bar chart of a binomial distribution, drawn through a Surface and scaled to the
// image's width Wi and height Hi: a thick axis at 90 % of the height from 5 % to 95 %
// of the width, the labels "0" and N under its ends, and one grey bar per number of
// successes k, the most probable one standing 80 % of the height tall. Where each of
// them lies is chart/chart_geometry.h's.

#include <cstddef>
#include <cstdint>
#include <span>

#include "binomial/probability_table.h"
#include "canvas/surface.h"
#include "chart/chart_geometry.h"
#include "rtl/extended.h"

namespace chart {

inline constexpr canvas::TColor kBarColor = 0x969696;
inline constexpr const char* kLabelFontFace = "ＭＳ ゴシック";

// Paints the whole Wi x Hi surface white; leaves pen and brush white.
void ClearChart(canvas::Surface& surface, int Wi, int Hi);

// Draws axis, labels and bars for a table of N + 1 probabilities. Every coordinate is
// computed in extended precision step by step and rounded to a pixel with ties to even.
// An empty table (N = -1) gets the axis and the labels "0" and "-1" and no bars. A
// table that does not hold N + 1 entries raises the range error before anything is
// drawn; an all-zero table ends with the floating-point invalid-operation error (0 / 0).
void DrawBarChart(canvas::Surface& surface, int Wi, int Hi, std::int32_t N, const binomial::ProbabilityTable& table);

// The range error DrawBarChart raises for a table that does not hold N + 1 entries.
void CheckTableSize(std::int32_t N, std::size_t entries);

// The two steps of DrawBarChart on a geometry made for the table: the thick axis and
// the labels "0" and N under its ends; then the bars of probabilities (entry k for
// bar k, N + 1 entries) whose largest entry is m, in ascending k, each later bar
// painted over the earlier ones.
void DrawAxisAndLabels(canvas::Surface& surface, const ChartGeometry& geometry);
void DrawBars(canvas::Surface& surface, const ChartGeometry& geometry, std::span<const rtl::extended> probabilities,
              rtl::extended m);

}  // namespace chart
