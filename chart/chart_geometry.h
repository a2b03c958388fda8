#pragma once
// Where everything of the bar chart lies on an image Wi × Hi with N + 1 bars: the axis,
// the labels, the slot and the bar of every k. Computed once, in the order the chart is
// drawn, each step in extended precision and every pixel coordinate rounded to the
// nearest with ties to even; the drawing, the questions about a drawn chart (which k
// a pixel shows, where k's bar stands) and anything drawn over the chart all take it
// from here.

#include <cstdint>
#include <optional>

#include "rtl/extended.h"
#include "rtl/float_checks.h"
#include "rtl/round.h"

namespace chart {

// The numbers of successes first..last, both included.
struct SlotRange {
  std::int32_t first = 0;
  std::int32_t last = 0;
  bool operator==(const SlotRange&) const = default;
};

// A pixel of the chart.
struct ChartPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ChartPoint&) const = default;
};

// A bar as the corners of the surface's Rectangle: the right and bottom coordinates
// lie just outside the filled area, the bottom is the axis's row y0.
struct BarRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const BarRect&) const = default;
};

class ChartGeometry {
 public:
  using extended = rtl::extended;

  // N = -1 is a chart without bars: axis and labels only, no slots.
  ChartGeometry(int Wi, int Hi, std::int32_t N);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::int32_t N() const { return N_; }

  // x0 = Round(Wi × 0.05): the axis's left end.
  std::int32_t x0() const { return x0_; }
  // y0 = Round(Hi × 0.9): the axis's row, the bottom coordinate of every bar.
  std::int32_t y0() const { return y0_; }
  // L = Round(Wi × 0.9): the axis's length; its right end is x0 + L.
  std::int32_t L() const { return L_; }
  // Hmax = Round(Hi × 0.8): the height of the bar of the largest probability.
  std::int32_t Hmax() const { return Hmax_; }
  // Round(Hi × 0.05): the labels' font height (their cell height).
  std::int32_t LabelFontHeight() const { return label_font_height_; }
  // y0 + Round(Hi × 0.02): the top of the labels' cells.
  std::int32_t LabelTop() const { return label_top_; }

  // d = L / (N + 1), the width of the slot of one k; half = d / 2; halfbar =
  // (half × 2) / 3, half a bar's width: a bar covers the middle two thirds of its slot.
  // All 0 for N = -1.
  extended d() const { return d_; }
  extended half() const { return half_; }
  extended halfbar() const { return halfbar_; }

  // The left edge (k × d) + x0 of slot k.
  extended SlotLeft(std::int64_t k) const { return (static_cast<extended>(k) * d_) + static_cast<extended>(x0_); }
  // The centre c = ((k × d) + x0) + half of slot k and of its bar.
  extended Centre(std::int64_t k) const { return SlotLeft(k) + half_; }

  // The height (Hmax × P) / m of the bar of probability P in a table whose largest
  // entry is m: m = 0 raises the unit's invalid-operation (P = 0) or division-by-zero
  // error.
  extended BarHeight(extended P, extended m) const { return rtl::CheckedDivide(static_cast<extended>(Hmax_) * P, m); }

  // Bar k of height h: (Round(c − halfbar), Round(y0 − h), Round(c + halfbar), y0).
  BarRect Bar(std::int64_t k, extended h) const {
    const extended c = Centre(k);
    return {rtl::Round(c - halfbar_), rtl::Round(static_cast<extended>(y0_) - h), rtl::Round(c + halfbar_), y0_};
  }

  // The slots that share the pixel column [x, x + 1): one where a slot is a pixel or
  // wider, several where they are narrower. Nothing left of x0, from x0 + L on, or
  // for N = -1.
  std::optional<SlotRange> SlotsUnder(int x) const;

  // Where the pointer rests to point at slot k (0 <= k <= N) alone: the column holding
  // the slot's centre, on the axis's row y0, the foot of its bar.
  ChartPoint SlotFoot(std::int32_t k) const;

 private:
  // The slot whose left edge is the last one at or before position, within 0..N.
  std::int32_t SlotAt(extended position) const;

  int width_;
  int height_;
  std::int32_t N_;
  std::int32_t x0_;
  std::int32_t y0_;
  std::int32_t L_;
  std::int32_t Hmax_;
  std::int32_t label_font_height_;
  std::int32_t label_top_;
  extended d_ = 0;
  extended half_ = 0;
  extended halfbar_ = 0;
};

}  // namespace chart
