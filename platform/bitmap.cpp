#include "platform/bitmap.h"

namespace platform {

TBitmap::TBitmap(int width, int height)
    : raster_(peer::NewRaster(width, height)), canvas_(std::make_unique<TCanvas>(*raster_)) {}

TBitmap::~TBitmap() = default;

}  // namespace platform
