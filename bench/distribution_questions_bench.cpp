// The questions asked of a drawn chart at the largest N, 16,378 at p = 0.5: the values of a
// selected range (its sums and its tip's text), "Find k…" (every tail of the table at once
// and the search), the summary's values and text, and the normal curve's samples and its
// drawing for a chart 2,000 pixel columns wide. Each is to take well under a frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/drawn_chart.h"
#include "binomial/binomial.h"
#include "binomial/cut_offs.h"
#include "binomial/normal_approximation.h"
#include "binomial/range_sums.h"
#include "binomial/summary.h"
#include "canvas/canvas.h"
#include "canvas/testing/memory_raster.h"
#include "chart/chart_geometry.h"
#include "chart/chart_view.h"
#include "chart/normal_curve.h"
#include "chart/range_tip.h"
#include "chart/summary_text.h"
#include "rtl/text_to_number.h"

namespace {

constexpr std::int32_t kN = 16378;
const rtl::extended kP = 0.5;
constexpr int kRepetitions = 5;
constexpr int kColumns = 2000;

std::vector<rtl::extended> Table() {
  const binomial::ProbabilityTable table = binomial::BinomialTable(kN, kP);
  return {table.begin(), table.end()};
}

void Timed(benchmark::internal::Benchmark* benchmark) {
  benchmark->MinTime(0.2)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

// A range across the middle, 8000..8300, and one from a far tail to the other.
void BM_RangeValues(benchmark::State& state) {
  const std::vector<rtl::extended> table = Table();
  const binomial::SuccessRange range{static_cast<std::int32_t>(state.range(0)),
                                     static_cast<std::int32_t>(state.range(1))};
  for (auto _ : state) benchmark::DoNotOptimize(binomial::RangeValues(table, range));
}
BENCHMARK(BM_RangeValues)->Args({8000, 8300})->Args({100, 16278})->Apply(Timed);

void BM_RangeTipText(benchmark::State& state) {
  const std::vector<rtl::extended> table = Table();
  for (auto _ : state) benchmark::DoNotOptimize(chart::RangeTipText({8000, 8300}, table, "."));
}
BENCHMARK(BM_RangeTipText)->Apply(Timed);

// Find k: the tails of every k, then the search, the slowest kind (two-sided scans both
// ends) at q = 0.05 and the lower quantile at q = 1e-4000.
void BM_FindK(benchmark::State& state) {
  const std::vector<rtl::extended> table = Table();
  const auto kind = static_cast<binomial::CutOffKind>(state.range(0));
  const rtl::extended q = rtl::StrToFloat(state.range(1) == 0 ? "0.05" : "1e-4000");
  for (auto _ : state) {
    const binomial::TailTable tails(table);
    benchmark::DoNotOptimize(binomial::FindCutOff(tails, kind, q));
  }
}
BENCHMARK(BM_FindK)
    ->Args({static_cast<int>(binomial::CutOffKind::kTwoSidedRejectionRegion), 0})
    ->Args({static_cast<int>(binomial::CutOffKind::kLowerQuantile), 1})
    ->Apply(Timed);

void BM_SummaryValues(benchmark::State& state) {
  const std::vector<rtl::extended> table = Table();
  for (auto _ : state) benchmark::DoNotOptimize(binomial::Summarize(kN, kP, table));
}
BENCHMARK(BM_SummaryValues)->Apply(Timed);

void BM_SummaryText(benchmark::State& state) {
  const std::vector<rtl::extended> table = Table();
  for (auto _ : state) benchmark::DoNotOptimize(chart::SummaryText(kN, kP, binomial::Summarize(kN, kP, table), "."));
}
BENCHMARK(BM_SummaryText)->Apply(Timed);

// One sample a pixel column across the axis: x from -0.5 to N + 0.5.
void BM_CurveSamples(benchmark::State& state) {
  const binomial::NormalApproximation normal(kN, kP);
  std::vector<rtl::extended> heights(kColumns);
  const rtl::extended step = rtl::extended(kN + 1) / kColumns;
  for (auto _ : state) {
    for (int column = 0; column < kColumns; ++column)
      heights[static_cast<std::size_t>(column)] = normal.CurveHeight(rtl::extended(column) * step - rtl::extended(0.5));
    benchmark::DoNotOptimize(heights.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_CurveSamples)->Apply(Timed);

// The curve drawn over a chart whose axis is 2,000 pixel columns long (2,222 wide), one
// vertex a column, by the canvas's pixel rules onto an in-memory raster.
void BM_NormalCurveDrawing(benchmark::State& state) {
  constexpr int kWidth = 2222;
  constexpr int kHeight = 1000;
  const chart::DrawnChart chart = bench::DrawnChartOf(kWidth, kHeight, kN, kP, Table());
  canvas::testing::MemoryRaster raster(kWidth, kHeight, canvas::clWhite);
  canvas::TCanvas canvas(raster);
  for (auto _ : state) chart::DrawNormalCurve(canvas, chart);
  state.SetItemsProcessed(state.iterations() * chart.geometry.L());
}
BENCHMARK(BM_NormalCurveDrawing)->Apply(Timed);

// The tip's normal ≈ line for a k: two tails of the normal distribution.
void BM_NormalApproximationOfAK(benchmark::State& state) {
  const binomial::NormalApproximation normal(kN, kP);
  for (auto _ : state) benchmark::DoNotOptimize(normal.RangeProbability({8100, 8100}));
}
BENCHMARK(BM_NormalApproximationOfAK)->Apply(Timed);

}  // namespace
