// Copy values at N = 16378, p = 0.5: the table's text (16,380 lines), and the text put on
// the clipboard as the command puts it (through a window of the backend, never shown).
// Beside them the shortest text of one value, the way every value takes it now and the
// exact way (expansion and read-backs) it takes where the fast one cannot prove its digits,
// over the same values of the table: the ratio of the two in one run.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/call_by_call.h"
#include "binomial/binomial.h"
#include "chart/value_table.h"
#include "platform/desktop_services.h"
#include "platform/form.h"
#include "rtl/float_to_text.h"

namespace {

constexpr int kCalls = 20;
constexpr std::int32_t kN = 16378;

std::vector<rtl::extended> Table() {
  const binomial::ProbabilityTable table = binomial::BinomialTable(kN, 0.5L);
  return {table.begin(), table.end()};
}

void BM_ValueTableText(benchmark::State& state) {
  const std::vector<rtl::extended> table = Table();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = chart::ValueTableText(table, ".");
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetLabel(std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_ValueTableText)->Apply(bench::CallByCall<kCalls>);

void BM_CopyValues(benchmark::State& state) {
  const std::vector<rtl::extended> table = Table();
  platform::TForm form(nullptr);
  for (auto _ : state) {
    if (!platform::CopyTextToClipboard(form, chart::ValueTableText(table, "."))) {
      state.SkipWithError("the backend has no clipboard");
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyValues)->Apply(bench::CallByCall<kCalls>);

// One value's text, over every 64th value of the table (256 values: the exact way takes
// about a second for them); items_per_second gives the time a value.
template <std::string (*kToText)(rtl::extended)>
void ShortestTextPerValue(benchmark::State& state) {
  const std::vector<rtl::extended> table = Table();
  std::vector<rtl::extended> values;
  for (std::size_t k = 0; k < table.size(); k += 64) values.push_back(table[k]);
  for (auto _ : state) {
    for (const rtl::extended value : values) benchmark::DoNotOptimize(kToText(value));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
void BM_FloatToShortestText(benchmark::State& state) { ShortestTextPerValue<rtl::FloatToShortestText>(state); }
void BM_FloatToShortestTextByReadBack(benchmark::State& state) {
  ShortestTextPerValue<rtl::FloatToShortestTextByReadBack>(state);
}
// Wall time for items_per_second too, as the other figures.
BENCHMARK(BM_FloatToShortestText)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloatToShortestTextByReadBack)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
