#include "rtl/exponential.h"

#include <limits>

#include "rtl/extended_parts.h"

namespace rtl {

namespace {

using exponential_detail::kInfinity;
using exponential_detail::kLn2Hi;
using exponential_detail::kLn2Lo;
using exponential_detail::kLnSeries;
using exponential_detail::kLnTable;
using exponential_detail::kLnTableFirst;
using exponential_detail::kLnTableSteps;
using exponential_detail::kRoundingShift;
using exponential_detail::kSqrt2;

// a + b = sum + error exactly, whatever their magnitudes (Knuth's two-sum).
struct TwoSum {
  extended sum, error;
};
TwoSum Sum(extended a, extended b) {
  const extended sum = a + b;
  const extended b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// 3 * 2^41: m + this rounds m (within [0.7, 1.5)) to a multiple of 2^-21.
constexpr extended kSplitShift = ExactExtended(0xC000000000000000, -22);

}  // namespace

// ln x = e ln 2 - ln r + ln(1 + u) with x = 2^e m, m in [sqrt(1/2), sqrt 2), r from a table
// of 20-bit reciprocals of 1 + i/256, i = round((m - 1) * 256), and u = m r - 1, |u| below
// 2^-8.5. u is exact as a sum of two: m split into a multiple of 2^-21 and the rest makes
// both products with r exact, and so is their difference from 1. ln(1 + u) is its series
// to u^9. e ln 2 - ln r is exact in its high parts, which are multiples of 2^-48; its sum
// with u is kept exact too, so the last addition is the one rounding of size: half a unit
// in the last place, beside errors of about 2^-70 of the result. Near 1 (i = 0, e = 0),
// r = 1 and u = m - 1 exactly: the result keeps its relative accuracy however small.
extended Ln(extended x) {
  if (!(x > 0)) return x == 0 ? -kInfinity : std::numeric_limits<extended>::quiet_NaN();
  if (x == kInfinity) return x;
  int e = 0;
  if (x < std::numeric_limits<extended>::min()) {  // subnormal: made normal, exactly
    constexpr int kLift = 64;
    x = ScaleByPowerOfTwo(x, kLift);
    e = -kLift;
  }
  const int binary_exponent = BinaryExponent(x);
  extended m = ScaleByPowerOfTwo(x, -binary_exponent);  // in [1, 2)
  e += binary_exponent;
  if (m >= kSqrt2) {
    m = ScaleByPowerOfTwo(m, -1);
    ++e;
  }
  // An integer within [-75, 106], exact as a double (see Exp).
  const extended i_value = ((m - 1) * kLnTableSteps + kRoundingShift) - kRoundingShift;
  const auto& entry = kLnTable[static_cast<int>(static_cast<double>(i_value)) - kLnTableFirst];
  const extended m_hi = (m + kSplitShift) - kSplitShift;
  const extended m_lo = m - m_hi;
  const TwoSum u = Sum(entry.reciprocal * m_hi - 1, entry.reciprocal * m_lo);
  const extended h = u.sum;
  const extended series =
      kLnSeries[0] +
      h * (kLnSeries[1] +
           h * (kLnSeries[2] + h * (kLnSeries[3] + h * (kLnSeries[4] + h * (kLnSeries[5] + h * kLnSeries[6])))));
  const extended rest = u.error + h * h * (h * series - 0.5);
  const auto e_value = static_cast<extended>(e);
  const extended high = e_value * kLn2Hi + entry.log_hi;  // exact: multiples of 2^-48 below 2^15
  // |high| > |h| unless high is 0: the error of their sum is exact.
  const extended sum = high + h;
  const extended sum_error = (high - sum) + h;
  return sum + (sum_error + ((e_value * kLn2Lo + entry.log_lo) + rest));
}

}  // namespace rtl
