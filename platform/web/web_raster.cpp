#include "platform/web/web_raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/web/web_colors.h"
#include "platform/web/web_page.h"

namespace platform::web {

namespace {

// $00BBGGRR is red, green, blue, 0 in memory: with 255 on top, the RGBA of a canvas.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Whether two rows of count pixels are the same, eight bytes at a time: a copy compares
// whole pictures, and the toolchain's memcmp goes a byte at a time.
bool SameRow(const std::uint32_t* a, const std::uint32_t* b, int count) {
  int x = 0;
  for (; x + 1 < count; x += 2) {
    std::uint64_t wa = 0;
    std::uint64_t wb = 0;
    std::memcpy(&wa, a + x, sizeof wa);
    std::memcpy(&wb, b + x, sizeof wb);
    if (wa != wb) return false;
  }
  return x == count || a[x] == b[x];
}

}  // namespace

WebRaster::WebRaster(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), canvas::clWhite | kOpaque) {
  MarkChanged(0, 0, width_, height_);
}

peer::Bounds WebRaster::TakeChanged() const {
  const Changed changed = std::exchange(changed_, Changed{});
  return {changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top};
}

void WebRaster::MarkChanged(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (right <= left || bottom <= top) return;
  if (changed_.right <= changed_.left) {
    changed_ = {left, top, right, bottom};
    return;
  }
  changed_ = {std::min(changed_.left, left), std::min(changed_.top, top), std::max(changed_.right, right),
              std::max(changed_.bottom, bottom)};
}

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
  MarkChanged(x0, y0, x1, y1);
}

void WebRaster::CopyFrom(const Raster& source) {
  // Another raster of the page of the same size: its words in one go (the chart shown
  // with a range or the curve over it is a copy of GO's, made at each change).
  const auto* raster = dynamic_cast<const WebRaster*>(&source);
  if (raster == nullptr || raster->width_ != width_ || raster->height_ != height_) {
    Raster::CopyFrom(source);
    MarkChanged(0, 0, width_, height_);
    return;
  }
  // Only what differs is written, and marked changed: such a copy is mostly the same
  // picture again, with the last range or curve taken off.
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* from = raster->pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::uint32_t* to = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    if (SameRow(from, to, width_)) continue;
    int left = 0;
    while (from[left] == to[left]) ++left;
    int right = width_;
    while (from[right - 1] == to[right - 1]) --right;
    std::copy(from + left, from + right, to + left);
    MarkChanged(left, y, right, y + 1);
  }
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
  // The page draws into the text's cell and a margin of half its height and 2 pixels more
  // (web_raster.js): the rows of the cell and a whole cell and 3 pixels above and below,
  // across the raster, hold all it drew.
  const int cell = CellHeight(font);
  MarkChanged(0, y - cell - 3, width_, y + 2 * cell + 3);
}

}  // namespace platform::web
