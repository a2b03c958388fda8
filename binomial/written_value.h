#pragma once
// The value of a probability that its text shows, for decisions that must agree with
// what the reader sees: the texts write binary64's shortest digits of the value rounded
// once to binary64 where binary64 holds it as a normal number, and the extended value's
// own digits below that range (chart::ProbabilityText).

#include <cfloat>

#include "rtl/extended.h"

namespace binomial {

inline rtl::extended WrittenValue(rtl::extended value) {
  if (value == 0 || rtl::Abs(value) < DBL_MIN) return value;
  return static_cast<rtl::extended>(static_cast<double>(value));
}

}  // namespace binomial
