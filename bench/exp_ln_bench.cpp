// The program's own Exp and Ln beside the C library's expl and logl (glibc on Linux,
// mingw-w64 on Windows), in the same run, over the same spread of arguments: Exp's from
// where its result rounds to 0 up to its overflow point, Ln's at every binary exponent of
// the positive extended values. The time of a call is that of a run over 1,024 arguments
// divided by 1,024; medians of a few repetitions.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "rtl/exponential.h"

namespace {

constexpr int kArguments = 1024;
constexpr int kRepetitions = 5;

std::vector<long double> ExpArguments() {
  std::mt19937_64 random(1);
  std::vector<long double> arguments;
  for (int i = 0; i < kArguments; ++i)
    arguments.push_back(-11399.0L + 22755.0L * static_cast<long double>(random() >> 11) / 0x1p53L);
  return arguments;
}

std::vector<long double> LnArguments() {
  std::mt19937_64 random(2);
  std::vector<long double> arguments;
  for (int i = 0; i < kArguments; ++i) {
    const auto significand = 1 + static_cast<long double>(random() >> 11) / 0x1p53L;
    const auto exponent = static_cast<int>(random() % 32766) - 16382;
    arguments.push_back(std::ldexp(significand, exponent));
  }
  return arguments;
}

template <long double (*Function)(long double), std::vector<long double> (*Arguments)()>
void BM_Function(benchmark::State& state) {
  const std::vector<long double> arguments = Arguments();
  for (auto _ : state) {
    for (const long double x : arguments) {
      long double result = Function(x);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * kArguments);
}

long double LibraryExp(long double x) { return std::exp(x); }
long double LibraryLn(long double x) { return std::log(x); }

#define EXP_LN_BENCHMARK(function, arguments)          \
  BENCHMARK_TEMPLATE(BM_Function, function, arguments) \
      ->Name(#function)                                \
      ->MinTime(0.2)                                   \
      ->Repetitions(kRepetitions)                      \
      ->ReportAggregatesOnly(true)                     \
      ->Unit(benchmark::kMicrosecond)

EXP_LN_BENCHMARK(rtl::Exp, ExpArguments);
EXP_LN_BENCHMARK(LibraryExp, ExpArguments);
EXP_LN_BENCHMARK(rtl::Ln, LnArguments);
EXP_LN_BENCHMARK(LibraryLn, LnArguments);

}  // namespace
