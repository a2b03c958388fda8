#pragma once

#include <cstdint>

#include "rtl/extended.h"

namespace rtl {

// Nearest 32-bit integer, ties to even (2.5 -> 2, 3.5 -> 4). A value outside the
// 32-bit range, or NaN, is an invalid operation.
std::int32_t Round(extended value);

}  // namespace rtl
