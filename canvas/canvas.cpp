#include "canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace canvas {
namespace {

using Coord = std::int64_t;  // wide enough for any sum of two pixel coordinates

// Fills [left, right) x [top, bottom) after clamping to the raster, so that spans far
// outside it neither overflow int nor cost anything.
void Fill(Raster& raster, Coord left, Coord top, Coord right, Coord bottom, canvas::TColor color) {
  const auto clamp = [](Coord value, Coord limit) { return static_cast<int>(std::clamp<Coord>(value, 0, limit)); };
  const Coord width = raster.Width();
  const Coord height = raster.Height();
  const int l = clamp(left, width);
  const int r = clamp(right, width);
  const int t = clamp(top, height);
  const int b = clamp(bottom, height);
  if (l < r && t < b) raster.FillRect(l, t, r, b, color);
}

// floor(value / divisor) for divisor > 0.
Coord FloorDivide(Coord value, Coord divisor) {
  Coord quotient = value / divisor;
  if (value % divisor != 0 && value < 0) --quotient;
  return quotient;
}

// The nearest integer to factor * step / steps, a half going down: floor((2 * factor *
// step + steps - 1) / (2 * steps)), for 0 <= factor <= steps, |step| <= steps < 2^34. The
// product of two coordinate differences can pass 64 bits, and not every target has a
// wider integer, so the exact quotient is taken in two parts: factor * step =
// factor * (whole * steps + rest) with rest < steps, and the part with rest, which may
// still pass 64 bits, is divided bit by bit on a 128-bit pair only when it does.
Coord NearestMinor(Coord factor, Coord step, Coord steps) {
  // step = whole * steps + rest with 0 <= rest < steps; whole is -1, 0 or 1.
  const Coord whole = FloorDivide(step, steps);
  const Coord rest = step - whole * steps;
  // Now floor((2 * factor * rest + steps) / (2 * steps)) with everything non-negative.
  const auto a = static_cast<std::uint64_t>(factor);
  const auto b = static_cast<std::uint64_t>(rest);
  const auto divisor = 2 * static_cast<std::uint64_t>(steps);
  constexpr std::uint64_t kSmall = std::uint64_t{1} << 30;
  if (a < kSmall || b < kSmall) {
    // One factor below 2^30 and the other below 2^34: the product stays below 2^64.
    return factor * whole + static_cast<Coord>((2 * a * b + static_cast<std::uint64_t>(steps) - 1) / divisor);
  }
  // 2 * a * b + steps - 1 as high:low, from 32-bit halves.
  const std::uint64_t mask = 0xFFFFFFFFu;
  const std::uint64_t low_low = (a & mask) * (b & mask);
  const std::uint64_t middle = (a >> 32) * (b & mask) + (a & mask) * (b >> 32) + (low_low >> 32);
  std::uint64_t high = (a >> 32) * (b >> 32) + (middle >> 32);
  std::uint64_t low = (middle << 32) | (low_low & mask);
  high = (high << 1) | (low >> 63);
  low <<= 1;
  const std::uint64_t before = low;
  low += static_cast<std::uint64_t>(steps) - 1;
  if (low < before) ++high;
  // Long division, one bit at a time; the quotient fits 64 bits since a, b < 2^34.
  std::uint64_t remainder = 0;
  std::uint64_t quotient = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const std::uint64_t next = bit >= 64 ? (high >> (bit - 64)) & 1u : (low >> bit) & 1u;
    remainder = (remainder << 1) | next;
    quotient <<= 1;
    if (remainder >= divisor) {
      remainder -= divisor;
      quotient |= 1u;
    }
  }
  return factor * whole + static_cast<Coord>(quotient);
}

Coord IntegerSqrt(Coord n) {
  auto root = static_cast<Coord>(std::sqrt(static_cast<double>(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// The pixels of a line from `from` towards `to`, one per step along the major axis.
// The minor coordinate is the nearest one to the exact line; a point exactly halfway
// between two pixels goes to the smaller coordinate, as GDI draws it.
class LinePath {
 public:
  LinePath(Point from, Point to)
      : from_(from), dx_(Coord{to.x} - from.x), dy_(Coord{to.y} - from.y), x_major_(std::abs(dx_) >= std::abs(dy_)) {}

  // Number of steps from `from` to `to`; the path has Steps() + 1 points with both ends.
  Coord Steps() const { return x_major_ ? std::abs(dx_) : std::abs(dy_); }
  bool XMajor() const { return x_major_; }

  // X and Y of point i, 0 <= i <= Steps().
  std::pair<Coord, Coord> At(Coord i) const {
    const Coord steps = Steps();
    if (steps == 0) return {from_.x, from_.y};
    const Coord major = i * Sign(x_major_ ? dx_ : dy_);
    const Coord minor = NearestMinor(i, x_major_ ? dy_ : dx_, steps);
    return x_major_ ? std::pair{from_.x + major, from_.y + minor} : std::pair{from_.x + minor, from_.y + major};
  }

  // The indices i in [0, count) whose major coordinate lies in [low, high): the rest
  // of a long line lies outside the raster.
  std::pair<Coord, Coord> IndicesWithin(Coord count, Coord low, Coord high) const {
    const Coord start = x_major_ ? from_.x : from_.y;
    Coord first = 0;
    Coord last = 0;  // exclusive
    if (Sign(x_major_ ? dx_ : dy_) >= 0) {
      first = low - start;
      last = high - start;
    } else {
      first = start - high + 1;
      last = start - low + 1;
    }
    return {std::max<Coord>(first, 0), std::min(last, count)};
  }

 private:
  static Coord Sign(Coord value) { return (value > 0) - (value < 0); }

  Point from_;
  Coord dx_;
  Coord dy_;
  bool x_major_;
};

// A round pen of width w is the disc of pixels whose centres lie within the pen's
// circle, the circle centred on a pixel for odd widths and on a pixel corner for even
// ones. In doubled coordinates (q = 2 * offset + e, e = 1 for even widths) a pixel
// belongs to it when q_x^2 + q_y^2 <= w^2 - 2: width 2 is a 2x2 square, width 3 a
// plus sign, wider pens a square with cut corners. Its rows as offsets from its pixel
// are FirstPenRow(w) .. FirstPenRow(w) + w - 1.
Coord FirstPenRow(int width) { return -(width / 2); }

// Columns [first, last] of each row of the disc, from its first row down.
std::vector<std::pair<int, int>> PenDiscRows(int width) {
  const Coord even = width % 2 == 0 ? 1 : 0;
  std::vector<std::pair<int, int>> rows;
  rows.reserve(static_cast<std::size_t>(width));
  for (Coord j = FirstPenRow(width); j < FirstPenRow(width) + width; ++j) {
    const Coord qy = 2 * j + even;
    const Coord room = Coord{width} * width - 2 - qy * qy;
    Coord qx = IntegerSqrt(std::max<Coord>(room, 0));
    if ((qx - even) % 2 != 0) --qx;
    const Coord last = (std::max(qx, even) - even) / 2;
    rows.emplace_back(static_cast<int>(-last - even), static_cast<int>(last));
  }
  return rows;
}

}  // namespace

TCanvas::TCanvas(Raster& raster) : raster_(raster), pen_rows_(PenDiscRows(pen_width_)) {}

void TCanvas::SetPenColor(canvas::TColor color) { pen_color_ = color; }
void TCanvas::SetPenWidth(int width) {
  width = std::max(width, 1);
  if (width == pen_width_) return;
  pen_width_ = width;
  pen_rows_ = PenDiscRows(width);
}
void TCanvas::SetBrushColor(canvas::TColor color) { brush_color_ = color; }
void TCanvas::SetFontHeight(int height) { font_.height = height; }
void TCanvas::SetFontName(const std::string& face) { font_.face = face; }

void TCanvas::MoveTo(int x, int y) { pen_pos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  const Point to{x, y};
  if (pen_width_ == 1) {
    ThinLine(pen_pos_, to);
  } else {
    WideLine(pen_pos_, to);
  }
  pen_pos_ = to;
  Changed();
}

void TCanvas::ThinLine(Point from, Point to) {
  const LinePath path(from, to);
  // The end point is not drawn.
  const auto [first, end] = path.IndicesWithin(path.Steps(), 0, path.XMajor() ? raster_.Width() : raster_.Height());
  // Consecutive pixels that share the minor coordinate are filled as one span.
  Coord run_start = first;
  for (Coord i = first; i < end; ++i) {
    const bool run_ends = i + 1 == end || (path.XMajor() ? path.At(i + 1).second != path.At(i).second
                                                         : path.At(i + 1).first != path.At(i).first);
    if (!run_ends) continue;
    const auto [ax, ay] = path.At(run_start);
    const auto [bx, by] = path.At(i);
    Fill(raster_, std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1, pen_color_);
    run_start = i + 1;
  }
}

void TCanvas::WideLine(Point from, Point to) {
  const Coord first_row = FirstPenRow(pen_width_);
  if (from.y == to.y) {
    // Along a row each of the disc's rows sweeps one span from end to end.
    const Coord left = std::min(from.x, to.x);
    const Coord right = std::max(from.x, to.x);
    for (Coord j = 0; j < pen_width_; ++j) {
      const auto [first, last] = pen_rows_[static_cast<std::size_t>(j)];
      const Coord y = from.y + first_row + j;
      Fill(raster_, left + first, y, right + last + 1, y + 1, pen_color_);
    }
    return;
  }
  const LinePath path(from, to);
  const Coord height = raster_.Height();
  const Coord extent = path.XMajor() ? raster_.Width() : height;
  // Both ends are drawn; points farther outside the raster than the pen reaches add nothing.
  const auto [first, end] = path.IndicesWithin(path.Steps() + 1, -pen_width_, extent + pen_width_);

  // Each raster row receives one contiguous span: every disc row contains the column of
  // its centre and consecutive path points are neighbours.
  constexpr Coord kNone = std::numeric_limits<Coord>::max();
  std::vector<std::pair<Coord, Coord>> rows(static_cast<std::size_t>(height), {kNone, -kNone});
  for (Coord i = first; i < end; ++i) {
    const auto [px, py] = path.At(i);
    const Coord j_first = std::max(first_row, -py);
    const Coord j_end = std::min(first_row + pen_width_, height - py);
    for (Coord j = j_first; j < j_end; ++j) {
      const auto [left, right] = pen_rows_[static_cast<std::size_t>(j - first_row)];
      auto& row = rows[static_cast<std::size_t>(py + j)];
      row.first = std::min(row.first, px + left);
      row.second = std::max(row.second, px + right);
    }
  }
  for (Coord y = 0; y < height; ++y) {
    const auto [left, right] = rows[static_cast<std::size_t>(y)];
    if (left != kNone) Fill(raster_, left, y, right + 1, y + 1, pen_color_);
  }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Coord left = std::min(x1, x2);
  const Coord right = std::max(x1, x2);
  const Coord top = std::min(y1, y2);
  const Coord bottom = std::max(y1, y2);
  if (left != right && top != bottom) {
    // The outline runs through columns left and right - 1 and rows top and bottom - 1:
    // right and bottom edges lie outside the fill. The pen is centred on it.
    const Coord w = pen_width_;
    const Coord outer_left = left - w / 2;
    const Coord outer_top = top - w / 2;
    const Coord outer_right = right - 1 - w / 2 + w;
    const Coord outer_bottom = bottom - 1 - w / 2 + w;
    // The brush fills only what lies inside the pen.
    const bool hollow = outer_left + w < outer_right - w && outer_top + w < outer_bottom - w;
    if (!hollow && w <= 2) {
      // A pen of width 1 or 2 is a square: with nothing inside, its outline covers the
      // whole box (a bar a pixel wide, say) in one span a row.
      Fill(raster_, outer_left, outer_top, outer_right, outer_bottom, pen_color_);
      Changed();
      return;
    }
    if (hollow) Fill(raster_, outer_left + w, outer_top + w, outer_right - w, outer_bottom - w, brush_color_);
    // The pen's disc swept along the outline: the corners are round joins. Rows of the
    // disc that span alike are filled together.
    const Coord first_row = FirstPenRow(pen_width_);
    for (Coord j = 0; j < w;) {
      const auto span = pen_rows_[static_cast<std::size_t>(j)];
      Coord rows = 1;
      while (j + rows < w && pen_rows_[static_cast<std::size_t>(j + rows)] == span) ++rows;
      const Coord y = first_row + j;
      Fill(raster_, left + span.first, top + y, right + span.second, top + y + rows, pen_color_);
      Fill(raster_, left + span.first, bottom - 1 + y, right + span.second, bottom - 1 + y + rows, pen_color_);
      j += rows;
    }
    if (outer_right - w <= outer_left + w) {
      // The two sides meet: one span a row.
      Fill(raster_, outer_left, top, outer_right, bottom, pen_color_);
    } else {
      Fill(raster_, outer_left, top, outer_left + w, bottom, pen_color_);
      Fill(raster_, outer_right - w, top, outer_right, bottom, pen_color_);
    }
  }
  Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& s) {
  const int width = raster_.TextWidth(font_, s);
  const int cell_height = raster_.CellHeight(font_);
  // The text is drawn opaque: its cells are first painted with the brush.
  Fill(raster_, x, y, Coord{x} + width, Coord{y} + cell_height, brush_color_);
  raster_.DrawText(x, y, font_, s, font_color_);
  pen_pos_ = {static_cast<int>(Coord{x} + width), y};
  Changed();
}

int TCanvas::TextWidth(const std::string& s) { return raster_.TextWidth(font_, s); }

void TCanvas::Changed() {
  if (OnChange) OnChange();
}

}  // namespace canvas
