// Tables far beyond the largest N that fits end in their errors at once, without the
// process growing: N = 400,000,000 reserves its block (6.4 GB, never touched beyond the
// few hundred entries before the coefficient overflows), and N = 2,147,483,647 wraps
// its count and is refused before any allocation. Reported: time per call, the
// process's peak resident size (ru_maxrss), and how far the resident size rose during
// the calls (the kernel's high-water mark, reset just before them).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "binomial/binomial.h"
#include "rtl/errors.h"
#include "rtl/extended.h"
#include "test_support/process_memory.h"

namespace {

const rtl::extended kP = 0.5;

template <class ExpectedError>
void BM_HugeTable(benchmark::State& state) {
  const auto N = static_cast<std::int32_t>(state.range(0));
  test_support::ResetResidentHighWaterMark();
  const auto resident_before = static_cast<double>(test_support::ResidentBytes());
  std::string message;
  for (auto _ : state) {
    try {
      const binomial::ProbabilityTable table = binomial::BinomialTable(N, kP);
      benchmark::DoNotOptimize(table.data());
      state.SkipWithError("the table was built, where an error was due");
      break;
    } catch (const ExpectedError& error) {
      message = error.Message();
    } catch (const rtl::Exception& error) {
      state.SkipWithError(("another error: " + error.Message()).c_str());
      break;
    }
  }
  const double rise = static_cast<double>(test_support::ResidentHighWaterMarkBytes()) - resident_before;
  state.SetLabel(message);
  using benchmark::Counter;
  const auto peak = static_cast<double>(test_support::PeakResidentBytes());
  state.counters["peak_rss"] = Counter(peak, Counter::kDefaults, Counter::kIs1024);
  state.counters["rss_rise"] = Counter(rise > 0 ? rise : 0, Counter::kDefaults, Counter::kIs1024);
}
BENCHMARK_TEMPLATE(BM_HugeTable, rtl::EOverflow)->Arg(400'000'000)->MinTime(0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HugeTable, rtl::ERangeError)->Arg(2'147'483'647)->MinTime(0.5)->Unit(benchmark::kMicrosecond);

}  // namespace
