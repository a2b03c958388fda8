/*
 * Draws into a bitmap made on first use and lends the peer a pointer to the raster to show.
 * Without overlays that is the bitmap itself; with them, each change copies the bitmap to shown_
 * and draws the overlays on the copy.
 */
#include "platform/image.h"

#include <utility>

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
    bitmap_->Canvas().OnChange = [this] {
      if (overlays_.empty()) {
        peer_->Invalidate();
      } else {
        Compose();
      }
    };
    peer_->SetPicture(&bitmap_->Pixels());
  }
  return bitmap_->Canvas();
}

void TImage::SetOverlays(std::vector<TOverlay> overlays) {
  overlays_ = std::move(overlays);
  Compose();
}

const Raster* TImage::Shown() const {
  if (shown_) return &shown_->Pixels();
  return bitmap_ ? &bitmap_->Pixels() : nullptr;
}

void TImage::Compose() {
  if (!bitmap_) return;
  if (overlays_.empty()) {
    // The peer is pointed back at the bitmap before shown_ is freed, or it would hold a dangling
    // raster in between.
    peer_->SetPicture(&bitmap_->Pixels());
    shown_.reset();
  } else {
    if (!shown_) shown_ = std::make_unique<TBitmap>(bitmap_->Width(), bitmap_->Height());
    shown_->Assign(*bitmap_);
    for (const TOverlay& overlay : overlays_) overlay(shown_->Canvas());
    peer_->SetPicture(&shown_->Pixels());
  }
  peer_->Invalidate();
}

}  // namespace platform
