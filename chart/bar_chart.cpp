#include "chart/bar_chart.h"

#include <string>

#include "binomial/binomial.h"
#include "chart/layout_fractions.h"
#include "rtl/errors.h"
#include "rtl/extended.h"
#include "rtl/float_checks.h"
#include "rtl/int_to_str.h"
#include "rtl/round.h"

namespace chart {
namespace {

using rtl::extended;

// A fraction of an image dimension as a pixel coordinate: the product is rounded to
// extended, then to the nearest integer with ties to even.
std::int32_t Scaled(int dimension, extended fraction) { return rtl::Round(static_cast<extended>(dimension) * fraction); }

}  // namespace

void ClearChart(canvas::Surface& surface, int Wi, int Hi) {
  surface.SetPenColor(canvas::clWhite);
  surface.SetBrushColor(canvas::clWhite);
  surface.Rectangle(0, 0, Wi, Hi);
}

void DrawBarChart(canvas::Surface& surface, int Wi, int Hi, std::int32_t N, const binomial::ProbabilityTable& table) {
  // Entries 0..N are read below: a table of another size would be read out of its bounds.
  if (table.size() != static_cast<std::uint64_t>(std::int64_t{N} + 1)) rtl::RaiseRangeError();

  const std::int32_t x0 = Scaled(Wi, kFiveHundredths);
  const std::int32_t y0 = Scaled(Hi, kNineTenths);
  const std::int32_t L = Scaled(Wi, kNineTenths);
  const std::int32_t Hmax = Scaled(Hi, kEightTenths);

  surface.SetPenWidth(3);
  surface.SetPenColor(canvas::clBlack);
  surface.MoveTo(x0, y0);
  surface.LineTo(x0 + L, y0);

  // The labels keep the brush ClearChart left, so they sit on white cells.
  surface.SetFontHeight(Scaled(Hi, kFiveHundredths));
  surface.SetFontName(kLabelFontFace);
  const std::int32_t label_top = y0 + Scaled(Hi, kTwoHundredths);
  surface.TextOut(x0, label_top, "0");
  {
    // Released before the bars: in WebAssembly every call made while an object with a
    // destructor lives goes through JavaScript, for the exceptions that might pass it.
    const std::string n_text = rtl::IntToStr(N);
    surface.TextOut(x0 + L - surface.TextWidth(n_text), label_top, n_text);
  }

  // N = -1: no entry to take the maximum from, so no bars.
  if (table.empty()) return;
  const extended m = binomial::TableMaximum(table);

  surface.SetPenWidth(2);
  surface.SetPenColor(canvas::clBlack);
  surface.SetBrushColor(kBarColor);

  const extended d = static_cast<extended>(L) / static_cast<extended>(std::int64_t{N} + 1);
  const extended half = d / 2;
  const extended halfbar = (half * 2) / 3;
  // Ascending k: where bars overlap, the later one is painted over the earlier.
  for (std::size_t k = 0; k < table.size(); ++k) {
    const extended h = rtl::CheckedDivide(static_cast<extended>(Hmax) * table[k], m);
    const extended c = ((static_cast<extended>(k) * d) + static_cast<extended>(x0)) + half;
    surface.Rectangle(rtl::Round(c - halfbar), rtl::Round(static_cast<extended>(y0) - h), rtl::Round(c + halfbar), y0);
  }
}

}  // namespace chart
