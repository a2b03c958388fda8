#pragma once
// A raster in memory with a fake fixed-pitch font, for pixel tests of TCanvas.
// Font: every byte of the text advances half the cell height (at least 1 pixel); the
// cell is |height| pixels tall (8 for height 0). A glyph is drawn as its advance box
// inset by one pixel on every side, so a test sees both the glyphs and the background
// around them.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "canvas/raster.h"

namespace canvas::testing {

class MemoryRaster : public Raster {
 public:
  MemoryRaster(int width, int height, canvas::TColor background)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), background) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void FillRect(int left, int top, int right, int bottom, canvas::TColor color) override {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
      for (int x = std::max(left, 0); x < std::min(right, width_); ++x) pixels_[Index(x, y)] = color;
    }
  }
  canvas::TColor Pixel(int x, int y) const override { return pixels_[Index(x, y)]; }
  void ReadRow(int y, std::span<canvas::TColor> row) const override {
    const auto first = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y));
    std::copy(first, first + width_, row.begin());
  }

  int TextWidth(const FontSpec& font, const std::string& text) override {
    return static_cast<int>(text.size()) * Advance(font);
  }
  int CellHeight(const FontSpec& font) override { return font.height == 0 ? 8 : std::abs(font.height); }
  void DrawText(int x, int y, const FontSpec& font, const std::string& text, canvas::TColor color) override {
    drawn_fonts_.push_back(font);
    const int advance = Advance(font);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int left = x + static_cast<int>(i) * advance;
      FillRect(left + 1, y + 1, left + advance - 1, y + CellHeight(font) - 1, color);
    }
  }

  // The fonts DrawText was called with, in order.
  const std::vector<FontSpec>& DrawnFonts() const { return drawn_fonts_; }

 private:
  int Advance(const FontSpec& font) { return std::max(CellHeight(font) / 2, 1); }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_;
  int height_;
  std::vector<canvas::TColor> pixels_;
  std::vector<FontSpec> drawn_fonts_;
};

}  // namespace canvas::testing
