// The questions asked of a drawn chart at the largest N, 16,378 at p = 0.5, timed in the
// browser's engine for the site's benchmark (bench/site_bench.py): the summary's values and
// text, the normal curve drawn over a 1920 x 1080 chart, a selected range's values and tip,
// and a cut-off ("Find k…": every tail, the search and the tip); and GO's own work on a
// bitmap in memory beside the floor any GO must pay for, as bench/go_bench.cpp has them
// on the desktops. The code is the program's,
// built with the program's settings, into a module of its own that only the site with the
// page's hooks carries (packaging/web/CMakeLists.txt); the site that ships has none of it.
// Each export returns the median of `repeats` samples of a call's time, in milliseconds of
// the page's clock.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/bar_boxes.h"
#include "bench/drawn_chart.h"
#include "binomial/binomial.h"
#include "binomial/cut_offs.h"
#include "binomial/range_sums.h"
#include "binomial/summary.h"
#include "canvas/canvas.h"
#include "canvas/testing/memory_raster.h"
#include "chart/bar_chart.h"
#include "chart/bar_chart_view.h"
#include "chart/chart_geometry.h"
#include "chart/chart_view.h"
#include "chart/cut_off_text.h"
#include "chart/normal_curve.h"
#include "chart/range_tip.h"
#include "chart/summary_text.h"
#include "rtl/exponential.h"
#include "rtl/text_to_number.h"

namespace {

constexpr std::int32_t kN = 16378;
const rtl::extended kP = 0.5;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const std::vector<rtl::extended>& Table() {
  static const std::vector<rtl::extended> table = [] {
    const binomial::ProbabilityTable computed = binomial::BinomialTable(kN, kP);
    return std::vector<rtl::extended>(computed.begin(), computed.end());
  }();
  return table;
}

// What the timed work made, kept where the optimiser must leave it.
volatile std::size_t sink = 0;

// First the work runs for a second untimed: an engine compiles a function first for a quick
// start, and again for speed once it has run hot, as the program's are after a few GOs.
// WebKit compiles for speed in the background, and a quarter of a second was not always
// enough: GO's floor, timed then before its loop had been compiled again, came out slower
// than GO (16 against 12 ms), and at 9 ms once it had. Then each sample times as many calls
// as fill 10 ms at least, so that a clock coarsened to whole milliseconds (Firefox's) still
// tells the time of one call.
template <class Work>
double MedianMs(int repeats, Work work) {
  Table();  // made before the clock starts, as the program has it after GO
  const double warming = emscripten_get_now();
  while (emscripten_get_now() - warming < 1000) sink = sink + work();
  int calls = 0;
  const double calibrating = emscripten_get_now();
  do {
    sink = sink + work();
    ++calls;
  } while (emscripten_get_now() - calibrating < 10);
  std::vector<double> times;
  for (int i = 0; i < std::max(repeats, 1); ++i) {
    const double start = emscripten_get_now();
    for (int call = 0; call < calls; ++call) sink = sink + work();
    times.push_back((emscripten_get_now() - start) / calls);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The table's 2 (N + 1) exponentials, p^k and q^(N - k) as exp(k ln p) and exp((N - k) ln q),
// stored as a table keeps its entries. A function of its own, called once a sample, as
// the table's code is: an engine compiles a function for speed once it has been called
// hot, and a loop inside the one long call of MedianMs would stay at its first tier.
__attribute__((noinline)) void TableExponentials(rtl::extended log_p, rtl::extended log_q,
                                                 std::vector<rtl::extended>& powers_of_p,
                                                 std::vector<rtl::extended>& powers_of_q) {
  for (std::int32_t k = 0; k <= kN; ++k) {
    const auto i = static_cast<std::size_t>(k);
    powers_of_p[i] = rtl::Exp(static_cast<rtl::extended>(k) * log_p);
    powers_of_q[i] = rtl::Exp(static_cast<rtl::extended>(kN - k) * log_q);
  }
}

}  // namespace

extern "C" {

// What "Summary…" computes and shows.
EMSCRIPTEN_KEEPALIVE double SummaryMs(int repeats) {
  return MedianMs(repeats, [] { return chart::SummaryText(kN, kP, binomial::Summarize(kN, kP, Table()), ".").size(); });
}

// The curve over the bars of a 1920 x 1080 chart, one vertex a pixel column.
EMSCRIPTEN_KEEPALIVE double NormalCurveMs(int repeats) {
  const chart::DrawnChart chart = bench::DrawnChartOf(kWidth, kHeight, kN, kP, Table());
  canvas::testing::MemoryRaster raster(kWidth, kHeight, canvas::clWhite);
  canvas::TCanvas canvas(raster);
  return MedianMs(repeats, [&] {
    chart::DrawNormalCurve(canvas, chart);
    return std::size_t{1};
  });
}

// GO's work, as the window runs it through its chart view: the bitmap cleared, the table
// and the bar chart. On a bitmap in memory: the labels are drawn in the tests' raster font
// there, where the page draws them through the browser's canvas.
EMSCRIPTEN_KEEPALIVE double GoWorkMs(int repeats) {
  canvas::testing::MemoryRaster raster(kWidth, kHeight, canvas::clWhite);
  canvas::TCanvas canvas(raster);
  chart::BarChartView view;
  return MedianMs(repeats, [&] {
    view.Clear(canvas, kWidth, kHeight);
    const binomial::ProbabilityTable table = binomial::BinomialTable(kN, kP);
    view.Draw(canvas, kWidth, kHeight, kN, kP, table);
    return table.size();
  });
}

// What no GO can do without: one fill of the bitmap, the table's 2 (N + 1) exponentials
// (p^k and q^(N - k) as exp(k ln p) and exp((N - k) ln q)) and the pixels of the bars, each
// bar's box (outline and inside) filled once as one rectangle.
EMSCRIPTEN_KEEPALIVE double GoFloorMs(int repeats) {
  canvas::testing::MemoryRaster raster(kWidth, kHeight, canvas::clWhite);
  const std::vector<rtl::extended>& table = Table();
  const rtl::extended m = *std::max_element(table.begin(), table.end());
  const std::vector<chart::BarRect> boxes = bench::BarBoxes(chart::ChartGeometry(kWidth, kHeight, kN), table, m);
  const rtl::extended log_p = rtl::Ln(kP);
  const rtl::extended log_q = rtl::Ln(1 - kP);
  std::vector<rtl::extended> powers_of_p(table.size());
  std::vector<rtl::extended> powers_of_q(table.size());
  return MedianMs(repeats, [&] {
    raster.FillRect(0, 0, kWidth, kHeight, canvas::clWhite);
    TableExponentials(log_p, log_q, powers_of_p, powers_of_q);
    for (const chart::BarRect& box : boxes) raster.FillRect(box.left, box.top, box.right, box.bottom, chart::kBarColor);
    return powers_of_p.size() + powers_of_q.size();
  });
}

// A range across the middle, 8000..8300: its sums and its tip's text.
EMSCRIPTEN_KEEPALIVE double RangeMs(int repeats) {
  return MedianMs(repeats, [] { return chart::RangeTipText({8000, 8300}, Table(), ".").size(); });
}

// A two-sided rejection region at q = 0.05 as typed, the kind that scans both tails: every
// tail of the table, the search, and the answer's tip.
EMSCRIPTEN_KEEPALIVE double CutOffMs(int repeats) {
  return MedianMs(repeats, [] {
    const binomial::TailTable tails(Table());
    const binomial::CutOff cut =
        binomial::FindCutOff(tails, binomial::CutOffKind::kTwoSidedRejectionRegion, rtl::StrToFloat("0.05"));
    return chart::CutOffTipText(cut, ".").size();
  });
}
}
