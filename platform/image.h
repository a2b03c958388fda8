#pragma once
// TImage: a control that shows a bitmap unscaled from its top-left corner, and
// nothing until it has one. The bitmap is created at the control's own size the first
// time Canvas() is used and kept at that size from then on; the control repaints
// itself after every drawing operation on the canvas.

#include <memory>

#include "platform/bitmap.h"
#include "platform/control.h"

namespace platform {

class TImage : public TControl {
 public:
  explicit TImage(TForm* parent);
  ~TImage() override;

  TCanvas& Canvas();
  // Null until Canvas() has been used.
  TBitmap* Bitmap() const { return bitmap_.get(); }

  peer::Image& Peer() const override { return *peer_; }

 private:
  std::unique_ptr<peer::Image> peer_;
  std::unique_ptr<TBitmap> bitmap_;
};

}  // namespace platform
