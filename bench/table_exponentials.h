#pragma once
// The 2 (N + 1) exponentials that any probability table of B(N, p) must at least pay
// for, p^k and q^(N - k) for every k, as exp(k ln p) and exp((N - k) ln q): the part of
// a table that the benchmarks hold its cost and GO's against.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "rtl/exponential.h"
#include "rtl/extended.h"

namespace bench {

// log_p = ln p, log_q = ln (1 - p).
inline void TableExponentials(std::int32_t N, rtl::extended log_p, rtl::extended log_q) {
  for (std::int32_t k = 0; k <= N; ++k) {
    rtl::extended power_of_p = rtl::Exp(static_cast<rtl::extended>(k) * log_p);
    rtl::extended power_of_q = rtl::Exp(static_cast<rtl::extended>(N - k) * log_q);
    benchmark::DoNotOptimize(power_of_p);
    benchmark::DoNotOptimize(power_of_q);
  }
}

}  // namespace bench
