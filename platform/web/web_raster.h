#pragma once
// The raster of a TBitmap in a browser: the pixels in the program's memory, one 32-bit
// word a pixel whose bytes are red, green, blue and 255, so that they go onto an HTML
// canvas as they are. Rectangles are filled here, exactly; text is drawn and measured by
// the page's canvas 2-D context (web_raster.js), each character advancing by a whole number
// of pixels.

#include <cstdint>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/peers.h"

namespace platform::web {

class WebRaster final : public Raster {
 public:
  // Filled white.
  WebRaster(int width, int height);

  // Width() x Height() words, row by row.
  const std::uint32_t* Pixels() const { return pixels_.data(); }
  // The smallest rectangle that holds every pixel changed since the last call (the whole
  // raster at the first), empty if none; for the page, which puts only that onto the
  // canvas that shows the raster.
  peer::Bounds TakeChanged() const;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void FillRect(int left, int top, int right, int bottom, canvas::TColor color) override;
  canvas::TColor Pixel(int x, int y) const override;
  void ReadRow(int y, std::span<canvas::TColor> row) const override;
  void CopyFrom(const Raster& source) override;
  int TextWidth(const FontSpec& font, const std::string& text) override;
  int CellHeight(const FontSpec& font) override;
  void DrawText(int x, int y, const FontSpec& font, const std::string& text, canvas::TColor color) override;

 private:
  // Adds columns left..right - 1 of rows top..bottom - 1, within the raster, to the changed.
  void MarkChanged(int left, int top, int right, int bottom);

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  // Changed since TakeChanged() last ran: columns left..right - 1 of rows top..bottom - 1.
  // Kept for the one canvas that shows the raster, not part of its picture.
  struct Changed {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };
  mutable Changed changed_;
};

}  // namespace platform::web
