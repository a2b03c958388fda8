#pragma once
// The square root of an extended, correctly rounded (to nearest; a square root is never
// halfway between two extended values), found in integer arithmetic from the value's
// significand and exponent: the same bits on every home, where the C library's sqrt of a
// double may round twice on the x87 unit and there is none for the software type.

#include "rtl/extended.h"

namespace binomial {

// √x for a finite x >= 0 (subnormals included); 0 for 0. A NaN for a negative x or a NaN,
// +inf for +inf.
rtl::extended SquareRoot(rtl::extended x);

}  // namespace binomial
