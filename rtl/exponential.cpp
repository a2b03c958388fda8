#include "rtl/exponential.h"

#include <cstddef>
#include <iterator>
#include <limits>

#include "rtl/extended_parts.h"

namespace rtl {

namespace {

using exponential_detail::kAtanhSeries;
using exponential_detail::kInfinity;
using exponential_detail::kLn2Hi;
using exponential_detail::kLn2Lo;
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

// a * b = product + error exactly (Dekker), both split into 32-bit halves (Veltkamp): each
// partial product then fits the 64-bit significand.
struct Halves {
  extended high, low;
};
Halves Split(extended a) {
  constexpr extended kSplitter = 0x100000001p0L;  // 2^32 + 1
  const extended scaled = a * kSplitter;
  const extended high = scaled - (scaled - a);
  return {high, a - high};
}
TwoSum Product(extended a, extended b) {
  const extended product = a * b;
  const Halves x = Split(a);
  const Halves y = Split(b);
  return {product, ((x.high * y.high - product) + x.high * y.low + x.low * y.high) + x.low * y.low};
}

}  // namespace

// ln x = e ln 2 + ln m with x = 2^e m, m in [sqrt(1/2), sqrt 2). ln m = 2 atanh(s), s =
// (m - 1)/(m + 1), |s| < 0.1716: s in two parts (m - 1 is exact, m + 1 and the quotient are
// corrected by an exact sum and product), then 2s plus the odd series's rest, which is
// below 1/100 of it. e ln 2 in two parts, the high one exact times e; its sum with 2s is
// kept exact too, so the last addition is the one rounding of size: half a unit in the
// last place, beside errors of about a hundredth of one.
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
  const extended f = m - 1;
  const TwoSum g = Sum(m, 1);
  const extended s = f / g.sum;
  const TwoSum s_times_g = Product(s, g.sum);
  const extended s_lo = (((f - s_times_g.sum) - s_times_g.error) - s * g.error) / g.sum;
  const extended z = s * s;
  extended series = kAtanhSeries[std::size(kAtanhSeries) - 1];
  for (std::size_t i = std::size(kAtanhSeries) - 1; i-- > 0;) series = kAtanhSeries[i] + z * series;
  const extended rest = 2 * s_lo + s * z * series;
  if (e == 0) return 2 * s + rest;
  const auto e_value = static_cast<extended>(e);
  const extended e_ln2_hi = e_value * kLn2Hi;  // exact: |e| < 2^15
  const extended high = e_ln2_hi + 2 * s;      // |e ln 2| > |2s|: the error below is exact
  const extended high_error = (e_ln2_hi - high) + 2 * s;
  return high + (high_error + (e_value * kLn2Lo + rest));
}

}  // namespace rtl
