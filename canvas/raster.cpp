/*
 * Copies a picture through ReadRow and FillRect alone, so the two rasters may be of different
 * kinds.
 */
#include "canvas/raster.h"

#include <cstddef>
#include <vector>

namespace canvas {

void Raster::CopyFrom(const Raster& source) {
  const int width = source.Width();
  std::vector<TColor> row(static_cast<std::size_t>(width));
  for (int y = 0; y < source.Height(); ++y) {
    source.ReadRow(y, row);
    // Colours A A B take two fills, [0, 2) and [2, 3).
    for (int x = 0; x < width;) {
      const TColor color = row[static_cast<std::size_t>(x)];
      int end = x + 1;
      while (end < width && row[static_cast<std::size_t>(end)] == color) ++end;
      FillRect(x, y, end, y + 1, color);
      x = end;
    }
  }
}

}  // namespace canvas
