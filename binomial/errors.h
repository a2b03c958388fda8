#pragma once
// The two errors of the guarded power, each its own type so that a caller can tell
// them apart from the platform's errors. Raised only by GuardedPower.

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

namespace messages {
inline constexpr const char* kInvalidBase = "Invalid value for a";
inline constexpr const char* kInvalidBaseAndExponent = "Invalid values for a and b";
}  // namespace messages

}  // namespace binomial
