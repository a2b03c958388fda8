#pragma once
// The table computed entry by entry, the plain way: every coefficient by its own running
// product and every power by its own GuardedPower, about N^2 / 2 steps. The yardstick
// that FillBinomialTable is tested and timed against.

#include <cstdint>

#include "binomial/binomial.h"
#include "rtl/float_checks.h"

namespace binomial {

inline void FillBinomialTableEntryByEntry(ProbabilityTable& table, rtl::extended p) {
  const auto N = static_cast<std::int32_t>(table.size()) - 1;
  for (std::int32_t k = 0; k <= N; ++k) {
    const rtl::extended t = GuardedPower(p, k);
    const rtl::extended u = rtl::Checked(BinomialCoefficient(N, k) * t);
    const rtl::extended v = GuardedPower(rtl::Checked(1 - p), N - k);
    table[static_cast<std::size_t>(k)] = rtl::Checked(v * u);
  }
}

}  // namespace binomial
