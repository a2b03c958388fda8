#pragma once
// The Windows API for the backend's own files. windows.h makes DrawText a macro for
// DrawTextW, which would rename Raster::DrawText wherever canvas/raster.h comes later.

#include <windows.h>
#undef DrawText
