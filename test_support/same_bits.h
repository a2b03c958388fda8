#pragma once
// Equality of two extended values bit for bit: the 64-bit significand, the exponent and
// the sign. Tells -0 from 0 and two NaNs apart, which == does not.

#include "rtl/extended_parts.h"

using rtl::SameBits;
