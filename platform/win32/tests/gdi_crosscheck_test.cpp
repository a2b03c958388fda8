// TCanvas against the real GDI: each shape is drawn once with the GDI calls the canvas
// stands for (MoveToEx, LineTo, Rectangle, opaque ExtTextOutW) into one DIB and once
// with TCanvas into another, and the two are compared pixel for pixel. GDI here is
// whichever implementation the test runs on, written by nobody on this project.
//
// The shapes the bar chart draws must come out the same. Other shapes print their
// differences; those marked known_difference are shown but do not fail the test.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_raster.h"
#include "test_support/row_name.h"

namespace {

using platform::TCanvas;
using platform::win32::DibRaster;
using platform::win32::Utf16;

constexpr int kSceneWidth = 96;
constexpr int kSceneHeight = 72;

constexpr canvas::TColor kBarGrey = 0x969696;
constexpr canvas::TColor kRed = 0x0000C0;  // $00BBGGRR: a wrong byte order shows
constexpr canvas::TColor kGreen = 0x30A010;
constexpr const char* kChartFace = "ＭＳ ゴシック";
constexpr const char* kWindowFace = "ＭＳ Ｐゴシック";

enum class Kind { kRectangle, kLine, kText };

struct Shape {
  const char* name;
  Kind kind;
  int pen_width;
  canvas::TColor pen;
  canvas::TColor brush;
  int x1, y1, x2, y2;  // rectangle corners, line ends, or the text's top-left in x1, y1
  const char* text;
  const char* face;
  int font_height;
  bool chart_shape;       // drawn by the bar chart: must match
  bool known_difference;  // differs, and is not worth following (reason beside the row)
};

Shape Rect(const char* name, int w, canvas::TColor pen, canvas::TColor brush, int x1, int y1, int x2, int y2) {
  return {name, Kind::kRectangle, w, pen, brush, x1, y1, x2, y2, "", "", 0, false, false};
}
Shape Line(const char* name, int w, int x1, int y1, int x2, int y2) {
  return {name, Kind::kLine, w, kRed, kGreen, x1, y1, x2, y2, "", "", 0, false, false};
}
Shape Text(const char* name, int x, int y, const char* text, const char* face, int height, canvas::TColor brush) {
  return {name, Kind::kText, 1, canvas::clBlack, brush, x, y, 0, 0, text, face, height, false, false};
}
Shape Chart(Shape shape) {
  shape.chart_shape = true;
  return shape;
}
Shape Known(Shape shape) {
  shape.known_difference = true;
  return shape;
}

std::vector<Shape> Shapes() {
  using canvas::clBlack;
  using canvas::clWhite;
  return {
      // A bar: 2-pixel black pen, grey fill.
      Chart(Rect("bar", 2, clBlack, kBarGrey, 20, 10, 40, 50)),
      // Bars one, two and three pixels wide, as many trials give.
      Chart(Rect("bar_1_wide", 2, clBlack, kBarGrey, 20, 10, 21, 50)),
      Chart(Rect("bar_2_wide", 2, clBlack, kBarGrey, 20, 10, 22, 50)),
      Chart(Rect("bar_3_wide", 2, clBlack, kBarGrey, 20, 10, 23, 50)),
      // A bar one pixel tall: a very small probability rounds to just above the axis.
      Chart(Rect("bar_1_tall", 2, clBlack, kBarGrey, 20, 49, 40, 50)),
      // A bar of zero height: a probability that rounds to nothing.
      Chart(Rect("bar_zero_height", 2, clBlack, kBarGrey, 20, 50, 40, 50)),
      // Clearing the chart: white pen and brush over the whole bitmap.
      Chart(Rect("clear", 1, clWhite, clWhite, 0, 0, kSceneWidth, kSceneHeight)),
      // The axis: a 3-pixel black line to the right.
      Chart(Line("axis", 3, 5, 60, 90, 60)),
      // The labels: opaque white cells in the chart's face, at a small and a large size.
      Chart(Text("label_0", 5, 30, "0", kChartFace, 14, clWhite)),
      Chart(Text("label_16378", 5, 30, "16378", kChartFace, 14, clWhite)),
      Chart(Text("label_0_large", 5, 8, "0", kChartFace, 35, clWhite)),
      Chart(Text("label_16378_large", 5, 8, "16378", kChartFace, 35, clWhite)),

      // Rectangles with pens of 1 to 5 pixels: the corners of the wider ones are round joins.
      Rect("rectangle_pen_1", 1, kRed, kGreen, 20, 10, 40, 50),
      Rect("rectangle_pen_2", 2, kRed, kGreen, 20, 10, 40, 50),
      Rect("rectangle_pen_3", 3, kRed, kGreen, 20, 10, 40, 50),
      Rect("rectangle_pen_4", 4, kRed, kGreen, 20, 10, 40, 50),
      Rect("rectangle_pen_5", 5, kRed, kGreen, 20, 10, 40, 50),
      // Pens of 6 pixels and more: GDI rounds its pen a little more than the canvas's disc
      // does; the program draws no such pen.
      Known(Rect("rectangle_pen_6", 6, kRed, kGreen, 20, 10, 40, 50)),
      // Corners given right-to-left and bottom-to-top.
      Rect("rectangle_swapped_corners", 3, kRed, kGreen, 40, 50, 20, 10),
      // Zero width and zero height.
      Rect("rectangle_zero_width", 1, kRed, kGreen, 20, 10, 20, 50),
      Rect("rectangle_zero_height", 3, kRed, kGreen, 20, 10, 40, 10),
      // Smaller than its pen: the outline covers it all.
      Rect("rectangle_inside_its_pen", 5, kRed, kGreen, 20, 10, 22, 12),
      // Partly outside: over the top-left corner, and over the bottom-right one.
      Rect("rectangle_over_top_left", 2, kRed, kGreen, -10, -10, 20, 20),
      Rect("rectangle_over_bottom_right", 3, kRed, kGreen, 80, 60, 120, 90),
      // Far outside on three sides: only the left edge and the fill show.
      Rect("rectangle_far_outside", 3, kRed, kGreen, 30, -100000, 100000, 100000),
      // Entirely outside.
      Rect("rectangle_outside", 2, kRed, kGreen, 200, 10, 240, 50),

      // 1-pixel lines: the end point is left out.
      Line("line_1_horizontal", 1, 10, 20, 80, 20),
      Line("line_1_horizontal_leftwards", 1, 80, 20, 10, 20),
      Line("line_1_vertical", 1, 30, 5, 30, 65),
      Line("line_1_steep", 1, 10, 5, 31, 66),
      Line("line_1_45_degrees", 1, 10, 60, 60, 10),
      Line("line_1_zero_length", 1, 30, 30, 30, 30),
      Line("line_1_from_outside", 1, -50, 30, 50, 40),
      // Lines through points exactly halfway between two pixels, one row per octant.
      Line("line_1_halfway_right_down", 1, 48, 36, 88, 56),
      Line("line_1_halfway_left_down", 1, 48, 36, 8, 56),
      Line("line_1_halfway_right_up", 1, 48, 36, 88, 16),
      Line("line_1_halfway_left_up", 1, 48, 36, 8, 16),
      Line("line_1_halfway_down_right", 1, 48, 36, 58, 56),
      Line("line_1_halfway_down_left", 1, 48, 36, 38, 56),
      Line("line_1_halfway_up_right", 1, 48, 36, 58, 16),
      Line("line_1_halfway_up_left", 1, 48, 36, 38, 16),
      // 3-pixel lines: round ends.
      Line("line_3_vertical", 3, 30, 5, 30, 65),
      Line("line_3_leftwards", 3, 80, 20, 10, 20),
      Line("line_3_zero_length", 3, 30, 30, 30, 30),
      Line("line_3_far_outside", 3, -100000, 30, 100000, 30),
      // Slanted wide lines: GDI fills the outline of the pen's path, the canvas sweeps its
      // disc along the pixels of the thin line; the program draws none.
      Known(Line("line_3_diagonal", 3, 10, 10, 70, 40)),
      Known(Line("line_3_steep", 3, 10, 5, 31, 66)),

      // Opaque text on a coloured brush: the window face, a negative (character) height,
      // and the default height.
      Text("text_window_face", 4, 10, "GO Exit", kWindowFace, -19, kGreen),
      Text("text_japanese", 4, 10, "は整数ではありません", kChartFace, 16, kGreen),
      Text("text_default_height", 4, 10, "N = 5", kChartFace, 0, kGreen),
  };
}

// GDI objects made for one call and freed after it.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
  ~Selected() {
    SelectObject(dc_, previous_);
    DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ previous_;
};

void DrawWithGdi(HDC dc, const Shape& shape) {
  // A pen wider than 1 made by CreatePen is a geometric pen with round ends.
  const Selected pen(dc, CreatePen(PS_SOLID, shape.pen_width, shape.pen));
  const Selected brush(dc, CreateSolidBrush(shape.brush));
  switch (shape.kind) {
    case Kind::kRectangle: Rectangle(dc, shape.x1, shape.y1, shape.x2, shape.y2); break;
    case Kind::kLine:
      MoveToEx(dc, shape.x1, shape.y1, nullptr);
      LineTo(dc, shape.x2, shape.y2);
      break;
    case Kind::kText: {
      const Selected font(dc, CreateFontW(shape.font_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                          DEFAULT_PITCH | FF_DONTCARE, Utf16(shape.face).c_str()));
      const std::wstring text = Utf16(shape.text);
      SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
      SetTextColor(dc, canvas::clBlack);
      // The cells are painted in the brush colour, as a solid brush makes them.
      SetBkMode(dc, OPAQUE);
      SetBkColor(dc, shape.brush);
      ExtTextOutW(dc, shape.x1, shape.y1, ETO_OPAQUE, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
      break;
    }
  }
  GdiFlush();
}

void DrawWithCanvas(DibRaster& raster, const Shape& shape) {
  TCanvas canvas(raster);
  canvas.SetPenWidth(shape.pen_width);
  canvas.SetPenColor(shape.pen);
  canvas.SetBrushColor(shape.brush);
  switch (shape.kind) {
    case Kind::kRectangle: canvas.Rectangle(shape.x1, shape.y1, shape.x2, shape.y2); break;
    case Kind::kLine:
      canvas.MoveTo(shape.x1, shape.y1);
      canvas.LineTo(shape.x2, shape.y2);
      break;
    case Kind::kText:
      canvas.SetFontName(shape.face);
      canvas.SetFontHeight(shape.font_height);
      canvas.TextOut(shape.x1, shape.y1, shape.text);
      break;
  }
}

struct Difference {
  int count = 0;
  std::string first_few;  // "(x, y) gdi RRGGBB canvas RRGGBB" for the first pixels
};

Difference Compare(const DibRaster& gdi, const DibRaster& canvas) {
  constexpr int kShown = 6;
  Difference difference;
  std::ostringstream shown;
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      const canvas::TColor expected = gdi.Pixel(x, y);
      const canvas::TColor actual = canvas.Pixel(x, y);
      if (expected == actual) continue;
      if (difference.count++ < kShown) {
        char line[64];
        std::snprintf(line, sizeof line, " (%d, %d) gdi %06X canvas %06X", x, y, expected, actual);
        shown << line;
      }
    }
  }
  difference.first_few = shown.str();
  return difference;
}

bool PaintsSomething(const DibRaster& raster) {
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      if (raster.Pixel(x, y) != canvas::clWhite) return true;
    }
  }
  return false;
}

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class GdiCrossCheck : public testing::TestWithParam<Shape> {};

TEST_P(GdiCrossCheck, CanvasPaintsTheSamePixelsAsGdi) {
  const Shape& shape = GetParam();
  DibRaster gdi(kSceneWidth, kSceneHeight);
  DibRaster canvas(kSceneWidth, kSceneHeight);
  DrawWithGdi(gdi.Dc(), shape);
  DrawWithCanvas(canvas, shape);

  const Difference difference = Compare(gdi, canvas);
  const std::string report =
      std::string(shape.name) + ": " + std::to_string(difference.count) + " pixels differ;" + difference.first_few;
  // The chart's own shapes must match, whatever their row says.
  if (shape.known_difference && !shape.chart_shape) {
    std::printf("known difference %s\n", report.c_str());
  } else {
    EXPECT_EQ(difference.count, 0) << report;
  }
  // Text and the axis always paint: two blank sides would mean the GDI calls failed.
  if (shape.kind == Kind::kText || (shape.chart_shape && shape.kind == Kind::kLine)) {
    EXPECT_TRUE(PaintsSomething(gdi)) << shape.name << ": GDI painted nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GdiCrossCheck, testing::ValuesIn(Shapes()), test_support::RowName);

}  // namespace
