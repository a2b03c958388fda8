#include "rtl/round.h"

#include "rtl/errors.h"

namespace rtl::round_detail {

std::int32_t RoundChecked(extended value) {
  // Round to nearest with ties to even, the unit's default rounding mode, into 64 bits:
  // a NaN or a value beyond them gives the smallest int64, outside the 32-bit range too.
  const std::int64_t rounded = RoundToInt64(value);
  if (rounded < INT32_MIN || rounded > INT32_MAX) RaiseInvalidOp();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace rtl::round_detail
