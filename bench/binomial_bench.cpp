// The probability table at the largest N whose coefficients fit, three ways: the table
// as the program computes it, the entry-by-entry formula it must equal bit for bit, and
// the 2 (N + 1) exponentials that any table must at least pay for. Medians of a few
// repetitions; the entry-by-entry formula costs about a second a table, so it runs
// once per repetition.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/table_exponentials.h"
#include "binomial/binomial.h"
#include "binomial/tests/reference_table.h"
#include "rtl/exponential.h"

namespace {

constexpr std::int32_t kN = 16378;
const rtl::extended kP = 0.5;
constexpr int kRepetitions = 5;

void BM_BinomialTable(benchmark::State& state) {
  for (auto _ : state) {
    binomial::ProbabilityTable table = binomial::BinomialTable(kN, kP);
    benchmark::DoNotOptimize(table.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (kN + 1));
}
BENCHMARK(BM_BinomialTable)
    ->MinTime(0.2)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_BinomialTableEntryByEntry(benchmark::State& state) {
  for (auto _ : state) {
    binomial::ProbabilityTable table = binomial::AllocateProbabilityTable(kN);
    binomial::FillBinomialTableEntryByEntry(table, kP);
    benchmark::DoNotOptimize(table.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (kN + 1));
}
BENCHMARK(BM_BinomialTableEntryByEntry)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_ExponentialsAlone(benchmark::State& state) {
  const rtl::extended log_p = rtl::Ln(kP);
  const rtl::extended log_q = rtl::Ln(1 - kP);
  for (auto _ : state) bench::TableExponentials(kN, log_p, log_q);
  state.SetItemsProcessed(state.iterations() * (kN + 1));
}
BENCHMARK(BM_ExponentialsAlone)
    ->MinTime(0.2)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
