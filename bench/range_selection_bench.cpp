// A range selected on the chart at the largest N, 16,378 at p = 0.5, on the program's
// backend, as the window does it: the range's values written for the tip, and the chart
// shown again with the range shaded (GO's bitmap copied, the bars drawn over it); and
// "Find k…" the same way (every tail, the search, the tip's text, the shading). Next to
// them, GO's own drawing of that chart, for the ratio. Each is to take well under a frame
// (16.7 ms). The first range on a window also makes the screen's copy of the chart, once:
// that is BM_FirstRange.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/call_by_call.h"
#include "binomial/binomial.h"
#include "binomial/cut_offs.h"
#include "binomial/range_sums.h"
#include "chart/bar_chart_view.h"
#include "chart/cut_off_text.h"
#include "chart/range_shading.h"
#include "chart/range_tip.h"
#include "platform/form.h"
#include "platform/image.h"

namespace {

constexpr int kCalls = 20;
constexpr std::int32_t kN = 16378;
const rtl::extended kP = 0.5;
// The maximised window's chart area on a 1920 x 1080 screen.
constexpr int kWidth = 1920;
constexpr int kHeight = 1036;

// The chart of N drawn on an image of a window (never shown), as GO leaves it.
struct DrawnImage {
  DrawnImage() : form(nullptr), image(new platform::TImage(&form)) {
    image->SetBounds(0, 0, kWidth, kHeight);
    view.Clear(image->Canvas(), kWidth, kHeight);
    view.Draw(image->Canvas(), kWidth, kHeight, kN, kP, table);
  }
  const binomial::ProbabilityTable table = binomial::BinomialTable(kN, kP);
  platform::TForm form;
  platform::TImage* image;
  chart::BarChartView view;
};

// The chart shown with range shaded over it.
void ShowShaded(DrawnImage& drawn, const binomial::SuccessRange& range) {
  const chart::DrawnChart& chart = *drawn.view.Drawn();
  drawn.image->SetOverlays({[&chart, range](platform::TCanvas& canvas) {
    chart::ShadeRange(canvas, chart, {range.first, range.last});
  }});
}

void BM_GoDrawsTheChart(benchmark::State& state) {
  DrawnImage drawn;
  for (auto _ : state) {
    drawn.view.Clear(drawn.image->Canvas(), kWidth, kHeight);
    drawn.view.Draw(drawn.image->Canvas(), kWidth, kHeight, kN, kP, drawn.table);
  }
}
BENCHMARK(BM_GoDrawsTheChart)->Apply(bench::CallByCall<kCalls>);

// The first range on a window: the screen's copy of the chart made as well.
void BM_FirstRange(benchmark::State& state) {
  DrawnImage drawn;
  for (auto _ : state) ShowShaded(drawn, {8000, 8300});
}
BENCHMARK(BM_FirstRange)->Apply(bench::CallByCall<kCalls>);

// A range across the middle, 8000..8300, its tip and its shading, after another range.
void BM_SelectRange(benchmark::State& state) {
  DrawnImage drawn;
  ShowShaded(drawn, {100, 200});
  const std::vector<rtl::extended> table(drawn.table.begin(), drawn.table.end());
  for (auto _ : state) {
    benchmark::DoNotOptimize(chart::RangeTipText({8000, 8300}, table, "."));
    ShowShaded(drawn, {8000, 8300});
  }
}
BENCHMARK(BM_SelectRange)->Apply(bench::CallByCall<kCalls>);

// Find k: the two-sided rejection region at q = 0.05, its tip, and both regions shaded.
void BM_FindK(benchmark::State& state) {
  DrawnImage drawn;
  ShowShaded(drawn, {100, 200});
  const std::vector<rtl::extended> table(drawn.table.begin(), drawn.table.end());
  for (auto _ : state) {
    const binomial::TailTable tails(table);
    const binomial::CutOff cut = binomial::FindCutOff(tails, binomial::CutOffKind::kTwoSidedRejectionRegion, 0.05);
    benchmark::DoNotOptimize(chart::CutOffTipText(cut, "."));
    ShowShaded(drawn, cut.lower->range);
  }
}
BENCHMARK(BM_FindK)->Apply(bench::CallByCall<kCalls>);

}  // namespace
