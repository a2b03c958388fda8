#pragma once
// The program's own errors, each its own type so that a caller can tell them apart from
// the platform's errors: the two of the guarded power, raised only by GuardedPower, and
// the one of a cut-off level, raised only by CutOffLevel.

#include "rtl/errors.h"

namespace binomial {

// The base of a power is negative.
class EInvalidBase : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// The base is zero and the exponent is not positive (0^0 included).
class EInvalidBaseAndExponent : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// A cut-off level q that is a number but not strictly between 0 and 1.
class EInvalidLevel : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

namespace messages {
inline constexpr const char* kInvalidBase = "Invalid value for a";
inline constexpr const char* kInvalidBaseAndExponent = "Invalid values for a and b";
// After the level's text in quotes: "'1.5' is not a probability between 0 and 1 (both excluded)".
inline constexpr const char* kInvalidLevel = " is not a probability between 0 and 1 (both excluded)";
}  // namespace messages

}  // namespace binomial
