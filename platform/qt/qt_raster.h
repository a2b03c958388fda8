#pragma once
// The raster of a TBitmap in Qt: a QImage in the display's 32-bit RGB format.
// Rectangles are filled by writing the pixels themselves, so every edge is exact.
// Text is drawn with QPainter in the fonts of ToQFont, each character advancing by a
// whole number of pixels, so a text's width is the sum of its characters' widths.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas_types.h"

namespace platform::qt {

class QImageRaster final : public Raster {
 public:
  // Filled white.
  QImageRaster(int width, int height);

  const QImage& Image() const { return image_; }

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void FillRect(int left, int top, int right, int bottom, canvas::TColor color) override;
  canvas::TColor Pixel(int x, int y) const override;
  void ReadRow(int y, std::span<canvas::TColor> row) const override;
  void CopyFrom(const Raster& source) override;
  int TextWidth(const FontSpec& font, const std::string& text) override;
  int CellHeight(const FontSpec& font) override;
  void DrawText(int x, int y, const FontSpec& font, const std::string& text, canvas::TColor color) override;

 private:
  // A text cut into its characters, each with its whole-pixel advance.
  struct TextLayout {
    std::vector<std::pair<QString, int>> characters;
    int width = 0;
  };
  // The font last asked for, with its metrics and the layouts of the texts drawn in it:
  // ToQFont costs a few metric look-ups and a layout a few conversions, and the chart
  // asks for the same font and the same labels on every GO.
  struct CachedFont {
    FontSpec wanted;
    QFont font;
    QFontMetrics metrics;
    std::vector<std::pair<std::string, TextLayout>> layouts;
  };

  CachedFont& FontFor(const FontSpec& wanted);
  const TextLayout& LayoutOf(CachedFont& font, const std::string& text);

  QImage image_;
  std::optional<CachedFont> font_;
};

// The raster as a QImage: a QImageRaster's own image, any other raster's pixels copied.
QImage ToQImage(const Raster& raster);

}  // namespace platform::qt
