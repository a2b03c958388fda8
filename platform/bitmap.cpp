#include "platform/bitmap.h"

#include <vector>

#include "platform/color.h"

namespace platform {

TBitmap::TBitmap(int width, int height)
    : raster_(peer::NewRaster(width, height)), canvas_(std::make_unique<TCanvas>(*raster_)) {}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TBitmap& source) {
  if (Width() != source.Width() || Height() != source.Height()) {
    raster_ = peer::NewRaster(source.Width(), source.Height());
    canvas_ = std::make_unique<TCanvas>(*raster_);
  }
  // Row by row, each run of one colour in one fill: a chart is mostly long runs.
  std::vector<TColor> row(static_cast<std::size_t>(source.Width()));
  for (int y = 0; y < source.Height(); ++y) {
    source.Pixels().ReadRow(y, row);
    for (int x = 0; x < source.Width();) {
      int end = x + 1;
      while (end < source.Width() && row[static_cast<std::size_t>(end)] == row[static_cast<std::size_t>(x)]) ++end;
      raster_->FillRect(x, y, end, y + 1, row[static_cast<std::size_t>(x)]);
      x = end;
    }
  }
}

}  // namespace platform
