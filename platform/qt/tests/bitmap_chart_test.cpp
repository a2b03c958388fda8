// The worked example drawn through the whole stack, chart on TCanvas on the Qt bitmap:
// every pixel outside the two label boxes against a picture built from the example's
// own figures, so that a drawing off by one pixel anywhere fails.

#include <gtest/gtest.h>

#include <vector>

#include "binomial/binomial.h"
#include "canvas/color.h"
#include "chart/bar_chart.h"
#include "platform/bitmap.h"
#include "test_support/extended_values.h"

namespace {

using canvas::clBlack;
using canvas::clWhite;

constexpr canvas::TColor kGrey = 0x969696;

struct Box {
  int left, top, right, bottom;  // half-open
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class Picture {
 public:
  Picture(int width, int height) : width_(width), pixels_(static_cast<std::size_t>(width * height), clWhite) {}
  void Fill(Box box, canvas::TColor color) {
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) pixels_[static_cast<std::size_t>(y * width_ + x)] = color;
  }
  canvas::TColor At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

 private:
  int width_;
  std::vector<canvas::TColor> pixels_;
};

TEST(ChartOnTheQtBitmap, WorkedExampleHasExactlyTheseGeometricPixels) {
  platform::TBitmap bitmap(1000, 700);
  chart::ClearChart(bitmap.Canvas(), 1000, 700);
  chart::DrawBarChart(bitmap.Canvas(), 1000, 700, 5, binomial::BinomialTable(5, 0.5_x));

  Picture expected(1000, 700);
  // Axis (50, 630) to (950, 630), pen 3 with round ends: the middle row one pixel longer each way.
  expected.Fill({50, 629, 951, 630}, clBlack);
  expected.Fill({49, 630, 952, 631}, clBlack);
  expected.Fill({50, 631, 951, 632}, clBlack);
  // Bars with a 2-pixel outline, the ring of [x1 - 1, x2) x [y1 - 1, y2), filled inside it.
  const Box bars[] = {{75, 574, 175, 630}, {225, 350, 325, 630}, {375, 70, 475, 630},
                      {525, 70, 625, 630}, {675, 350, 775, 630}, {825, 574, 925, 630}};
  for (const Box& bar : bars) {
    expected.Fill({bar.left - 1, bar.top - 1, bar.right, bar.bottom}, clBlack);
    expected.Fill({bar.left + 1, bar.top + 1, bar.right - 2, bar.bottom - 2}, kGrey);
  }

  // The labels' cells start 14 pixels under the axis: "0" at x = 50, "5" ending at x = 950.
  // Their glyphs are the font's; the cells are left out of the comparison and checked apart.
  const int cell = 35;  // font height 35 is the cell height
  const Box zero_label{50, 644, 50 + cell, 644 + cell};
  const Box n_label{950 - cell, 644, 950, 644 + cell};
  int differences = 0;
  for (int y = 0; y < 700; ++y) {
    for (int x = 0; x < 1000; ++x) {
      if (zero_label.Contains(x, y) || n_label.Contains(x, y)) continue;
      if (bitmap.Pixels().Pixel(x, y) != expected.At(x, y) && ++differences <= 10) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << bitmap.Pixels().Pixel(x, y)
                      << ", expected " << expected.At(x, y);
      }
    }
  }
  EXPECT_EQ(differences, 0);

  // Each label shows dark glyph pixels inside its cell and nothing grey.
  for (const Box& label : {zero_label, n_label}) {
    int dark = 0;
    for (int y = label.top; y < label.bottom; ++y)
      for (int x = label.left; x < label.right; ++x) {
        const canvas::TColor pixel = bitmap.Pixels().Pixel(x, y);
        EXPECT_NE(pixel, kGrey);
        dark += pixel == clBlack;
      }
    EXPECT_GT(dark, 10);
  }
}

}  // namespace
