// The work of one GO command at the largest N whose coefficients fit, p = 0.5, on a
// 1920 x 1080 bitmap of the program's backend (its raster from platform::peer::NewRaster):
// clearing the image, the probability table and the bar chart, as the command runs
// them through the window's chart view; beside it the floor any GO must pay for; and
// clearing and drawing on their own.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bar_boxes.h"
#include "bench/call_by_call.h"
#include "bench/table_exponentials.h"
#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "chart/bar_chart_view.h"
#include "chart/chart_geometry.h"
#include "platform/bitmap.h"
#include "platform/peers.h"
#include "rtl/exponential.h"
#include "rtl/extended.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::int32_t kLargestN = 16378;
const rtl::extended kP = 0.5;
constexpr int kCalls = 60;

// One bitmap for all, as the image keeps the bitmap its first GO made. The chart is
// drawn once before any timing: the first use of the label font loads it from disk.
// Never destroyed: its fonts must not outlive the window system connection of main().
platform::TBitmap& Bitmap() {
  static platform::TBitmap* bitmap = [] {
    auto* made = new platform::TBitmap(kWidth, kHeight);
    const binomial::ProbabilityTable table = binomial::BinomialTable(5, kP);
    chart::DrawBarChart(made->Canvas(), kWidth, kHeight, 5, table);
    return made;
  }();
  return *bitmap;
}

void BM_GoWork(benchmark::State& state) {
  const auto N = static_cast<std::int32_t>(state.range(0));
  platform::TCanvas& canvas = Bitmap().Canvas();
  chart::BarChartView view;
  for (auto _ : state) {
    view.Clear(canvas, kWidth, kHeight);
    const binomial::ProbabilityTable table = binomial::BinomialTable(N, kP);
    view.Draw(canvas, kWidth, kHeight, N, kP, table);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GoWork)->Arg(kLargestN)->Apply(bench::CallByCall<kCalls>);

// What no GO can do without: one fill of the bitmap, the table's exponentials and the
// pixels of the bars, each bar's box (outline and inside) filled once as one rectangle.
void BM_GoFloor(benchmark::State& state) {
  const auto N = static_cast<std::int32_t>(state.range(0));
  // A raster of the same backend and size as GO's bitmap, filled without the canvas.
  const std::unique_ptr<platform::Raster> raster = platform::peer::NewRaster(kWidth, kHeight);
  const binomial::ProbabilityTable table = binomial::BinomialTable(N, kP);
  const rtl::extended m = binomial::TableMaximum(table);
  const std::vector<chart::BarRect> boxes = bench::BarBoxes(chart::ChartGeometry(kWidth, kHeight, N), table, m);
  const rtl::extended log_p = rtl::Ln(kP);
  const rtl::extended log_q = rtl::Ln(1 - kP);
  for (auto _ : state) {
    raster->FillRect(0, 0, kWidth, kHeight, canvas::clWhite);
    bench::TableExponentials(N, log_p, log_q);
    for (const chart::BarRect& box : boxes)
      raster->FillRect(box.left, box.top, box.right, box.bottom, chart::kBarColor);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GoFloor)->Arg(kLargestN)->Apply(bench::CallByCall<kCalls>);

void BM_DrawBarChart(benchmark::State& state) {
  const auto N = static_cast<std::int32_t>(state.range(0));
  platform::TCanvas& canvas = Bitmap().Canvas();
  const binomial::ProbabilityTable table = binomial::BinomialTable(N, kP);
  for (auto _ : state) {
    chart::DrawBarChart(canvas, kWidth, kHeight, N, table);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawBarChart)->Arg(kLargestN)->Arg(5)->Apply(bench::CallByCall<kCalls>);

void BM_ClearChart(benchmark::State& state) {
  platform::TCanvas& canvas = Bitmap().Canvas();
  for (auto _ : state) {
    chart::ClearChart(canvas, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearChart)->Apply(bench::CallByCall<kCalls>);

}  // namespace
