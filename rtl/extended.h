#pragma once
// The number type of all real arithmetic: the x87 80-bit extended format.

#include <limits>

namespace rtl {

using extended = long double;

// Every result in this program is defined to the last bit of a 64-bit significand;
// a double-sized or 128-bit long double would silently change them.
static_assert(std::numeric_limits<extended>::digits == 64, "long double must be the x87 80-bit extended format");
static_assert(std::numeric_limits<extended>::max_exponent == 16384, "long double must have a 15-bit exponent");
static_assert(std::numeric_limits<extended>::has_denorm == std::denorm_present, "extended must have denormals");

}  // namespace rtl
