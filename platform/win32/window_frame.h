#pragma once
// The frame around a top-level window's client area, at the window's own resolution.
// Aware of each monitor's resolution (the program's manifest says so), a window on a
// monitor of another resolution than the system's has a frame and a caption of that
// monitor's size; AdjustWindowRectEx knows only the system's.

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The window's resolution in pixels per inch: its monitor's where the system tells it
// (GetDpiForWindow, Windows 10 1607 on), else the system's, which every window has there.
UINT WindowPixelsPerInch(HWND window);

// The window rectangle around client for a window of style and ex_style (no menu) at
// pixels_per_inch: through AdjustWindowRectExForDpi where the system has it, else through
// AdjustWindowRectEx, whose system resolution is then every window's.
RECT OuterRectForClient(const RECT& client, DWORD style, DWORD ex_style, UINT pixels_per_inch);

}  // namespace platform::win32
