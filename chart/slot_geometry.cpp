#include "chart/slot_geometry.h"

#include <algorithm>

#include "chart/layout_fractions.h"
#include "rtl/extended.h"
#include "rtl/round.h"

namespace chart {
namespace {

using rtl::extended;

// The slots of a chart: left edge of slot k at (k × d) + x0, rounded step by step
// exactly as the bars' centres (k × d) + x0 + half are.
class Slots {
 public:
  Slots(int Wi, std::int32_t N)
      : x0_(rtl::Round(static_cast<extended>(Wi) * kFiveHundredths)),
        length_(rtl::Round(static_cast<extended>(Wi) * kNineTenths)),
        last_(N),
        width_(static_cast<extended>(length_) / static_cast<extended>(std::int64_t{N} + 1)) {}

  std::int32_t x0() const { return x0_; }
  std::int32_t Length() const { return length_; }
  extended LeftEdge(std::int64_t k) const { return (static_cast<extended>(k) * width_) + static_cast<extended>(x0_); }
  // The bar's centre c = (k × d) + x0 + half, as the chart computes it.
  extended Centre(std::int64_t k) const { return LeftEdge(k) + (width_ / 2); }

  // A first guess at the slot holding position, then exact steps onto the slot whose
  // left edge is the last one at or before it.
  std::int32_t SlotAt(extended position) const {
    const extended guess = rtl::Floor((position - static_cast<extended>(x0_)) / width_);
    std::int64_t k = rtl::TruncateToInt64(std::clamp<extended>(guess, 0, static_cast<extended>(last_)));
    while (k > 0 && LeftEdge(k) > position) --k;
    while (k < last_ && LeftEdge(k + 1) <= position) ++k;
    return static_cast<std::int32_t>(k);
  }

 private:
  std::int32_t x0_;
  std::int32_t length_;
  std::int32_t last_;
  extended width_;
};

}  // namespace

std::optional<SlotRange> SlotsUnder(int x, int Wi, std::int32_t N) {
  if (N < 0) return std::nullopt;
  const Slots slots(Wi, N);
  if (x < slots.x0() || std::int64_t{x} >= std::int64_t{slots.x0()} + slots.Length()) return std::nullopt;
  const std::int32_t first = slots.SlotAt(x);
  // The column's right end x + 1 is outside it: a slot starting there is the next
  // column's.
  std::int32_t last = slots.SlotAt(static_cast<extended>(x) + 1);
  if (last > first && slots.LeftEdge(last) == static_cast<extended>(x) + 1) --last;
  return SlotRange{first, last};
}

ChartPoint SlotFoot(std::int32_t k, int Wi, int Hi, std::int32_t N) {
  const Slots slots(Wi, N);
  return {static_cast<int>(rtl::TruncateToInt64(rtl::Floor(slots.Centre(k)))),
          rtl::Round(static_cast<extended>(Hi) * kNineTenths)};
}

}  // namespace chart
