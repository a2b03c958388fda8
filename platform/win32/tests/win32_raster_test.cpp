// The DIB raster read and written from both sides: what FillRect writes, GDI's own
// GetPixel reads back, and what GDI paints, Pixel() and ReadRow() read; fonts are
// checked against the meaning CreateFont gives a height.

#include "platform/win32/win32_raster.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "canvas/testing/distinct_pixels.h"
#include "canvas/testing/memory_raster.h"

namespace {

using platform::FontSpec;
using platform::win32::DibRaster;

constexpr int kRasterWidth = 40;
constexpr int kRasterHeight = 30;

// GetPixel's COLORREF as a colour, both $00BBGGRR.
canvas::TColor GdiPixel(const DibRaster& raster, int x, int y) {
  GdiFlush();
  return GetPixel(raster.Dc(), x, y);
}

TEST(DibRaster, StartsWhite) {
  const DibRaster raster(kRasterWidth, kRasterHeight);
  EXPECT_EQ(raster.Width(), kRasterWidth);
  EXPECT_EQ(raster.Height(), kRasterHeight);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kRasterWidth - 1, 0}, std::pair{0, kRasterHeight - 1},
                             std::pair{kRasterWidth - 1, kRasterHeight - 1}}) {
    EXPECT_EQ(raster.Pixel(x, y), canvas::clWhite) << x << ", " << y;
    EXPECT_EQ(GdiPixel(raster, x, y), canvas::clWhite) << x << ", " << y;
  }
}

TEST(DibRaster, FillRectWritesTheColourGdiReadsWithinTheClippedRectangle) {
  DibRaster raster(kRasterWidth, kRasterHeight);
  const canvas::TColor color = 0x123456;  // blue 12, green 34, red 56
  raster.FillRect(-5, 20, 3, 100, color);
  struct Probe {
    int x, y;
    canvas::TColor expected;
  };
  for (const Probe probe : {Probe{0, 20, color}, Probe{2, kRasterHeight - 1, color}, Probe{3, 20, canvas::clWhite},
                            Probe{0, 19, canvas::clWhite}}) {
    EXPECT_EQ(GdiPixel(raster, probe.x, probe.y), probe.expected) << probe.x << ", " << probe.y;
    EXPECT_EQ(raster.Pixel(probe.x, probe.y), probe.expected) << probe.x << ", " << probe.y;
  }
}

TEST(DibRaster, PixelReadsWhatGdiPainted) {
  DibRaster raster(kRasterWidth, kRasterHeight);
  // Red 0x12, green 0x34, blue 0x56 as GDI's RGB macro packs them.
  const COLORREF color = 0x00563412;
  SetPixel(raster.Dc(), 7, 9, color);
  EXPECT_EQ(raster.Pixel(7, 9), canvas::TColor{color});
  EXPECT_EQ(raster.Pixel(8, 9), canvas::clWhite);
}

TEST(DibRaster, ReadRowGivesEveryRowAsPixelDoesWithWhatGdiPainted) {
  for (const canvas::testing::RasterSize size : canvas::testing::kRasterSizes) {
    SCOPED_TRACE(size.name);
    DibRaster raster(size.width, size.height);
    canvas::testing::PaintDistinctColors(raster);
    // The last pixel white, then painted by GDI, as text is (a COLORREF is $00BBGGRR too).
    const int x = size.width - 1;
    const int y = size.height - 1;
    raster.FillRect(x, y, x + 1, y + 1, canvas::clWhite);
    SetPixel(raster.Dc(), x, y, canvas::testing::DistinctColor(x, y));
    EXPECT_EQ(canvas::testing::RowsRead(raster), canvas::testing::DistinctRows(size.width, size.height));
    EXPECT_EQ(canvas::testing::RowsByPixel(raster), canvas::testing::DistinctRows(size.width, size.height));
  }
}

// Another DIB's pixels in one go, GDI's own drawing on it not yet flushed included; any
// other raster row by row.
TEST(DibRaster, CopyFromTakesEveryPixelOfTheSource) {
  DibRaster dib(kRasterWidth, kRasterHeight);
  dib.FillRect(3, 4, 20, 9, 0x123456);
  SetPixel(dib.Dc(), 30, 25, 0x00563412);
  canvas::testing::MemoryRaster memory(kRasterWidth, kRasterHeight, canvas::clWhite);
  memory.FillRect(10, 10, 12, 30, 0x654321);
  for (const platform::Raster* source :
       {static_cast<const platform::Raster*>(&dib), static_cast<const platform::Raster*>(&memory)}) {
    DibRaster copy(kRasterWidth, kRasterHeight);
    copy.FillRect(0, 0, kRasterWidth, kRasterHeight, 0x00FF00);
    copy.CopyFrom(*source);
    for (int y = 0; y < kRasterHeight; ++y) {
      for (int x = 0; x < kRasterWidth; ++x) ASSERT_EQ(copy.Pixel(x, y), source->Pixel(x, y)) << x << ", " << y;
    }
  }
  EXPECT_EQ(dib.Pixel(30, 25), canvas::TColor{0x00563412});
  EXPECT_EQ(dib.Pixel(3, 4), canvas::TColor{0x123456});
}

TEST(DibRaster, FontHeightsMeanWhatCreateFontMakesOfThem) {
  DibRaster raster(kRasterWidth, kRasterHeight);
  // A positive height asks for the cell; ascent and descent are rounded apart, so the
  // cell may come out a pixel off.
  const int cell = raster.CellHeight({"ＭＳ ゴシック", 24});
  EXPECT_NEAR(cell, 24, 1);
  // A negative one for the character: the cell adds the internal leading on top.
  const int character_cell = raster.CellHeight({"ＭＳ ゴシック", -24});
  TEXTMETRICW metrics{};
  GetTextMetricsW(raster.Dc(), &metrics);
  EXPECT_EQ(character_cell - metrics.tmInternalLeading, 24);
  EXPECT_GT(character_cell, cell);
  // Zero leaves the size to the font system, which still gives some cell.
  EXPECT_GT(raster.CellHeight({"ＭＳ ゴシック", 0}), 0);
}

TEST(DibRaster, TextWidthIsTheSumOfTheCharactersAdvances) {
  DibRaster raster(kRasterWidth, kRasterHeight);
  const FontSpec font{"ＭＳ Ｐゴシック", -19};
  EXPECT_GT(raster.TextWidth(font, "1"), 0);
  EXPECT_EQ(raster.TextWidth(font, "16378"), raster.TextWidth(font, "1") + raster.TextWidth(font, "6") +
                                                 raster.TextWidth(font, "3") + raster.TextWidth(font, "7") +
                                                 raster.TextWidth(font, "8"));
  // Characters, not bytes: three bytes of UTF-8 each.
  EXPECT_EQ(raster.TextWidth(font, "整数"), raster.TextWidth(font, "整") + raster.TextWidth(font, "数"));
  EXPECT_EQ(raster.TextWidth(font, ""), 0);
}

TEST(DibRaster, DrawTextPaintsGlyphsOnlyAndOnlyInsideTheCell) {
  DibRaster raster(kRasterWidth, kRasterHeight);
  const FontSpec font{"ＭＳ ゴシック", 16};
  const int x = 6;
  const int y = 5;
  const int width = raster.TextWidth(font, "8");
  const int height = raster.CellHeight(font);
  raster.DrawText(x, y, font, "8", canvas::clBlack);
  int glyph = 0;
  int background = 0;
  for (int py = 0; py < kRasterHeight; ++py) {
    for (int px = 0; px < kRasterWidth; ++px) {
      const bool inside = px >= x && px < x + width && py >= y && py < y + height;
      const canvas::TColor pixel = raster.Pixel(px, py);
      if (!inside) {
        EXPECT_EQ(pixel, canvas::clWhite) << "outside the cell at " << px << ", " << py;
      } else if (pixel == canvas::clWhite) {
        ++background;
      } else {
        ++glyph;
      }
    }
  }
  // Transparent: the glyph does not fill its cell.
  EXPECT_GT(glyph, 0);
  EXPECT_GT(background, 0);
}

TEST(DibRaster, EmptyRasterHasNoPixelsButWorks) {
  DibRaster raster(0, 0);
  EXPECT_EQ(raster.Width(), 0);
  EXPECT_EQ(raster.Height(), 0);
  raster.FillRect(0, 0, 10, 10, canvas::clBlack);
  EXPECT_GT(raster.CellHeight({"ＭＳ ゴシック", 12}), 0);
}

}  // namespace
