#pragma once
// TImage: a control that shows a bitmap unscaled from its top-left corner, and
// nothing until it has one. The bitmap is created at the control's own size the first
// time Canvas() is used and kept at that size from then on; the control repaints
// itself after every drawing operation on the canvas. Overlays drawn over the bitmap
// show on the screen only: the bitmap keeps what was drawn on its canvas.

#include <functional>
#include <memory>
#include <vector>

#include "platform/bitmap.h"
#include "platform/control.h"

namespace platform {

class TImage : public TControl {
 public:
  // Draws something over the bitmap, on a canvas that holds a copy of it.
  using TOverlay = std::function<void(TCanvas& canvas)>;

  explicit TImage(TForm* parent);
  ~TImage() override;

  TCanvas& Canvas();
  // Null until Canvas() has been used.
  TBitmap* Bitmap() const { return bitmap_.get(); }

  // What the control shows from now on: the bitmap with overlays drawn over it in this
  // order, again after every change of the bitmap; none: the bitmap as it is.
  void SetOverlays(std::vector<TOverlay> overlays);
  // The pixels the control shows: the bitmap's own without overlays; null until
  // Canvas() has been used.
  const Raster* Shown() const;

  peer::Image& Peer() const override { return *peer_; }

 private:
  // The bitmap and the overlays over it, on shown_, given to the peer; or the bitmap
  // itself without overlays.
  void Compose();

  std::unique_ptr<peer::Image> peer_;
  std::unique_ptr<TBitmap> bitmap_;
  std::vector<TOverlay> overlays_;
  // The bitmap with its overlays, while there are overlays.
  std::unique_ptr<TBitmap> shown_;
};

}  // namespace platform
