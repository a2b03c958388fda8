#pragma once
// The single steps of the coefficient and of the power, shared by the functions that
// compute one value and by the table, which repeats them; sharing them keeps the table
// equal bit for bit to the entry-by-entry formula.

#include <cstdint>

#include "rtl/exponential.h"
#include "rtl/extended.h"
#include "rtl/float_checks.h"

namespace binomial::steps {

// One step of the running product: (r * (n + 1 - j)) / j, the product rounded before
// the division. n + 1 - j is a 32-bit value and wraps like one instead of overflowing.
inline rtl::extended CoefficientStep(rtl::extended r, std::int32_t n, std::int32_t j) {
  const auto factor =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u - static_cast<std::uint32_t>(j));
  return rtl::CheckedDivide(rtl::Checked(r * static_cast<rtl::extended>(factor)), static_cast<rtl::extended>(j));
}

// exp(b * ln a) for a > 0, given ln a.
inline rtl::extended PowerFromLogarithm(rtl::extended b, rtl::extended log_a) {
  return rtl::Checked(rtl::Exp(rtl::Checked(b * log_a)));
}

// The same value where 0 < a <= 1 and b >= 0 (|b| < 2^31): ln a is then finite and not
// positive, so is b ln a, and its exponential lies within [0, 1]; neither check could raise.
inline rtl::extended PowerOfAtMostOneFromLogarithm(rtl::extended b, rtl::extended log_a) {
  return rtl::Exp(b * log_a);
}

}  // namespace binomial::steps
