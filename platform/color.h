#pragma once
// Colours of windows and controls: the program's colour type, whose top bit marks a
// system colour; the low byte then names which one.

#include <cstdint>

#include "canvas/color.h"

namespace platform {

using canvas::TColor;
using canvas::clBlack;
using canvas::clWhite;

inline constexpr TColor kSystemColorFlag = 0x80000000u;
enum class SystemColor : std::uint8_t { ButtonFace = 1, WindowText = 2 };

inline constexpr TColor SystemTColor(SystemColor which) { return kSystemColorFlag | static_cast<TColor>(which); }
inline constexpr bool IsSystemColor(TColor color) { return (color & kSystemColorFlag) != 0; }
inline constexpr SystemColor SystemColorOf(TColor color) { return static_cast<SystemColor>(color & 0xFFu); }

inline constexpr TColor clBtnFace = SystemTColor(SystemColor::ButtonFace);
inline constexpr TColor clWindowText = SystemTColor(SystemColor::WindowText);

}  // namespace platform
