#pragma once
// The number type of all real arithmetic: the x87 80-bit extended format. Where long
// double is that format it is long double, computed by the unit; where it is not
// (WebAssembly's is binary128), or where BINOMIAL_SOFT_EXTENDED asks for it, it is
// SoftExtended, the same format in integer arithmetic, which gives the same bits.
// Beside it, the functions the code calls on it in place of the standard library's,
// which know only the built-in types: one definition for each type (SoftExtended's in
// rtl/soft_extended.h, the scaling and taking apart in rtl/extended_parts.h).

#include <cmath>
#include <cstdint>
#include <limits>

#if defined(BINOMIAL_SOFT_EXTENDED)
#include "rtl/soft_extended.h"
#endif

namespace rtl {

#if defined(BINOMIAL_SOFT_EXTENDED)

using extended = SoftExtended;

#else

using extended = long double;

inline bool IsNan(extended x) { return std::isnan(x); }
inline bool IsInf(extended x) { return std::isinf(x); }
// One comparison, against an infinity that loads as a 4-byte float: false for both
// infinities and for a NaN. The table checks every product this way.
inline bool IsFinite(extended x) { return std::fabs(x) < std::numeric_limits<float>::infinity(); }
inline bool SignBit(extended x) { return std::signbit(x); }
inline extended Abs(extended x) { return std::fabs(x); }
inline extended Floor(extended x) { return std::floor(x); }
// To a 64-bit integer toward zero, or to nearest with ties to even; a NaN, an infinity
// or a value beyond the 64-bit range gives the unit's integer indefinite, the smallest int64.
inline std::int64_t TruncateToInt64(extended x) { return static_cast<std::int64_t>(x); }
inline std::int64_t RoundToInt64(extended x) { return std::llrintl(x); }

#endif

// Every result in this program is defined to the last bit of a 64-bit significand;
// a double-sized or 128-bit long double would silently change them.
static_assert(std::numeric_limits<extended>::digits == 64, "extended must be the x87 80-bit extended format");
static_assert(std::numeric_limits<extended>::max_exponent == 16384, "extended must have a 15-bit exponent");
static_assert(std::numeric_limits<extended>::has_denorm == std::denorm_present, "extended must have denormals");

// significand × 2^exponent, exactly, at compile time: the constants of the code, written
// the same for either type. A value that is not a normal extended does not compile.
consteval extended ExactExtended(std::uint64_t significand, int exponent) {
#if defined(BINOMIAL_SOFT_EXTENDED)
  return SoftExtended::Exactly(significand, exponent);
#else
  if (significand == 0) return 0;
  extended value = static_cast<extended>(significand);
  const int lowest_exponent = std::numeric_limits<extended>::min_exponent - 1;
  int top = exponent + 63;
  for (std::uint64_t bit = std::uint64_t{1} << 63; (significand & bit) == 0; bit >>= 1) --top;
  if (top < lowest_exponent || top >= std::numeric_limits<extended>::max_exponent) throw "not a normal extended";
  for (int n = exponent; n > 0; --n) value *= 2;
  for (int n = exponent; n < 0; ++n) value /= 2;
  return value;
#endif
}

}  // namespace rtl
