// The in-memory raster of the tests read back row by row, as Copy and Save read a picture.

#include "canvas/testing/memory_raster.h"

#include <gtest/gtest.h>

#include "canvas/testing/distinct_pixels.h"

namespace {

using canvas::testing::DistinctRows;
using canvas::testing::MemoryRaster;

TEST(MemoryRaster, ReadRowGivesEveryRowAsPixelDoes) {
  for (const canvas::testing::RasterSize size : canvas::testing::kRasterSizes) {
    SCOPED_TRACE(size.name);
    MemoryRaster raster(size.width, size.height, canvas::clWhite);
    canvas::testing::PaintDistinctColors(raster);
    EXPECT_EQ(canvas::testing::RowsRead(raster), DistinctRows(size.width, size.height));
    EXPECT_EQ(canvas::testing::RowsByPixel(raster), DistinctRows(size.width, size.height));
  }
}

}  // namespace
