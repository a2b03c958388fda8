#include "platform/image.h"

#include "platform/form.h"

namespace platform {

TImage::TImage(TForm* parent) : TControl(parent), peer_(peer::NewImage(parent->Peer())) {}

TImage::~TImage() {
  // The peer shows the bitmap's raster: it lets go of it first.
  peer_->SetPicture(nullptr);
}

TCanvas& TImage::Canvas() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>(Width(), Height());
    bitmap_->Canvas().OnChange = [this] { peer_->Invalidate(); };
    peer_->SetPicture(&bitmap_->Pixels());
  }
  return bitmap_->Canvas();
}

}  // namespace platform
