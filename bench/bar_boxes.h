#pragma once
// The pixels of a chart's bars as GO's floor fills them: each drawn bar's box (its 2-pixel
// outline and its inside) as one rectangle. Shared by the desktops' GO benchmark and the
// page's.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/chart_geometry.h"
#include "rtl/extended.h"

namespace bench {

// table: entry k is P(X = k), k = 0..N of the geometry; maximum: its largest entry.
template <class Table>
std::vector<chart::BarRect> BarBoxes(const chart::ChartGeometry& geometry, const Table& table, rtl::extended maximum) {
  std::vector<chart::BarRect> boxes;
  for (std::int32_t k = 0; k <= geometry.N(); ++k) {
    const chart::BarRect bar = geometry.Bar(k, geometry.BarHeight(table[static_cast<std::size_t>(k)], maximum));
    // The outline lies on columns left - 1 .. right - 1 and rows top - 1 .. bottom - 1.
    if (bar.left != bar.right && bar.top != bar.bottom) boxes.push_back({bar.left - 1, bar.top - 1, bar.right, bar.bottom});
  }
  return boxes;
}

}  // namespace bench
