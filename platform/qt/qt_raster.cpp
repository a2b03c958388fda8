#include "platform/qt/qt_raster.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/peers.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_font.h"

namespace platform::qt {

namespace {

// The characters of a UTF-8 text, one code point each. Text is measured and drawn a
// character at a time so that widths are sums of whole-pixel advances, not a rounded
// sum of fractional ones.
QList<QString> Characters(const std::string& text) {
  QList<QString> characters;
  for (const char32_t code_point : QString::fromStdString(text).toUcs4()) {
    characters.push_back(QString::fromUcs4(&code_point, 1));
  }
  return characters;
}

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
  for (int y = y0; y < y1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + x0, line + x1, rgb);
  }
}

canvas::TColor QImageRaster::Pixel(int x, int y) const { return FromQRgb(image_.pixel(x, y)); }

void QImageRaster::ReadRow(int y, std::span<canvas::TColor> row) const {
  const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
  std::transform(line, line + Width(), row.begin(), FromQRgb);
}

int QImageRaster::TextWidth(const FontSpec& font, const std::string& text) {
  const QFontMetrics metrics(FontFor(font), &image_);
  int width = 0;
  for (const QString& character : Characters(text)) width += metrics.horizontalAdvance(character);
  return width;
}

int QImageRaster::CellHeight(const FontSpec& font) {
  const QFontMetrics metrics(FontFor(font), &image_);
  return metrics.ascent() + metrics.descent();
}

void QImageRaster::DrawText(int x, int y, const FontSpec& font, const std::string& text, canvas::TColor color) {
  const QFont& qfont = FontFor(font);
  QPainter painter(&image_);
  painter.setFont(qfont);
  painter.setPen(QColor(ToQRgb(color)));
  const QFontMetrics metrics(qfont, &image_);
  // The cell's top-left is at (x, y): the baseline lies one ascent below. Each
  // character starts where the whole advances of those before it end.
  const int baseline = y + metrics.ascent();
  int left = x;
  for (const QString& character : Characters(text)) {
    painter.drawText(left, baseline, character);
    left += metrics.horizontalAdvance(character);
  }
}

const QFont& QImageRaster::FontFor(const FontSpec& wanted) {
  if (!has_cached_font_ || !(wanted == cached_wanted_)) {
    cached_font_ = ToQFont(wanted);
    cached_wanted_ = wanted;
    has_cached_font_ = true;
  }
  return cached_font_;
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
