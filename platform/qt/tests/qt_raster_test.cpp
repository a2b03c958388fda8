/*
 * These tests check the Qt drawing surface, its conversion of other rasters to a QImage, and the
 * mapping of font descriptions to Qt fonts. Colours are $00BBGGRR numbers on the raster side and
 * red-first in the QImage, so several tests read the same pixel both ways. The drawing tests paint
 * on a small raster and then look for the pixels that differ from a known background. The font
 * tests compare with what Qt measures for the resolved font, so the expected Japanese families and
 * DejaVu Sans must be installed.
 */
#include "platform/qt/qt_raster.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

#include "canvas/color.h"
#include "canvas/testing/distinct_pixels.h"
#include "canvas/testing/memory_raster.h"
#include "platform/qt/qt_font.h"

namespace {

using platform::FontSpec;
using platform::qt::QImageRaster;

using canvas::clBlack;
using canvas::clWhite;

// The lowest byte is red, so this is pure red; read as red-first it would be blue.
constexpr canvas::TColor kRed = 0x0000FF;

// The smallest rectangle around every pixel that is not background.
QRect InkBounds(const QImageRaster& raster, canvas::TColor background) {
  // A default QRect is null, and uniting it with a 1x1 square gives just that square. A raster
  // without ink therefore returns a null rectangle, which the tests check with isNull().
  QRect bounds;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      if (raster.Pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

TEST(QImageRaster, StartsWhiteInTheDisplaysFormat) {
  QImageRaster raster(7, 5);
  EXPECT_EQ(raster.Width(), 7);
  EXPECT_EQ(raster.Height(), 5);
  EXPECT_EQ(raster.Image().format(), QImage::Format_RGB32);
  EXPECT_TRUE(InkBounds(raster, clWhite).isNull());
}

TEST(QImageRaster, FillsExactlyTheHalfOpenRectangle) {
  QImageRaster raster(10, 10);
  raster.FillRect(2, 3, 5, 7, kRed);
  // QRect built from two points includes both corners. The fill covers x from 2 up to but not
  // including 5 and y from 3 up to 7, so the last painted pixel is (4, 6).
  EXPECT_EQ(InkBounds(raster, clWhite), QRect(QPoint(2, 3), QPoint(4, 6)));
  // The bounds alone would also fit a mere outline or a fill with holes, so each pixel inside is
  // checked as well.
  for (int y = 3; y < 7; ++y) {
    for (int x = 2; x < 5; ++x) EXPECT_EQ(raster.Pixel(x, y), kRed) << x << "," << y;
  }
}

TEST(QImageRaster, ClipsToTheRasterAndIgnoresEmptyRectangles) {
  QImageRaster raster(6, 4);
  raster.FillRect(3, 2, 3, 9, kRed);     // no width
  raster.FillRect(5, 2, 1, 3, kRed);     // right before left
  raster.FillRect(-5, -5, 0, 10, kRed);  // entirely left of the raster
  EXPECT_TRUE(InkBounds(raster, clWhite).isNull());
  raster.FillRect(-3, 1, 100, 2, clBlack);
  // Clipping cuts x from -3..100 to 0..6, and rows 1..2 are one row high, which leaves a 6x1 strip
  // at (0, 1).
  EXPECT_EQ(InkBounds(raster, clWhite), QRect(0, 1, 6, 1));
}

// The first colour has three different bytes, so a swap of red and blue shows. Pixel() undoes the
// conversion, and a swap made in both directions would cancel out there; the check on the QImage
// itself catches that.
TEST(QImageRaster, ColoursKeepTheirRedGreenBlueOrder) {
  QImageRaster raster(3, 1);
  raster.FillRect(0, 0, 1, 1, 0x00123456);  // $00BBGGRR: red 0x56, green 0x34, blue 0x12
  raster.FillRect(1, 0, 2, 1, 0x00969696);
  EXPECT_EQ(raster.Pixel(0, 0), 0x00123456u);
  EXPECT_EQ(raster.Image().pixel(0, 0), qRgb(0x56, 0x34, 0x12));
  EXPECT_EQ(raster.Pixel(1, 0), 0x00969696u);
}

TEST(QImageRaster, ReadRowGivesEveryRowAsPixelDoes) {
  for (const canvas::testing::RasterSize size : canvas::testing::kRasterSizes) {
    SCOPED_TRACE(size.name);
    QImageRaster raster(size.width, size.height);
    canvas::testing::PaintDistinctColors(raster);
    EXPECT_EQ(canvas::testing::RowsRead(raster), canvas::testing::DistinctRows(size.width, size.height));
    EXPECT_EQ(canvas::testing::RowsByPixel(raster), canvas::testing::DistinctRows(size.width, size.height));
  }
}

TEST(ToQImage, CopiesAnotherRastersPixelsRowByRow) {
  for (const canvas::testing::RasterSize size : canvas::testing::kRasterSizes) {
    SCOPED_TRACE(size.name);
    canvas::testing::MemoryRaster raster(size.width, size.height, clWhite);
    canvas::testing::PaintDistinctColors(raster);
    const QImage image = platform::qt::ToQImage(raster);
    ASSERT_EQ(image.size(), QSize(size.width, size.height));
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        // The low byte goes first into qRgb because it is the red one. For 0x00123456 the call
        // would be qRgb(0x56, 0x34, 0x12).
        const canvas::TColor color = canvas::testing::DistinctColor(x, y);  // $00BBGGRR
        EXPECT_EQ(image.pixel(x, y), qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF)) << x << "," << y;
      }
    }
  }
}

TEST(QtFont, JapaneseFaceNamesResolveToTheIpaFaces) {
  platform::qt::InstallFontSubstitutions();
  // QFontInfo reports the font Qt really matched, while QFont::family() would only repeat the
  // requested name.
  EXPECT_EQ(QFontInfo(platform::qt::ToQFont({"ＭＳ ゴシック", -19})).family(), "IPAGothic");
  EXPECT_EQ(QFontInfo(platform::qt::ToQFont({"ＭＳ Ｐゴシック", -19})).family(), "IPAPGothic");
}

// A height of -13 asks for a font of 13 pixels. The second check makes sure that the matched font
// has that size too, not just the request.
TEST(QtFont, NegativeHeightIsTheCharacterHeight) {
  for (const int height : {8, 13, 19, 40}) {
    SCOPED_TRACE(height);
    const QFont font = platform::qt::ToQFont({"ＭＳ ゴシック", -height});
    EXPECT_EQ(font.pixelSize(), height);
    EXPECT_EQ(QFontInfo(font).pixelSize(), height);
  }
}

TEST(QtFont, ZeroHeightIsTheDefaultSize) {
  const QFont font = platform::qt::ToQFont({"ＭＳ ゴシック", 0});
  // A QFont holds its size either in points or in pixels and returns -1 for the other. Comparing
  // both covers whichever unit the default font uses.
  EXPECT_EQ(font.pointSizeF(), QFont().pointSizeF());
  EXPECT_EQ(font.pixelSize(), QFont().pixelSize());
}

TEST(QImageRaster, PositiveHeightIsTheCellHeight) {
  QImageRaster raster(1, 1);
  // Sizes where a whole pixel size gives exactly this cell (ascent + descent).
  for (const int height : {10, 20, 21, 26, 27, 43, 54}) {
    SCOPED_TRACE(height);
    EXPECT_EQ(raster.CellHeight({"ＭＳ ゴシック", height}), height);
  }
  // Ascent and descent are whole pixels each, so some cells fall between two sizes;
  // then the font is the largest whose cell is not taller.
  for (int height = 6; height <= 80; ++height) {
    SCOPED_TRACE(height);
    const QFont font = platform::qt::ToQFont({"ＭＳ ゴシック", height});
    // The copy keeps the face and all other settings, so only the size differs. If its cell also
    // fitted into the height, the chosen font would not have been the largest possible.
    QFont one_larger = font;
    one_larger.setPixelSize(font.pixelSize() + 1);
    const QFontMetrics metrics(one_larger);
    EXPECT_GT(metrics.ascent() + metrics.descent(), height);
    const int cell = raster.CellHeight({"ＭＳ ゴシック", height});
    EXPECT_LE(cell, height);
    // The cell may miss the requested height by one pixel at most: for 30 it has to be 29 or 30.
    EXPECT_GE(cell, height - 1);
  }
}

TEST(QImageRaster, CellOfACharacterHeightIsAscentPlusDescent) {
  QImageRaster raster(1, 1);
  const QFontMetrics metrics(platform::qt::ToQFont({"ＭＳ Ｐゴシック", -19}));
  EXPECT_EQ(raster.CellHeight({"ＭＳ Ｐゴシック", -19}), metrics.ascent() + metrics.descent());
  // This keeps the two meanings of height apart: with -19 the characters are 19 pixels high, and
  // the cell around them is taller.
  EXPECT_GT(raster.CellHeight({"ＭＳ Ｐゴシック", -19}), 19);
}

// Widths must add up for any split of a text. Kerning would make "AV" narrower than its letters,
// and rounding only the total would break the sum: two advances of 1.4 give 3 when rounded
// together but 2 when rounded one by one.
TEST(QImageRaster, TextWidthIsTheSumOfWholePixelAdvances) {
  QImageRaster raster(1, 1);
  // DejaVu Sans kerns "AV" and has fractional advances: neither may show.
  for (const FontSpec& font : {FontSpec{"DejaVu Sans", -40}, FontSpec{"ＭＳ ゴシック", 27}}) {
    SCOPED_TRACE(font.face);
    EXPECT_EQ(raster.TextWidth(font, "AV"), raster.TextWidth(font, "A") + raster.TextWidth(font, "V"));
    EXPECT_EQ(raster.TextWidth(font, "To"), raster.TextWidth(font, "T") + raster.TextWidth(font, "o"));
    EXPECT_EQ(raster.TextWidth(font, "16378"), raster.TextWidth(font, "1") + raster.TextWidth(font, "6378"));
    EXPECT_EQ(raster.TextWidth(font, ""), 0);
  }
  // The fixed-pitch face: every digit as wide as any other.
  EXPECT_EQ(raster.TextWidth({"ＭＳ ゴシック", 27}, "-10"), 3 * raster.TextWidth({"ＭＳ ゴシック", 27}, "0"));
}

TEST(QImageRaster, DrawsGlyphsInsideTheCellFromItsTopLeft) {
  const FontSpec font{"ＭＳ ゴシック", 27};
  QImageRaster raster(200, 100);
  // A red ground makes every touched pixel count as ink, including the blended edges of smoothed
  // glyphs.
  raster.FillRect(0, 0, 200, 100, kRed);
  raster.DrawText(30, 40, font, "10", clBlack);
  const QRect ink = InkBounds(raster, kRed);
  ASSERT_FALSE(ink.isNull());
  const QRect cell(30, 40, raster.TextWidth(font, "10"), raster.CellHeight(font));
  EXPECT_TRUE(cell.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  // Digits stand on the baseline and reach well up into the cell.
  EXPECT_LT(ink.top(), 40 + raster.CellHeight(font) / 3);
  // Glyphs only: the background between and around them is left as it was.
  EXPECT_EQ(raster.Pixel(30, 40), kRed);
  // QRect's right() and bottom() are the last column and row inside the cell, so this pixel still
  // belongs to it.
  EXPECT_EQ(raster.Pixel(cell.right(), cell.bottom()), kRed);
}

// Comparing whole images covers both the position and the smoothing of the second glyph. A
// fractional start position inside "11" would show as different edge pixels.
TEST(QImageRaster, SecondCharacterStartsAtTheFirstOnesAdvance) {
  const FontSpec font{"ＭＳ ゴシック", 27};
  QImageRaster together(200, 60);
  together.DrawText(10, 10, font, "11", clBlack);
  QImageRaster apart(200, 60);
  apart.DrawText(10, 10, font, "1", clBlack);
  apart.DrawText(10 + apart.TextWidth(font, "1"), 10, font, "1", clBlack);
  EXPECT_EQ(together.Image(), apart.Image());
}

}  // namespace
