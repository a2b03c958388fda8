#pragma once
// Start-up state of the x87 floating-point unit.

#include <cstdint>

namespace rtl {

// Extended precision, round to nearest (ties to even), all exceptions masked:
// invalid operation, division by zero and overflow are raised as errors by the
// checks in float_checks.h instead of by traps.
inline constexpr std::uint16_t kControlWord = 0x037F;

void InitFloatingPointUnit();
std::uint16_t FloatingPointControlWord();

}  // namespace rtl
