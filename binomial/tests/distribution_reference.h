#pragma once
// The expected values that make_distribution_reference.py computed by exact rational
// arithmetic and mpmath, as tables of rows for the tests of the range sums, cut-offs,
// summary and normal approximation.

#include <cstdint>
#include <vector>

#include "binomial/cut_offs.h"
#include "rtl/extended.h"
#include "test_support/extended_values.h"

namespace reference {

// B(5, 1/2): 1, 5, 10, 10, 5, 1 in 32nds, all exact in binary: a table small enough to
// work every expected text and tail out by hand.
inline const std::vector<rtl::extended> kFiveHalves = {1 / 32.0_x,  5 / 32.0_x, 10 / 32.0_x,
                                                       10 / 32.0_x, 5 / 32.0_x, 1 / 32.0_x};

struct RangeRow {
  std::int32_t N;
  rtl::extended p;
  std::int32_t first;
  std::int32_t last;
  rtl::extended inside;
  rtl::extended outside;
};

struct CutOffRow {
  const char* name;
  std::int32_t N;
  rtl::extended p;
  binomial::CutOffKind kind;
  rtl::extended q;
  std::int32_t lower_last;   // the lower tail 0..lower_last, or -1 for none
  std::int32_t upper_first;  // the upper tail upper_first..N, or -1 for none
};

struct Band {
  std::int32_t first;
  std::int32_t last;
  rtl::extended probability;
};

struct SummaryRow {
  std::int32_t N;
  rtl::extended p;
  rtl::extended mean;
  rtl::extended variance;
  rtl::extended standard_deviation;
  std::int32_t first_mode;
  std::int32_t last_mode;
  std::int32_t median;
  Band bands[3];
};

struct NormalRow {
  rtl::extended z;
  rtl::extended distribution;  // Φ(z)
  rtl::extended upper_tail;    // 1 − Φ(z)
  rtl::extended density;       // φ(z)
};

struct ApproximationRow {
  std::int32_t N;
  rtl::extended p;
  std::int32_t first;
  std::int32_t last;
  rtl::extended value;
  double relative_error_allowed;  // what the roundings of μ, σ and the arguments allow
};

struct CurveRow {
  std::int32_t N;
  rtl::extended p;
  rtl::extended x;
  rtl::extended height;
  double relative_error_allowed;
};

#include "binomial/tests/distribution_reference.inc"

}  // namespace reference
