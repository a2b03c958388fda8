#pragma once
// The normal distribution in extended precision, and the normal approximation of B(N, p):
// N(μ, σ²) with the binomial's μ = N p and σ² = N p (1 − p).
//
// Method. φ(z) = e^(−z²/2) / √(2π), with z² taken exactly: z = h + l, h the top 32 bits
// of z's significand, so h² is exact and e^(−z²/2) = e^(−h²/2) × e^(−l (h + z) / 2), each
// factor by the program's own Exp (rtl/exponential.h), so that every home has the same bits
// and the density keeps its relative accuracy (a few units in the last place) far out,
// where e^(−z²/2) rounded from a rounded z² would lose some 16 digits of 19 at z = 150.
// The upper tail Q(z) = 1 − Φ(z) for z >= 0: below z = 2, Q = 1/2 − φ(z) S(z) with the
// series S(z) = z + z³/3 + z⁵/(3·5) + … (positive terms, the difference loses at most a
// factor 21 of its relative accuracy, Q(2) ≈ 0.023); from z = 2 on, Q = φ(z) R(z) with
// Mills' ratio R(z) by its continued fraction 1/(z + 1/(z + 2/(z + 3/(z + …)))), evaluated
// from a fixed depth 12 + 700/z² back to the front (within 2^-70 of R from z = 2 on). Far
// tails are computed directly, never as 1 minus a value near 1: Φ(z) = Q(−z) for z < 0.
// Q(z) is 0 from z = 152, where it lies below half the smallest subnormal.

#include <cstdint>

#include "binomial/moments.h"
#include "binomial/range_sums.h"
#include "rtl/extended.h"

namespace binomial {

rtl::extended NormalDensity(rtl::extended z);       // φ(z)
rtl::extended NormalUpperTail(rtl::extended z);     // Q(z) = 1 − Φ(z) = Φ(−z)
rtl::extended NormalDistribution(rtl::extended z);  // Φ(z)

// Φ(b) − Φ(a) for a <= b, without the difference of two values near 1: from the upper tails
// where both are positive, the lower tails where both are negative, and 1 minus both tails
// where they straddle 0.
rtl::extended NormalBetween(rtl::extended a, rtl::extended b);

class NormalApproximation {
 public:
  NormalApproximation(std::int32_t N, rtl::extended p) : moments_(MomentsOf(N, p)) {}

  const Moments& moments() const { return moments_; }
  // σ = 0 (N = 0): there is no curve and no approximation.
  bool Exists() const { return moments_.standard_deviation > 0; }

  // The density of N(μ, σ²) at x, φ((x − μ)/σ) / σ: on the bars' scale, since a bar of
  // probability P stands for an interval of k one wide, the curve at height P is as tall
  // as it. Needs Exists().
  rtl::extended CurveHeight(rtl::extended x) const;

  // With the continuity correction: Φ((last + ½ − μ)/σ) − Φ((first − ½ − μ)/σ); for one k,
  // first = last = k. Needs Exists().
  rtl::extended RangeProbability(SuccessRange range) const;

 private:
  rtl::extended Standardised(rtl::extended x) const;
  Moments moments_;
};

}  // namespace binomial
