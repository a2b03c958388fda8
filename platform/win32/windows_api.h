#pragma once
// The Windows API for the backend's own files. windows.h makes DrawText and TextOut
// macros for DrawTextW and TextOutW, which would rename Raster::DrawText and
// TCanvas::TextOut wherever canvas/raster.h or canvas/canvas.h comes later.

#include <windows.h>
#undef DrawText
#undef TextOut
