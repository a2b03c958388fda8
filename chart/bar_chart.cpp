#include "chart/bar_chart.h"

#include <string>

#include "binomial/binomial.h"
#include "rtl/errors.h"
#include "rtl/int_to_str.h"

namespace chart {

void ClearChart(canvas::Surface& surface, int Wi, int Hi) {
  surface.SetPenColor(canvas::clWhite);
  surface.SetBrushColor(canvas::clWhite);
  surface.Rectangle(0, 0, Wi, Hi);
}

void CheckTableSize(std::int32_t N, std::size_t entries) {
  // Entries 0..N are read: a table of another size would be read out of its bounds.
  if (entries != static_cast<std::uint64_t>(std::int64_t{N} + 1)) rtl::RaiseRangeError();
}

void DrawBarChart(canvas::Surface& surface, int Wi, int Hi, std::int32_t N, const binomial::ProbabilityTable& table) {
  CheckTableSize(N, table.size());
  const ChartGeometry geometry(Wi, Hi, N);
  DrawAxisAndLabels(surface, geometry);
  // N = -1: no entry to take the maximum from, so no bars.
  if (table.empty()) return;
  DrawBars(surface, geometry, table, binomial::TableMaximum(table));
}

void DrawAxisAndLabels(canvas::Surface& surface, const ChartGeometry& geometry) {
  const std::int32_t x0 = geometry.x0();
  const std::int32_t y0 = geometry.y0();
  surface.SetPenWidth(3);
  surface.SetPenColor(canvas::clBlack);
  surface.MoveTo(x0, y0);
  surface.LineTo(x0 + geometry.L(), y0);

  // The labels keep the brush ClearChart left, so they sit on white cells.
  surface.SetFontHeight(geometry.LabelFontHeight());
  surface.SetFontName(kLabelFontFace);
  surface.TextOut(x0, geometry.LabelTop(), "0");
  // In WebAssembly every call made while an object with a destructor lives goes through
  // JavaScript, for the exceptions that might pass it: the text lives in this function alone.
  const std::string n_text = rtl::IntToStr(geometry.N());
  surface.TextOut(x0 + geometry.L() - surface.TextWidth(n_text), geometry.LabelTop(), n_text);
}

void DrawBars(canvas::Surface& surface, const ChartGeometry& geometry, std::span<const rtl::extended> probabilities,
              rtl::extended m) {
  surface.SetPenWidth(2);
  surface.SetPenColor(canvas::clBlack);
  surface.SetBrushColor(kBarColor);
  // Ascending k: where bars overlap, the later one is painted over the earlier.
  for (std::size_t k = 0; k < probabilities.size(); ++k) {
    const BarRect bar = geometry.Bar(static_cast<std::int64_t>(k), geometry.BarHeight(probabilities[k], m));
    surface.Rectangle(bar.left, bar.top, bar.right, bar.bottom);
  }
}

}  // namespace chart
