#include "rtl/round.h"

#include <cmath>

#include "rtl/errors.h"

namespace rtl {

std::int32_t Round(extended value) {
  // Round to nearest with ties to even: the unit's default rounding mode. rintl rather
  // than nearbyintl, which saves and restores the unit's whole state only to keep the
  // (masked, never read) inexact flag clear; lrintl rather than a cast, which switches
  // the unit to truncation and back. Both cost more than the chart's arithmetic.
  const extended rounded = std::rintl(value);
  if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) RaiseInvalidOp();
  return static_cast<std::int32_t>(std::lrintl(rounded));
}

}  // namespace rtl
