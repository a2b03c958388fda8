#pragma once
// Colours of windows and controls: a 24-bit RGB value held as $00BBGGRR, or a
// system colour, which the window system resolves from its current palette.

#include <cstdint>

#include "chart/surface.h"

namespace platform {

using TColor = std::uint32_t;

// The top bit marks a system colour; the low byte names which one.
inline constexpr TColor kSystemColorFlag = 0x80000000u;
enum class SystemColor : std::uint8_t { ButtonFace = 1, WindowText = 2 };

inline constexpr TColor SystemTColor(SystemColor which) { return kSystemColorFlag | static_cast<TColor>(which); }
inline constexpr bool IsSystemColor(TColor color) { return (color & kSystemColorFlag) != 0; }
inline constexpr SystemColor SystemColorOf(TColor color) { return static_cast<SystemColor>(color & 0xFFu); }

inline constexpr TColor clBtnFace = SystemTColor(SystemColor::ButtonFace);
inline constexpr TColor clWindowText = SystemTColor(SystemColor::WindowText);
inline constexpr TColor clBlack = chart::clBlack;
inline constexpr TColor clWhite = chart::clWhite;

}  // namespace platform
