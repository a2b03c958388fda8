#include "platform/web/web_raster.h"

#include <algorithm>
#include <cstddef>

#include "platform/web/web_colors.h"
#include "platform/web/web_page.h"

namespace platform::web {

namespace {

// $00BBGGRR is red, green, blue, 0 in memory: with 255 on top, the RGBA of a canvas.
constexpr std::uint32_t kOpaque = 0xFF000000u;

}  // namespace

WebRaster::WebRaster(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), canvas::clWhite | kOpaque) {}

void WebRaster::FillRect(int left, int top, int right, int bottom, canvas::TColor color) {
  const int x0 = std::max(left, 0);
  const int x1 = std::min(right, width_);
  const int y0 = std::max(top, 0);
  const int y1 = std::min(bottom, height_);
  if (x1 <= x0 || y1 <= y0) return;
  const std::uint32_t value = (color & 0x00FFFFFFu) | kOpaque;
  for (int y = y0; y < y1; ++y) {
    const auto line = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(line + x0, line + x1, value);
  }
}

void WebRaster::CopyFrom(const Raster& source) {
  // Another raster of the page of the same size: its words in one go (the chart shown
  // with a range or the curve over it is a copy of GO's, made at each change).
  const auto* raster = dynamic_cast<const WebRaster*>(&source);
  if (raster == nullptr || raster->width_ != width_ || raster->height_ != height_) {
    Raster::CopyFrom(source);
    return;
  }
  std::copy(raster->pixels_.begin(), raster->pixels_.end(), pixels_.begin());
}

canvas::TColor WebRaster::Pixel(int x, int y) const {
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] &
         0x00FFFFFFu;
}

void WebRaster::ReadRow(int y, std::span<canvas::TColor> row) const {
  const auto line = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
  std::transform(line, line + width_, row.begin(), [](std::uint32_t value) { return value & 0x00FFFFFFu; });
}

int WebRaster::TextWidth(const FontSpec& font, const std::string& text) { return page::TextExtent(font, text).width; }

int WebRaster::CellHeight(const FontSpec& font) { return page::TextExtent(font, "").height; }

void WebRaster::DrawText(int x, int y, const FontSpec& font, const std::string& text, canvas::TColor color) {
  if (pixels_.empty() || text.empty()) return;
  page::DrawText(pixels_.data(), width_, height_, x, y, font, text, ToCssColor(color));
}

}  // namespace platform::web
