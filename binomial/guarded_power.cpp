#include "binomial/arithmetic_steps.h"
#include "binomial/binomial.h"
#include "rtl/errors.h"
#include "rtl/exponential.h"

namespace binomial {

rtl::extended GuardedPower(rtl::extended a, rtl::extended b) {
  // Comparing a NaN is an invalid operation on the floating-point unit.
  if (rtl::IsNan(a)) rtl::RaiseInvalidOp();
  if (a < 0) throw EInvalidBase(messages::kInvalidBase);
  // Every positive base goes through the logarithm, 1 included: 1^b = exp(b * 0).
  if (a > 0) return steps::PowerFromLogarithm(b, rtl::Ln(a));
  // a is zero here, of either sign.
  if (rtl::IsNan(b)) rtl::RaiseInvalidOp();
  if (b > 0) return 0;
  throw EInvalidBaseAndExponent(messages::kInvalidBaseAndExponent);
}

}  // namespace binomial
