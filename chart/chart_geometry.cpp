#include "chart/chart_geometry.h"

#include <algorithm>

#include "chart/layout_fractions.h"

namespace chart {
namespace {

using rtl::extended;

// A fraction of an image dimension as a pixel coordinate: the product is rounded to
// extended, then to the nearest integer with ties to even.
std::int32_t Scaled(int dimension, extended fraction) {
  return rtl::Round(static_cast<extended>(dimension) * fraction);
}

}  // namespace

ChartGeometry::ChartGeometry(int Wi, int Hi, std::int32_t N)
    : width_(Wi),
      height_(Hi),
      N_(N),
      x0_(Scaled(Wi, kFiveHundredths)),
      y0_(Scaled(Hi, kNineTenths)),
      L_(Scaled(Wi, kNineTenths)),
      Hmax_(Scaled(Hi, kEightTenths)),
      label_font_height_(Scaled(Hi, kFiveHundredths)),
      label_top_(y0_ + Scaled(Hi, kTwoHundredths)) {
  // Without a slot there is nothing to divide the axis into.
  if (N < 0) return;
  d_ = static_cast<extended>(L_) / static_cast<extended>(std::int64_t{N} + 1);
  half_ = d_ / 2;
  halfbar_ = (half_ * 2) / 3;
}

std::int32_t ChartGeometry::SlotAt(extended position) const {
  // A first guess, then exact steps onto the slot whose left edge is the last one at or
  // before position.
  const extended guess = rtl::Floor((position - static_cast<extended>(x0_)) / d_);
  std::int64_t k = rtl::TruncateToInt64(std::clamp<extended>(guess, 0, static_cast<extended>(N_)));
  while (k > 0 && SlotLeft(k) > position) --k;
  while (k < N_ && SlotLeft(k + 1) <= position) ++k;
  return static_cast<std::int32_t>(k);
}

std::optional<SlotRange> ChartGeometry::SlotsUnder(int x) const {
  if (N_ < 0) return std::nullopt;
  if (x < x0_ || std::int64_t{x} >= std::int64_t{x0_} + L_) return std::nullopt;
  const std::int32_t first = SlotAt(x);
  // The column's right end x + 1 is outside it: a slot starting there is the next
  // column's.
  std::int32_t last = SlotAt(static_cast<extended>(x) + 1);
  if (last > first && SlotLeft(last) == static_cast<extended>(x) + 1) --last;
  return SlotRange{first, last};
}

ChartPoint ChartGeometry::SlotFoot(std::int32_t k) const {
  return {static_cast<int>(rtl::TruncateToInt64(rtl::Floor(Centre(k)))), y0_};
}

}  // namespace chart
