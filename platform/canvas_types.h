#pragma once
// The canvas's types under the window layer's names: a bitmap's Canvas is the pixel
// core's TCanvas, and a backend's raster is the pixel core's Raster.

#include "canvas/canvas.h"
#include "canvas/raster.h"

namespace platform {

using canvas::FontSpec;
using canvas::Point;
using canvas::Raster;
using canvas::TCanvas;

}  // namespace platform
