#pragma once
// The pixel store behind a TCanvas, one per bitmap. TCanvas works out every pixel
// span itself (the GDI rules for lines and rectangles live there, free of any
// toolkit); a raster only fills integer rectangles, and draws and measures text,
// which needs the platform's font system.

#include <span>
#include <string>

#include "canvas/surface.h"

namespace canvas {

struct FontSpec {
  std::string face;  // UTF-8
  int height = 0;    // > 0 cell height, < 0 character (em) height, 0 default; pixels
  bool operator==(const FontSpec&) const = default;
};

class Raster {
 public:
  virtual ~Raster() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Fills [left, right) x [top, bottom), clipped to the raster; empty when right <= left
  // or bottom <= top.
  virtual void FillRect(int left, int top, int right, int bottom, canvas::TColor color) = 0;
  virtual canvas::TColor Pixel(int x, int y) const = 0;
  // Copies row y (0 <= y < Height()) into row, which holds Width() colours: the colours
  // Pixel gives, in one call a row, for those who read the whole picture (copy, save).
  virtual void ReadRow(int y, std::span<canvas::TColor> row) const = 0;
  // Makes every pixel the one of source, a raster of the same size: row by row, a fill a
  // run of one colour, where a raster has no faster way of its own.
  virtual void CopyFrom(const Raster& source);

  // Sum of the advance widths of text, in pixels.
  virtual int TextWidth(const FontSpec& font, const std::string& text) = 0;
  // Height of the character cell (ascent + descent), in pixels.
  virtual int CellHeight(const FontSpec& font) = 0;
  // Draws the glyphs only (transparent background), top-left of the cell at (x, y).
  virtual void DrawText(int x, int y, const FontSpec& font, const std::string& text, canvas::TColor color) = 0;
};

}  // namespace canvas
