#include "rtl/round.h"

#include <cmath>

#include "rtl/errors.h"

namespace rtl {

std::int32_t Round(extended value) {
  // Round to nearest with ties to even: the unit's default rounding mode.
  const extended rounded = std::nearbyintl(value);
  if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) RaiseInvalidOp();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace rtl
