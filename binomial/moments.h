#pragma once
// The mean, variance and standard deviation of B(N, p), as the summary shows them and the
// normal curve is drawn with.

#include <cstdint>

#include "rtl/extended.h"

namespace binomial {

struct Moments {
  rtl::extended mean = 0;                // μ = N p, rounded once
  rtl::extended variance = 0;            // σ² = μ (1 − p), 1 − p and the product rounded once each
  rtl::extended standard_deviation = 0;  // σ = √σ², correctly rounded (binomial/square_root.h)
};

Moments MomentsOf(std::int32_t N, rtl::extended p);

}  // namespace binomial
