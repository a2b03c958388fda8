#pragma once
// A raster whose every pixel has a colour of its own, and the raster read back row by
// row, for tests of a raster's ReadRow: a row from the wrong place, shifted by a pixel,
// with red and blue swapped or cut short shows as a wrong colour.

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "canvas/raster.h"

namespace canvas::testing {

// The colour of pixel (x, y), distinct for every pixel of a raster up to 60 x 60, with
// red, green and blue each different: red from x, green from y, blue from both.
inline TColor DistinctColor(int x, int y) {
  const auto red = static_cast<TColor>(4 * x + 1);
  const auto green = static_cast<TColor>(4 * y + 2);
  const auto blue = static_cast<TColor>(0x80 + 3 * (x + y));
  return red | (green << 8) | ((blue & 0xFF) << 16);
}

// The rows of a width x height raster painted with DistinctColor, from the top.
inline std::vector<std::vector<TColor>> DistinctRows(int width, int height) {
  std::vector<std::vector<TColor>> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rows[static_cast<std::size_t>(y)].push_back(DistinctColor(x, y));
  }
  return rows;
}

// Sizes of rasters to read back: a single pixel, a single column, a single row, and an
// odd width and height.
struct RasterSize {
  const char* name;
  int width;
  int height;
};
inline constexpr RasterSize kRasterSizes[] = {{"OnePixel", 1, 1}, {"OneColumn", 1, 4}, {"OneRow", 6, 1}, {"Odd", 7, 5}};

// Paints every pixel of raster with its DistinctColor, one FillRect a pixel.
inline void PaintDistinctColors(Raster& raster) {
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) raster.FillRect(x, y, x + 1, y + 1, DistinctColor(x, y));
  }
}

// Every row as ReadRow gives it. Each row is read into a buffer one colour longer than
// the row; should ReadRow write past the row's end, that colour stays in the row.
inline std::vector<std::vector<TColor>> RowsRead(const Raster& raster) {
  constexpr TColor kGuard = 0xDEADBEEF;  // no colour: its top byte is set
  const auto width = static_cast<std::size_t>(raster.Width());
  std::vector<std::vector<TColor>> rows;
  for (int y = 0; y < raster.Height(); ++y) {
    std::vector<TColor> row(width + 1, kGuard);
    raster.ReadRow(y, std::span(row).first(width));
    if (row.back() == kGuard) row.pop_back();
    rows.push_back(std::move(row));
  }
  return rows;
}

// Every row as Pixel gives it, pixel by pixel.
inline std::vector<std::vector<TColor>> RowsByPixel(const Raster& raster) {
  std::vector<std::vector<TColor>> rows(static_cast<std::size_t>(raster.Height()));
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) rows[static_cast<std::size_t>(y)].push_back(raster.Pixel(x, y));
  }
  return rows;
}

}  // namespace canvas::testing
