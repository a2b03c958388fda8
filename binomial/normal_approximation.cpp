#include "binomial/normal_approximation.h"

#include <cstdint>

#include "rtl/exponential.h"
#include "rtl/extended_parts.h"

namespace binomial {

namespace {

using rtl::extended;

// 1/√(2π), rounded to nearest.
constexpr extended kInverseRootOfTwoPi = rtl::ExactExtended(0xCC42299EA1B28468, -65);
// Where the series gives way to the continued fraction, and where Q(z) rounds to 0
// (Q(152) ≈ 1e-5020, below half the smallest subnormal, 2^-16446).
const extended kSeriesEnd = 2;
const extended kUnderflow = 152;
// The series stops at a term below 2^-66 of its sum.
constexpr extended kSeriesTolerance = rtl::ExactExtended(1, -66);

// z with the low 32 bits of its significand cleared: its square is exact.
extended TopHalf(extended z) {
  rtl::ExtendedFields fields = rtl::FieldsOf(z);
  fields.significand &= ~std::uint64_t{0xFFFFFFFF};
  return rtl::FromFields(fields);
}

// S(z) = z + z³/3 + z⁵/(3·5) + …, for 0 <= z < 2.
extended Series(extended z) {
  const extended square = z * z;
  extended term = z;
  extended sum = z;
  for (int n = 1; term > sum * kSeriesTolerance; ++n) {
    term = term * square / static_cast<extended>(2 * n + 1);
    sum += term;
  }
  return sum;
}

// Mills' ratio R(z) = Q(z) / φ(z) for z >= 2, by its continued fraction.
extended MillsRatio(extended z) {
  const auto depth = static_cast<int>(rtl::TruncateToInt64(700 / (z * z))) + 12;
  extended t = z;
  for (int i = depth; i >= 1; --i) t = z + static_cast<extended>(i) / t;
  return 1 / t;
}

// Q(z) for z >= 0.
extended UpperTailOfPositive(extended z) {
  if (z >= kUnderflow) return 0;
  if (z < kSeriesEnd) return extended(0.5) - NormalDensity(z) * Series(z);
  return NormalDensity(z) * MillsRatio(z);
}

}  // namespace

extended NormalDensity(extended z) {
  if (rtl::IsNan(z)) return z;
  z = rtl::Abs(z);
  if (z >= kUnderflow) return 0;
  const extended high = TopHalf(z);
  const extended low = z - high;
  // The small factor and the constant first: their product is a normal number, and only the
  // last product rounds onto the subnormal grid where the density lies there.
  return (rtl::Exp(-(low * (high + z)) / 2) * kInverseRootOfTwoPi) * rtl::Exp(-(high * high) / 2);
}

extended NormalUpperTail(extended z) {
  if (rtl::IsNan(z)) return z;
  if (z < 0) return 1 - UpperTailOfPositive(-z);
  return UpperTailOfPositive(z);
}

extended NormalDistribution(extended z) { return NormalUpperTail(-z); }

extended NormalBetween(extended a, extended b) {
  if (a >= 0) return NormalUpperTail(a) - NormalUpperTail(b);
  if (b <= 0) return NormalUpperTail(-b) - NormalUpperTail(-a);
  return 1 - (NormalUpperTail(-a) + NormalUpperTail(b));
}

extended NormalApproximation::Standardised(extended x) const {
  return (x - moments_.mean) / moments_.standard_deviation;
}

extended NormalApproximation::CurveHeight(extended x) const {
  return NormalDensity(Standardised(x)) / moments_.standard_deviation;
}

extended NormalApproximation::RangeProbability(SuccessRange range) const {
  const extended half = 0.5;
  return NormalBetween(Standardised(static_cast<extended>(range.first) - half),
                       Standardised(static_cast<extended>(range.last) + half));
}

}  // namespace binomial
