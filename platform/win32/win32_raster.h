#pragma once
// The raster of a TBitmap on Windows: a 32-bit top-down DIB section selected into a
// memory DC of its own. Rectangles are written straight into the pixels, so every edge
// is exact; text is measured and drawn by GDI on that DC, so it looks as any other
// text of the system. The DC is there for GDI to draw with and to copy from.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

class DibRaster final : public Raster {
 public:
  // Filled white. Throws std::bad_alloc when the system has no room for the bitmap.
  DibRaster(int width, int height);
  ~DibRaster() override;
  DibRaster(const DibRaster&) = delete;
  DibRaster& operator=(const DibRaster&) = delete;

  // The memory DC with the bitmap (and the last font used) selected into it.
  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }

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
  // Makes the font current on the DC; each description is created once.
  void SelectFont(const FontSpec& font);
  // The first pixel of row y.
  std::uint32_t* Row(int y) const;

  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ original_bitmap_ = nullptr;
  HGDIOBJ original_font_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  std::vector<std::pair<FontSpec, HFONT>> fonts_;
};

}  // namespace platform::win32
