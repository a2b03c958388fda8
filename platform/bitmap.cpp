#include "platform/bitmap.h"
namespace platform {

TBitmap::TBitmap(int width, int height)
    : raster_(peer::NewRaster(width, height)), canvas_(std::make_unique<TCanvas>(*raster_)) {}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TBitmap& source) {
  if (Width() != source.Width() || Height() != source.Height()) {
    raster_ = peer::NewRaster(source.Width(), source.Height());
    canvas_ = std::make_unique<TCanvas>(*raster_);
  }
  raster_->CopyFrom(source.Pixels());
}

}  // namespace platform
