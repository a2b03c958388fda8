#pragma once
// Benchmarks timed one call per repetition, for work of a millisecond or more: the
// reported median is the median call, and the fastest and slowest calls show the
// spread that a mean hides.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

template <int kCalls>
void CallByCall(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Repetitions(kCalls)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
  benchmark->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  benchmark->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace bench
