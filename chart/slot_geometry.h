#pragma once
// Where the bars' slots lie across the chart: which numbers of successes k a column of
// pixels shows. Slot k is d = L / (N + 1) wide and starts at k × d + x0, in the same
// extended arithmetic that places the bars (x0 = Round(Wi × 0.05), L = Round(Wi × 0.9)).

#include <cstdint>
#include <optional>

namespace chart {

// The numbers of successes first..last, both included.
struct SlotRange {
  std::int32_t first = 0;
  std::int32_t last = 0;
  bool operator==(const SlotRange&) const = default;
};

// The slots that share the pixel column [x, x + 1) of a chart Wi pixels wide with
// N + 1 bars: one where a slot is a pixel or wider, several where they are narrower.
// Nothing left of x0, from x0 + L on, or for N < 0.
std::optional<SlotRange> SlotsUnder(int x, int Wi, std::int32_t N);

// A pixel of a chart Wi × Hi.
struct ChartPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ChartPoint&) const = default;
};

// Where the pointer rests to point at slot k (0 <= k <= N) alone: the column holding
// the slot's centre, on the axis's row Round(Hi × 0.9), the foot of its bar.
ChartPoint SlotFoot(std::int32_t k, int Wi, int Hi, std::int32_t N);

}  // namespace chart
