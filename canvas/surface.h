#pragma once
// The drawing surface the chart paints on: the operations of a GDI device context
// with its drawing state (pen, brush, font, current position) kept by the surface
// between calls. TCanvas is the real one; tests record the calls.

#include <string>

#include "canvas/color.h"

namespace canvas {

class Surface {
 public:
  virtual ~Surface() = default;

  // Solid pen; width in pixels.
  virtual void SetPenColor(TColor color) = 0;
  virtual void SetPenWidth(int width) = 0;
  // Solid brush.
  virtual void SetBrushColor(TColor color) = 0;
  // Positive: height of the character cell in pixels; negative: character (em) height;
  // 0: the font system's default size.
  virtual void SetFontHeight(int height) = 0;
  // Face name in UTF-8.
  virtual void SetFontName(const std::string& face) = 0;

  // Sets the current position.
  virtual void MoveTo(int x, int y) = 0;
  // Draws with the pen from the current position to (x, y), which becomes current.
  // With a 1-pixel pen the end point itself is not drawn.
  virtual void LineTo(int x, int y) = 0;
  // Outlines with the pen and fills the inside with the brush; the right and bottom
  // coordinates lie just outside the filled area.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // Draws s (UTF-8) with the top-left of its first character cell at (x, y), on an
  // opaque box of the brush colour; the current position moves to (x + width, y).
  virtual void TextOut(int x, int y, const std::string& s) = 0;
  // Advance width of s in the current font, in pixels.
  virtual int TextWidth(const std::string& s) = 0;
};

}  // namespace canvas
