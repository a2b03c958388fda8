// The work of one GO command at the largest N whose coefficients fit, p = 0.5, on a
// 1920 x 1080 bitmap of the program's backend (its raster from platform::peer::NewRaster):
// clearing the image, the probability table and the bar chart, as the command runs
// them; and clearing and drawing on their own.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/call_by_call.h"
#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "platform/bitmap.h"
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
  for (auto _ : state) {
    chart::ClearChart(canvas, kWidth, kHeight);
    const binomial::ProbabilityTable table = binomial::BinomialTable(N, kP);
    chart::DrawBarChart(canvas, kWidth, kHeight, N, table);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GoWork)->Arg(kLargestN)->Apply(bench::CallByCall<kCalls>);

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
