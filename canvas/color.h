#pragma once
// The one colour type of the program: a 24-bit RGB value held as $00BBGGRR, or, with
// the top bit set, a system colour that the window system resolves from its current
// palette (forms and controls only; the chart and the canvas use RGB values).

#include <cstdint>

namespace canvas {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

}  // namespace canvas
