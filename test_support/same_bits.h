#pragma once
// Equality of two extended values bit for bit: the 64-bit significand, the exponent and
// the sign; the padding of the 16-byte slot is not compared. Tells -0 from 0 and two
// NaNs apart, which == does not.

#include <cstring>

#include "rtl/extended.h"

inline bool SameBits(rtl::extended a, rtl::extended b) { return std::memcmp(&a, &b, 10) == 0; }
