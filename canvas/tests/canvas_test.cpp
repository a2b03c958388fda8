#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "canvas/testing/memory_raster.h"
#include "test_support/row_name.h"

namespace {

using canvas::Point;
using canvas::TCanvas;
using canvas::testing::MemoryRaster;

constexpr int kWidth = 12;
constexpr int kHeight = 10;

// One character a colour, for pictures of the whole raster.
constexpr canvas::TColor kBackground = 0xC0C0C0;  // '.'
constexpr canvas::TColor kPen = 0x0000FF;         // '#'
constexpr canvas::TColor kBrush = 0x00FF00;       // 'o'
// 'w' white, 't' black (the text colour)

char Symbol(canvas::TColor color) {
  switch (color) {
    case kBackground: return '.';
    case kPen: return '#';
    case kBrush: return 'o';
    case canvas::clWhite: return 'w';
    case canvas::clBlack: return 't';
    default: return '?';
  }
}

// The raster as rows of symbols, one line a row.
std::string Picture(const MemoryRaster& raster) {
  std::string picture;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) picture += Symbol(raster.Pixel(x, y));
    picture += '\n';
  }
  return picture;
}

// The expected picture: the rows given, then background down to the bottom.
std::string Expected(const std::vector<std::string>& rows) {
  std::string picture;
  for (int y = 0; y < kHeight; ++y) {
    picture += static_cast<std::size_t>(y) < rows.size() ? rows[static_cast<std::size_t>(y)] : std::string(kWidth, '.');
    picture += '\n';
  }
  return picture;
}

// Pictures that more than one case must produce.
// Rectangle (2, 1, 7, 5) with a 1-pixel pen: outline through columns 2 and 6, rows 1 and 4.
const std::vector<std::string> kPen1Box = {"............",
                                           "..#####.....",
                                           "..#ooo#.....",
                                           "..#ooo#.....",
                                           "..#####....."};
// Rectangle (2, 2, 8, 7) with a 2-pixel pen: the ring of [1, 8) x [1, 7).
const std::vector<std::string> kPen2Box = {"............",
                                           ".#######....",
                                           ".#######....",
                                           ".##ooo##....",
                                           ".##ooo##....",
                                           ".#######....",
                                           ".#######...."};
// A 1-pixel line from x = 2 to x = 8 on row 3, the end point left out.
const std::vector<std::string> kPen1Row3 = {"............",
                                            "............",
                                            "............",
                                            "..######...."};
// A 3-pixel line between x = 3 and x = 8 on row 4, with round ends.
const std::vector<std::string> kPen3Row4 = {"............",
                                            "............",
                                            "............",
                                            "...######...",
                                            "..########..",
                                            "...######..."};

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() {
    canvas.SetPenColor(kPen);
    canvas.SetBrushColor(kBrush);
  }

  MemoryRaster raster{kWidth, kHeight, kBackground};
  TCanvas canvas{raster};
};

struct RectangleCase {
  const char* name;
  int pen_width;
  int x1, y1, x2, y2;
  std::vector<std::string> picture;
};

class RectangleTest : public CanvasTest, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleTest, PaintsExactlyThesePixels) {
  const RectangleCase& c = GetParam();
  canvas.SetPenWidth(c.pen_width);
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(Picture(raster), Expected(c.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleTest,
    ::testing::Values(
        RectangleCase{"Pen1", 1, 2, 1, 7, 5, kPen1Box},
        RectangleCase{"Pen1SwappedCorners", 1, 7, 5, 2, 1, kPen1Box},
        RectangleCase{"Pen1ZeroWidth", 1, 4, 1, 4, 5, {}},
        RectangleCase{"Pen1ZeroHeight", 1, 2, 3, 7, 3, {}},
        RectangleCase{"Pen1OnePixelWide", 1, 4, 1, 5, 5,
                      {"............",
                       "....#.......",
                       "....#.......",
                       "....#.......",
                       "....#......."}},
        RectangleCase{"Pen1TwoPixelsWide", 1, 4, 1, 6, 5,
                      {"............",
                       "....##......",
                       "....##......",
                       "....##......",
                       "....##......"}},
        RectangleCase{"Pen1ThreePixelsWide", 1, 4, 1, 7, 5,
                      {"............",
                       "....###.....",
                       "....#o#.....",
                       "....#o#.....",
                       "....###....."}},
        // The pen reaches one pixel out at left and top.
        RectangleCase{"Pen2", 2, 2, 2, 8, 7, kPen2Box},
        RectangleCase{"Pen2SwappedCorners", 2, 8, 2, 2, 7, kPen2Box},
        RectangleCase{"Pen2ZeroWidth", 2, 5, 2, 5, 7, {}},
        RectangleCase{"Pen2ZeroHeight", 2, 2, 4, 8, 4, {}},
        RectangleCase{"Pen2OnePixelWide", 2, 4, 2, 5, 6,
                      {"............",
                       "...##.......",
                       "...##.......",
                       "...##.......",
                       "...##.......",
                       "...##......."}},
        RectangleCase{"Pen2TwoPixelsWide", 2, 4, 2, 6, 6,
                      {"............",
                       "...###......",
                       "...###......",
                       "...###......",
                       "...###......",
                       "...###......"}},
        // Wider pens stay centred on the outline: width 3 covers one pixel either side.
        RectangleCase{"Pen3", 3, 3, 2, 9, 8,
                      // A pen of 3 joins its sides round: no outer corner pixel.
                      {"............",
                       "...######...",
                       "..########..",
                       "..########..",
                       "..###oo###..",
                       "..###oo###..",
                       "..########..",
                       "..########..",
                       "...######..."}},
        RectangleCase{"ClippedAtTheTopLeft", 1, -2, -2, 3, 3,
                      {"oo#.........",
                       "oo#.........",
                       "###........."}}),
    test_support::RowName);

// The pen's disc straight from its definition: in doubled coordinates q = 2 * offset + e
// (e = 1 for even widths, whose circle is centred on the pixel's top-left corner), the
// pixel at offset (dx, dy) belongs to it when q_x^2 + q_y^2 <= w^2 - 2; a pen 1 pixel
// wide is its one pixel.
bool InPenDisc(int width, int dx, int dy) {
  const int e = width % 2 == 0 ? 1 : 0;
  const int qx = 2 * dx + e;
  const int qy = 2 * dy + e;
  return qx * qx + qy * qy <= std::max(width * width - 2, 0);
}

// Rectangle (left, top, right, bottom) pixel by pixel: the pen's disc placed on every
// pixel of the outline through columns left and right - 1 and rows top and bottom - 1,
// over the brush on what lies inside the pen, [c - w/2 + w, c' - w/2) each way.
std::string ModelRectangle(int width, int left, int top, int right, int bottom) {
  std::string picture;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bool pen = false;
      for (int dy = -width; dy <= width && !pen; ++dy) {
        for (int dx = -width; dx <= width && !pen; ++dx) {
          const int cx = x - dx;
          const int cy = y - dy;
          const bool on_outline = ((cx == left || cx == right - 1) && cy >= top && cy < bottom) ||
                                  ((cy == top || cy == bottom - 1) && cx >= left && cx < right);
          pen = on_outline && InPenDisc(width, dx, dy);
        }
      }
      const bool brush = x >= left - width / 2 + width && x < right - 1 - width / 2 && y >= top - width / 2 + width &&
                         y < bottom - 1 - width / 2;
      picture += pen ? '#' : brush ? 'o' : '.';
    }
    picture += '\n';
  }
  return picture;
}

// Every rectangle from 1 x 1 to 7 x 6 pixels, at the edge of the raster and inside it,
// for pens 1 to 5 pixels wide: those whose pen leaves nothing inside among them.
TEST(CanvasRectangle, IsThePenDiscSweptAlongTheOutlineOverTheBrush) {
  for (int width = 1; width <= 5; ++width) {
    for (const Point corner : {Point{-1, -1}, Point{0, 0}, Point{3, 2}, Point{8, 6}}) {
      for (int w = 1; w <= 7; ++w) {
        for (int h = 1; h <= 6; ++h) {
          SCOPED_TRACE(testing::Message()
                       << "pen " << width << ", (" << corner.x << ", " << corner.y << "), " << w << " x " << h);
          MemoryRaster raster(kWidth, kHeight, kBackground);
          TCanvas canvas(raster);
          canvas.SetPenColor(kPen);
          canvas.SetBrushColor(kBrush);
          canvas.SetPenWidth(width);
          canvas.Rectangle(corner.x, corner.y, corner.x + w, corner.y + h);
          ASSERT_EQ(Picture(raster), ModelRectangle(width, corner.x, corner.y, corner.x + w, corner.y + h));
        }
      }
    }
  }
}

struct LineCase {
  const char* name;
  int pen_width;
  Point from;
  Point to;
  std::vector<std::string> picture;
};

class LineTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, PaintsExactlyThesePixelsAndEndsAtTheEndPoint) {
  const LineCase& c = GetParam();
  canvas.SetPenWidth(c.pen_width);
  canvas.MoveTo(c.from.x, c.from.y);
  canvas.LineTo(c.to.x, c.to.y);
  EXPECT_EQ(Picture(raster), Expected(c.picture));
  EXPECT_EQ(canvas.PenPos(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineTest,
    ::testing::Values(
        // A 1-pixel pen leaves out the end point.
        LineCase{"Pen1Rightwards", 1, {2, 3}, {8, 3}, kPen1Row3},
        LineCase{"Pen1Leftwards", 1, {8, 3}, {2, 3},
                 {"............",
                  "............",
                  "............",
                  "...######..."}},
        LineCase{"Pen1Downwards", 1, {4, 1}, {4, 6},
                 {"............",
                  "....#.......",
                  "....#.......",
                  "....#.......",
                  "....#.......",
                  "....#......."}},
        LineCase{"Pen1Upwards", 1, {4, 6}, {4, 1},
                 {"............",
                  "............",
                  "....#.......",
                  "....#.......",
                  "....#.......",
                  "....#.......",
                  "....#......."}},
        LineCase{"Pen1Diagonal", 1, {1, 1}, {5, 5},
                 {"............",
                  ".#..........",
                  "..#.........",
                  "...#........",
                  "....#......."}},
        // y = 2 + (x - 1) / 4; the halfway pixels at x = 3 and x = 7 go down.
        LineCase{"Pen1Shallow", 1, {1, 2}, {9, 4},
                 // Points exactly halfway between two rows go to the upper one.
                 {"............",
                  "............",
                  ".###........",
                  "....####....",
                  "........#..."}},
        LineCase{"Pen1Steep", 1, {2, 1}, {4, 7},
                 {"............",
                  "..#.........",
                  "..#.........",
                  "...#........",
                  "...#........",
                  "...#........",
                  "....#......."}},
        LineCase{"Pen1ZeroLength", 1, {3, 3}, {3, 3}, {}},
        LineCase{"Pen0DrawsAsPen1", 0, {2, 3}, {8, 3}, kPen1Row3},
        // Wider pens sweep a disc of their width; both ends are drawn.
        LineCase{"Pen2", 2, {2, 3}, {6, 3},
                 {"............",
                  "............",
                  ".######.....",
                  ".######....."}},
        LineCase{"Pen3Rightwards", 3, {3, 4}, {8, 4}, kPen3Row4},
        LineCase{"Pen3Leftwards", 3, {8, 4}, {3, 4}, kPen3Row4},
        LineCase{"Pen3Vertical", 3, {5, 2}, {5, 7},
                 {"............",
                  ".....#......",
                  "....###.....",
                  "....###.....",
                  "....###.....",
                  "....###.....",
                  "....###.....",
                  "....###.....",
                  ".....#......"}},
        LineCase{"Pen3Diagonal", 3, {2, 2}, {5, 5},
                 {"............",
                  "..#.........",
                  ".###........",
                  "..###.......",
                  "...###......",
                  "....###.....",
                  ".....#......"}},
        LineCase{"Pen3ZeroLengthIsADot", 3, {4, 4}, {4, 4},
                 {"............",
                  "............",
                  "............",
                  "....#.......",
                  "...###......",
                  "....#......."}},
        LineCase{"Pen5", 5, {4, 5}, {7, 5},
                 {"............",
                  "............",
                  "............",
                  "...######...",
                  "..########..",
                  "..########..",
                  "..########..",
                  "...######..."}},
        LineCase{"Pen3AlongTheTopEdge", 3, {-3, 0}, {20, 0},
                 {"############",
                  "############"}},
        LineCase{"Pen1FarOutside", 1, {-2000000000, 5}, {2000000000, 5},
                 {"............",
                  "............",
                  "............",
                  "............",
                  "............",
                  "############"}}),
    test_support::RowName);

TEST(Canvas, StartsWithBlackPenWhiteBrushAndTheWindowFont) {
  MemoryRaster raster(kWidth, kHeight, kBackground);
  TCanvas canvas(raster);
  EXPECT_EQ(canvas.PenColor(), canvas::clBlack);
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.BrushColor(), canvas::clWhite);
  EXPECT_EQ(canvas.Font(), (canvas::FontSpec{"ＭＳ Ｐゴシック", -19}));
  EXPECT_EQ(canvas.FontColor(), canvas::clBlack);
  EXPECT_EQ(canvas.PenPos(), (Point{0, 0}));

  canvas.Rectangle(1, 1, 5, 4);
  EXPECT_EQ(Picture(raster), Expected({"............",
                                       ".tttt.......",
                                       ".twwt.......",
                                       ".tttt......."}));
}

TEST_F(CanvasTest, TextIsOpaqueAndMovesThePenToItsEnd) {
  // The fake font: 3 pixels a character, a 6-pixel cell, glyphs inset by one pixel.
  canvas.SetBrushColor(canvas::clWhite);
  canvas.SetFontHeight(6);
  canvas.SetFontName("ＭＳ ゴシック");
  EXPECT_EQ(canvas.TextWidth("ab"), 6);

  canvas.TextOut(1, 2, "ab");
  EXPECT_EQ(canvas.PenPos(), (Point{7, 2}));
  canvas.LineTo(10, 2);  // continues from the end of the text

  EXPECT_EQ(Picture(raster), Expected({"............",
                                       "............",
                                       ".wwwwww###..",
                                       ".wtwwtw.....",
                                       ".wtwwtw.....",
                                       ".wtwwtw.....",
                                       ".wtwwtw.....",
                                       ".wwwwww....."}));
  EXPECT_EQ(raster.DrawnFonts(), (std::vector<canvas::FontSpec>{{"ＭＳ ゴシック", 6}}));
}

TEST_F(CanvasTest, StatePersistsBetweenOperations) {
  canvas.SetPenWidth(2);
  canvas.Rectangle(1, 1, 4, 5);
  canvas.Rectangle(6, 1, 10, 5);  // same pen and brush without setting them again
  canvas.MoveTo(1, 8);
  canvas.SetPenWidth(1);
  canvas.LineTo(5, 8);
  canvas.LineTo(9, 8);  // starts where the last line ended

  EXPECT_EQ(Picture(raster), Expected({"####.#####..",
                                       "####.#####..",
                                       "####.##o##..",
                                       "####.#####..",
                                       "####.#####..",
                                       "............",
                                       "............",
                                       "............",
                                       ".########..."}));
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.PenColor(), kPen);
  EXPECT_EQ(canvas.BrushColor(), kBrush);
}

TEST_F(CanvasTest, LaterDrawingPaintsOverEarlier) {
  canvas.Rectangle(1, 1, 6, 5);
  canvas.SetPenColor(canvas::clBlack);
  canvas.SetBrushColor(canvas::clWhite);
  canvas.Rectangle(3, 2, 8, 6);
  EXPECT_EQ(Picture(raster), Expected({"............",
                                       ".#####......",
                                       ".#ottttt....",
                                       ".#otwwwt....",
                                       ".##twwwt....",
                                       "...ttttt...."}));
}

TEST_F(CanvasTest, TellsItsOwnerAfterEveryDrawingOperation) {
  std::vector<std::string> changes;
  canvas.OnChange = [&] { changes.push_back(std::string(1, Symbol(raster.Pixel(2, 2)))); };

  canvas.SetPenWidth(1);
  canvas.SetPenColor(kPen);
  canvas.SetBrushColor(canvas::clWhite);
  canvas.SetFontHeight(6);
  canvas.SetFontName("x");
  canvas.MoveTo(2, 2);
  canvas.TextWidth("a");
  EXPECT_TRUE(changes.empty());

  canvas.LineTo(3, 2);         // the owner sees the pixel already drawn
  canvas.Rectangle(0, 0, 3, 3);
  canvas.TextOut(1, 1, "a");
  EXPECT_EQ(changes, (std::vector<std::string>{"#", "#", "t"}));
}

}  // namespace
