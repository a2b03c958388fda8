#pragma once
// The state of the floating-point unit the program's arithmetic relies on.

#include <cstdint>

namespace rtl {

// Extended precision, round to nearest (ties to even), all exceptions masked:
// invalid operation, division by zero and overflow are raised as errors by the
// checks in float_checks.h instead of by traps.
inline constexpr std::uint16_t kControlWord = 0x037F;
// The SSE unit, which converts between integers and reals and does double arithmetic:
// all exceptions masked, round to nearest, subnormals kept (no flush to zero).
inline constexpr std::uint32_t kSseControlWord = 0x1F80;

// Sets both units to the program's state and clears their exception flags. Called at
// start and again on entry to every event: code loaded into the process later (a shell
// extension in the save dialog) may have changed the precision or unmasked traps.
void InitFloatingPointUnit() noexcept;
std::uint16_t FloatingPointControlWord() noexcept;

}  // namespace rtl
