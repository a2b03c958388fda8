#pragma once
// Colours of the platform classes in Windows terms. An RGB TColor is $00BBGGRR, as a
// COLORREF is, and passes as it stands.

#include "platform/color.h"

namespace platform::win32 {

// The GetSysColor index of a system colour.
int SystemColorIndex(TColor color);

}  // namespace platform::win32
