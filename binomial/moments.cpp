/*
 * Each moment builds on the one before: the variance on the rounded mean, the deviation on the
 * variance.
 */
#include "binomial/moments.h"

#include "binomial/square_root.h"

namespace binomial {

Moments MomentsOf(std::int32_t N, rtl::extended p) {
  Moments moments;
  moments.mean = static_cast<rtl::extended>(N) * p;
  moments.variance = moments.mean * (1 - p);
  moments.standard_deviation = SquareRoot(moments.variance);
  return moments;
}

}  // namespace binomial
