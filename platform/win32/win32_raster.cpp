#include "platform/win32/win32_raster.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "platform/win32/utf16.h"

namespace platform::win32 {

namespace {

// A DIB pixel is 0x00RRGGBB; a colour is $00BBGGRR: red and blue change places.
std::uint32_t ToDibPixel(canvas::TColor color) {
  return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

canvas::TColor FromDibPixel(std::uint32_t pixel) {
  return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

constexpr std::uint32_t kWhitePixel = 0x00FFFFFFu;

}  // namespace

DibRaster::DibRaster(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // GDI has no empty bitmaps: an empty raster still holds one pixel, never shown.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = std::max(width_, 1);
  info.bmiHeader.biHeight = -std::max(height_, 1);  // negative: the first row is the top one
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;

  dc_ = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  if (dc_ != nullptr) bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr) {
    if (dc_ != nullptr) DeleteDC(dc_);
    throw std::bad_alloc();
  }
  bits_ = static_cast<std::uint32_t*>(bits);
  original_bitmap_ = SelectObject(dc_, bitmap_);
  std::fill_n(bits_, static_cast<std::size_t>(std::max(width_, 1)) * static_cast<std::size_t>(std::max(height_, 1)),
              kWhitePixel);
}

DibRaster::~DibRaster() {
  if (original_font_ != nullptr) SelectObject(dc_, original_font_);
  SelectObject(dc_, original_bitmap_);
  for (const auto& [description, font] : fonts_) DeleteObject(font);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

std::uint32_t* DibRaster::Row(int y) const {
  return bits_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
}

void DibRaster::FillRect(int left, int top, int right, int bottom, canvas::TColor color) {
  const int x0 = std::max(left, 0);
  const int x1 = std::min(right, width_);
  const int y0 = std::max(top, 0);
  const int y1 = std::min(bottom, height_);
  if (x1 <= x0 || y1 <= y0) return;
  // GDI may still hold drawing of its own for these pixels: let it land first.
  GdiFlush();
  const std::uint32_t pixel = ToDibPixel(color);
  for (int y = y0; y < y1; ++y) std::fill(Row(y) + x0, Row(y) + x1, pixel);
}

void DibRaster::CopyFrom(const Raster& source) {
  // Another DIB of the same size: its pixels in one go (the chart shown with a range or
  // the curve over it is a copy of GO's, made at each change), once GDI's drawing on
  // either has landed.
  const auto* dib = dynamic_cast<const DibRaster*>(&source);
  if (dib == nullptr || dib->width_ != width_ || dib->height_ != height_) {
    Raster::CopyFrom(source);
    return;
  }
  GdiFlush();
  std::copy_n(dib->bits_, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), bits_);
}

canvas::TColor DibRaster::Pixel(int x, int y) const {
  GdiFlush();
  return FromDibPixel(Row(y)[x]);
}

void DibRaster::ReadRow(int y, std::span<canvas::TColor> row) const {
  // Text GDI has not drawn yet would be missing: flushed once for the row, not a pixel.
  GdiFlush();
  std::transform(Row(y), Row(y) + width_, row.begin(), FromDibPixel);
}

void DibRaster::SelectFont(const FontSpec& font) {
  auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& entry) { return entry.first == font; });
  if (found == fonts_.end()) {
    // The height means what CreateFont makes of it: > 0 the cell, < 0 the character, 0 the default.
    // The faces the program names are Japanese ones: ask for their character set.
    const HFONT handle =
        CreateFontW(font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Utf16(font.face).c_str());
    if (handle == nullptr) throw std::bad_alloc();
    fonts_.emplace_back(font, handle);
    found = std::prev(fonts_.end());
  }
  const HGDIOBJ previous = SelectObject(dc_, found->second);
  if (original_font_ == nullptr) original_font_ = previous;
}

int DibRaster::TextWidth(const FontSpec& font, const std::string& text) {
  SelectFont(font);
  const std::wstring wide = Utf16(text);
  SIZE extent{};
  GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent);
  return extent.cx;
}

int DibRaster::CellHeight(const FontSpec& font) {
  SelectFont(font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  return metrics.tmHeight;
}

void DibRaster::DrawText(int x, int y, const FontSpec& font, const std::string& text, canvas::TColor color) {
  SelectFont(font);
  const std::wstring wide = Utf16(text);
  SetBkMode(dc_, TRANSPARENT);
  // A COLORREF is $00BBGGRR as well.
  SetTextColor(dc_, color);
  SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  ExtTextOutW(dc_, x, y, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
  GdiFlush();
}

}  // namespace platform::win32
