// The whole GO command as the window runs it (GOButtonClick at N = 16,378, p = 0.5, in a
// window of the program's backend, shown and maximised), with what listens around the
// chart in four states, in one run: the window alone, as it was before anything was
// offered around its chart; the window with its extras attached and none of them chosen,
// as the program starts; the normal curve on; and the summary window open. Run with
// --benchmark_enable_random_interleaving=true, so that the four take their calls in turns
// and a busy moment of the machine falls on all alike.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "app/chart_extras.h"
#include "app/main_form.h"
#include "app/page_address.h"
#include "bench/call_by_call.h"

namespace {

constexpr int kCalls = 40;

enum Around { kWindowAlone, kNoneChosen, kNormalCurve, kSummaryOpen, kStates };

// One window for each state, made at its first call and kept, as the program keeps its
// one window: the first GO, which maximises it and makes the bitmap, is not timed.
// Never destroyed: its widgets must not outlive the window system connection of main().
TForm1& Window(Around around) {
  static std::array<TForm1*, kStates> windows{};
  TForm1*& window = windows[around];
  if (window == nullptr) {
    window = new TForm1(nullptr);
    if (around != kWindowAlone) {
      AttachChartExtras(*window);
      AttachPageAddress(*window);
    }
    window->NEdit->SetText("16378");
    window->PEdit->SetText("0.5");
    window->Show();
    window->GOButtonClick(nullptr);
    if (around == kNormalCurve) TChartExtras::Of(*window)->SetNormalCurve(true);
    if (around == kSummaryOpen) TChartExtras::Of(*window)->ShowSummary();
  }
  return *window;
}

void BM_GoCommand(benchmark::State& state) {
  TForm1& window = Window(static_cast<Around>(state.range(0)));
  for (auto _ : state) {
    window.GOButtonClick(nullptr);
    benchmark::ClobberMemory();
  }
  state.counters["width"] = window.Image1->Width();
  state.counters["height"] = window.Image1->Height();
}
BENCHMARK(BM_GoCommand)
    ->ArgName("around")
    ->Arg(kWindowAlone)
    ->Arg(kNoneChosen)
    ->Arg(kNormalCurve)
    ->Arg(kSummaryOpen)
    ->Apply(bench::CallByCall<kCalls>);

}  // namespace
