#include "binomial/arithmetic_steps.h"
#include "binomial/binomial.h"

namespace binomial {

rtl::extended BinomialCoefficient(std::int32_t n, std::int32_t k) {
  rtl::extended r = 1;
  // A 64-bit counter: j = k = 2,147,483,647 must not step past the 32-bit range.
  for (std::int64_t j = 1; j <= k; ++j) r = steps::CoefficientStep(r, n, static_cast<std::int32_t>(j));
  return r;
}

}  // namespace binomial
