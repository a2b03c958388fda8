#pragma once
// TBitmap: a raster in the display's colour depth, created white at a fixed size, and
// the TCanvas that draws on it.

#include <memory>

#include "platform/canvas_types.h"
#include "platform/component.h"
#include "platform/peers.h"

namespace platform {

class TBitmap : public TObject {
 public:
  TBitmap(int width, int height);
  ~TBitmap() override;

  int Width() const { return raster_->Width(); }
  int Height() const { return raster_->Height(); }
  TCanvas& Canvas() { return *canvas_; }
  const Raster& Pixels() const { return *raster_; }
  // Takes source's size and pixels.
  void Assign(const TBitmap& source);

 private:
  std::unique_ptr<Raster> raster_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace platform
