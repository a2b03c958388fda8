#pragma once
// TCanvas: the drawing surface of a bitmap. It keeps the drawing state (pen, brush,
// font, current position) between calls and turns every operation into the pixel
// spans the original platform's graphics interface would paint, filling them into a
// Raster. No toolkit pen strokes are used, so the pixels do not depend on the toolkit.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/raster.h"
#include "canvas/surface.h"

namespace canvas {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

class TCanvas : public canvas::Surface {
 public:
  // The system window-text colour (clWindowText): every font starts in it.
  static constexpr canvas::TColor kWindowTextColor = canvas::clBlack;
  // A new canvas carries the window font: face "ＭＳ Ｐゴシック", character height 19.
  static constexpr const char* kDefaultFontFace = "ＭＳ Ｐゴシック";
  static constexpr int kDefaultFontHeight = -19;

  // The raster must outlive the canvas.
  explicit TCanvas(Raster& raster);

  // Called after every drawing operation (LineTo, Rectangle, TextOut), so that the
  // control showing the bitmap can repaint.
  std::function<void()> OnChange;

  void SetPenColor(canvas::TColor color) override;
  // Widths below 1 draw as 1, as a zero-width pen does on the original platform.
  void SetPenWidth(int width) override;
  void SetBrushColor(canvas::TColor color) override;
  void SetFontHeight(int height) override;
  void SetFontName(const std::string& face) override;

  void MoveTo(int x, int y) override;
  // 1-pixel pen: the pixels from the current position up to, not including, (x, y).
  // Wider pen: a disc of the pen's diameter swept from the current position to (x, y),
  // both ends included (round ends).
  void LineTo(int x, int y) override;
  // Corners are put in order; an empty rectangle (x1 = x2 or y1 = y2) paints nothing.
  // The pen is centred on the outline through columns left and right - 1 and rows
  // top and bottom - 1, a pen of width w covering [c - w/2, c - w/2 + w) around each
  // of them, its corners round joins (the pen's disc, so from a width of 3 the outer
  // corner pixels stay empty); the brush fills what lies inside the pen.
  void Rectangle(int x1, int y1, int x2, int y2) override;
  // An opaque box of the brush colour over the text's advance width and cell height,
  // then the glyphs in the font colour.
  void TextOut(int x, int y, const std::string& s) override;
  int TextWidth(const std::string& s) override;

  canvas::TColor PenColor() const { return pen_color_; }
  int PenWidth() const { return pen_width_; }
  canvas::TColor BrushColor() const { return brush_color_; }
  const FontSpec& Font() const { return font_; }
  canvas::TColor FontColor() const { return font_color_; }
  Point PenPos() const { return pen_pos_; }

 private:
  void ThinLine(Point from, Point to);
  void WideLine(Point from, Point to);
  void Changed();

  Raster& raster_;
  canvas::TColor pen_color_ = canvas::clBlack;
  int pen_width_ = 1;
  // The columns [first, last] of each row of the pen's disc, from its top row: worked
  // out once a width, not once a rectangle or a point of a line.
  std::vector<std::pair<int, int>> pen_rows_;
  canvas::TColor brush_color_ = canvas::clWhite;
  FontSpec font_{kDefaultFontFace, kDefaultFontHeight};
  canvas::TColor font_color_ = kWindowTextColor;
  Point pen_pos_;
};

}  // namespace canvas
