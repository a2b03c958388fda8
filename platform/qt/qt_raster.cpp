#include "platform/qt/qt_raster.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/peers.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_font.h"

namespace platform::qt {

namespace {

// Texts laid out in one font are kept up to this many: the labels of the charts of a
// session, not every text ever drawn.
constexpr std::size_t kKeptLayouts = 16;

canvas::TColor FromQRgb(QRgb rgb) {
  return static_cast<canvas::TColor>(qRed(rgb)) | (static_cast<canvas::TColor>(qGreen(rgb)) << 8) |
         (static_cast<canvas::TColor>(qBlue(rgb)) << 16);
}

}  // namespace

QImageRaster::QImageRaster(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
  InstallFontSubstitutions();
  image_.fill(Qt::white);
}

void QImageRaster::FillRect(int left, int top, int right, int bottom, canvas::TColor color) {
  const int x0 = std::max(left, 0);
  const int x1 = std::min(right, Width());
  const int y0 = std::max(top, 0);
  const int y1 = std::min(bottom, Height());
  if (x1 <= x0 || y1 <= y0) return;
  const QRgb rgb = ToQRgb(color);
  // One look at the image's own pixels (a copy given out is detached from here once),
  // then row after row by their stride.
  const qsizetype stride = image_.bytesPerLine();
  uchar* row = image_.bits() + y0 * stride;
  for (int y = y0; y < y1; ++y, row += stride) {
    auto* line = reinterpret_cast<QRgb*>(row);
    std::fill(line + x0, line + x1, rgb);
  }
}

canvas::TColor QImageRaster::Pixel(int x, int y) const { return FromQRgb(image_.pixel(x, y)); }

void QImageRaster::ReadRow(int y, std::span<canvas::TColor> row) const {
  const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
  std::transform(line, line + Width(), row.begin(), FromQRgb);
}

void QImageRaster::CopyFrom(const Raster& source) {
  // Another image of the same size and format: its bytes in one go, into this image's own
  // (sharing them would make a fresh image at the next write, every time).
  const auto* image = dynamic_cast<const QImageRaster*>(&source);
  if (image == nullptr || image->image_.size() != image_.size() || image->image_.format() != image_.format()) {
    Raster::CopyFrom(source);
    return;
  }
  std::memcpy(image_.bits(), image->image_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
}

int QImageRaster::TextWidth(const FontSpec& font, const std::string& text) {
  CachedFont& cached = FontFor(font);
  return LayoutOf(cached, text).width;
}

int QImageRaster::CellHeight(const FontSpec& font) {
  const QFontMetrics& metrics = FontFor(font).metrics;
  return metrics.ascent() + metrics.descent();
}

void QImageRaster::DrawText(int x, int y, const FontSpec& font, const std::string& text, canvas::TColor color) {
  CachedFont& cached = FontFor(font);
  const TextLayout& layout = LayoutOf(cached, text);
  QPainter painter(&image_);
  painter.setFont(cached.font);
  painter.setPen(QColor(ToQRgb(color)));
  // The cell's top-left is at (x, y): the baseline lies one ascent below. Each
  // character starts where the whole advances of those before it end.
  const int baseline = y + cached.metrics.ascent();
  int left = x;
  for (const auto& [character, advance] : layout.characters) {
    painter.drawText(left, baseline, character);
    left += advance;
  }
}

QImageRaster::CachedFont& QImageRaster::FontFor(const FontSpec& wanted) {
  if (!font_ || !(font_->wanted == wanted)) {
    QFont font = ToQFont(wanted);
    QFontMetrics metrics(font, &image_);
    font_.emplace(CachedFont{wanted, std::move(font), std::move(metrics), {}});
  }
  return *font_;
}

const QImageRaster::TextLayout& QImageRaster::LayoutOf(CachedFont& font, const std::string& text) {
  for (const auto& [known, layout] : font.layouts) {
    if (known == text) return layout;
  }
  if (font.layouts.size() == kKeptLayouts) font.layouts.clear();
  // One code point a character: text is measured and drawn a character at a time so
  // that widths are sums of whole-pixel advances, not a rounded sum of fractional ones.
  TextLayout layout;
  for (const char32_t code_point : QString::fromStdString(text).toUcs4()) {
    QString character = QString::fromUcs4(&code_point, 1);
    const int advance = font.metrics.horizontalAdvance(character);
    layout.characters.emplace_back(std::move(character), advance);
    layout.width += advance;
  }
  return font.layouts.emplace_back(text, std::move(layout)).second;
}

QImage ToQImage(const Raster& raster) {
  if (const auto* own = dynamic_cast<const QImageRaster*>(&raster)) return own->Image();
  QImage image(std::max(raster.Width(), 0), std::max(raster.Height(), 0), QImage::Format_RGB32);
  std::vector<canvas::TColor> row(static_cast<std::size_t>(image.width()));
  for (int y = 0; y < image.height(); ++y) {
    raster.ReadRow(y, row);
    std::transform(row.begin(), row.end(), reinterpret_cast<QRgb*>(image.scanLine(y)), ToQRgb);
  }
  return image;
}

}  // namespace platform::qt
