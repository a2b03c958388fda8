#include "chart/chart_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "chart/tests/recording_surface.h"
#include "rtl/errors.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using chart::ChartGeometry;
using chart::SlotRange;

// A chart's coordinates as chart/tests/make_geometry_table.py works them out in exact
// rational arithmetic, rounded step by step to extended and to pixels.
struct BarCase {
  std::int32_t k;
  int left;   // Round(c - halfbar)
  int right;  // Round(c + halfbar)
  int foot;   // the column of c
};
struct GeometryRow {
  int Wi;
  int Hi;
  std::int32_t N;
  int x0;
  int y0;
  int L;
  int Hmax;
  int font_height;
  int label_top;
  int top;  // of a bar of P = 0.3 in a table whose maximum is m = 0.7
  BarCase bars[3];
};
const GeometryRow kGeometryRows[] = {
#include "chart/tests/geometry_table.inc"
};

// Every coordinate of 1,050 charts, from 1 x 1 to 3840 x 2160 with 1 to 16,379 bars,
// ties to even among them.
TEST(ChartGeometry, EveryCoordinateIsTheStepByStepRoundedOne) {
  const rtl::extended P = 0.3_x;
  const rtl::extended m = 0.7_x;
  for (const GeometryRow& row : kGeometryRows) {
    SCOPED_TRACE(testing::Message() << row.Wi << " x " << row.Hi << ", N " << row.N);
    const ChartGeometry geometry(row.Wi, row.Hi, row.N);
    EXPECT_EQ(geometry.x0(), row.x0);
    EXPECT_EQ(geometry.y0(), row.y0);
    EXPECT_EQ(geometry.L(), row.L);
    EXPECT_EQ(geometry.Hmax(), row.Hmax);
    EXPECT_EQ(geometry.LabelFontHeight(), row.font_height);
    EXPECT_EQ(geometry.LabelTop(), row.label_top);
    for (const BarCase& bar : row.bars) {
      SCOPED_TRACE(bar.k);
      EXPECT_EQ(geometry.Bar(bar.k, geometry.BarHeight(P, m)), (chart::BarRect{bar.left, row.top, bar.right, row.y0}));
      EXPECT_EQ(geometry.SlotFoot(bar.k), (chart::ChartPoint{bar.foot, row.y0}));
    }
  }
}

// No bars, no slots: the axis and the labels' places stand, and nothing divides by zero.
TEST(ChartGeometry, AChartWithoutBarsHasNoSlots) {
  const ChartGeometry geometry(1000, 700, -1);
  EXPECT_EQ(geometry.x0(), 50);
  EXPECT_EQ(geometry.L(), 900);
  EXPECT_EQ(geometry.LabelTop(), 644);
  EXPECT_EQ(geometry.d(), 0);
  EXPECT_EQ(geometry.SlotsUnder(400), std::nullopt);
}

// The slots under column x of a chart Wi wide with N + 1 bars: the height plays no part.
std::optional<SlotRange> SlotsUnder(int x, int Wi, std::int32_t N) { return ChartGeometry(Wi, 600, N).SlotsUnder(x); }
chart::ChartPoint SlotFoot(std::int32_t k, int Wi, int Hi, std::int32_t N) {
  return ChartGeometry(Wi, Hi, N).SlotFoot(k);
}

struct SlotCase {
  const char* name;
  int x;
  int Wi;
  std::int32_t N;
  std::optional<SlotRange> expected;
};

class SlotsUnderColumn : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotsUnderColumn, AreTheSlotsThatShareThePixelColumn) {
  const SlotCase& c = GetParam();
  EXPECT_EQ(SlotsUnder(c.x, c.Wi, c.N), c.expected);
}

// A chart 1000 wide: the axis from x0 = 50 over L = 900 pixels. Six slots of 150, 1800
// of 0.5 and 3600 of 0.25 pixels; a chart 50 wide has x0 = 2 (2.5 goes to even) and L = 45.
INSTANTIATE_TEST_SUITE_P(Cases, SlotsUnderColumn,
                         ::testing::Values(SlotCase{"LeftOfTheAxis", 49, 1000, 5, std::nullopt},
                                           SlotCase{"FirstColumnOfTheFirstSlot", 50, 1000, 5, SlotRange{0, 0}},
                                           SlotCase{"LastColumnOfTheFirstSlot", 199, 1000, 5, SlotRange{0, 0}},
                                           SlotCase{"FirstColumnOfTheSecondSlot", 200, 1000, 5, SlotRange{1, 1}},
                                           SlotCase{"MiddleOfTheThirdSlot", 425, 1000, 5, SlotRange{2, 2}},
                                           SlotCase{"LastColumnOfTheAxis", 949, 1000, 5, SlotRange{5, 5}},
                                           SlotCase{"RightEndOfTheAxis", 950, 1000, 5, std::nullopt},
                                           SlotCase{"TwoSlotsAPixel", 50, 1000, 1799, SlotRange{0, 1}},
                                           SlotCase{"TwoSlotsTheNextPixel", 51, 1000, 1799, SlotRange{2, 3}},
                                           SlotCase{"FourSlotsAPixelAtTheEnd", 949, 1000, 3599, SlotRange{3596, 3599}},
                                           SlotCase{"OneBarOverTheWholeAxis", 2, 50, 0, SlotRange{0, 0}},
                                           SlotCase{"OneBarLastColumn", 46, 50, 0, SlotRange{0, 0}},
                                           SlotCase{"OneBarRightOfIt", 47, 50, 0, std::nullopt},
                                           SlotCase{"OneBarLeftOfIt", 1, 50, 0, std::nullopt},
                                           SlotCase{"NoBarsForAnEmptyTable", 400, 1000, -1, std::nullopt}),
                         test_support::RowName);

// Against the bars as the chart draws them: the middle column of every bar lies in its
// own slot, and so does every column the bar covers, for slot widths that are and are
// not whole pixels.
TEST(SlotsUnderBars, EveryColumnOfABarIsItsOwnSlot) {
  for (const int Wi : {1000, 777, 1919}) {
    for (const std::int32_t N : {0, 5, 7, 12, 31}) {
      chart::testing::RecordingSurface surface;
      chart::DrawBarChart(surface, Wi, 600, N, binomial::BinomialTable(N, 0.4_x));
      std::int32_t k = 0;
      for (const auto& op : surface.Operations()) {
        if (op.name != "Rectangle") continue;
        SCOPED_TRACE(testing::Message() << "Wi " << Wi << ", N " << N << ", k " << k);
        // The outline is 2 pixels wide and centred on columns x1 and x2 - 1: inside
        // lie the columns from x1 + 1 to x2 - 2, all within slot k.
        for (int x = op.args[0] + 1; x <= op.args[2] - 2; ++x) EXPECT_EQ(SlotsUnder(x, Wi, N), (SlotRange{k, k}));
        ++k;
      }
      EXPECT_EQ(k, N + 1);
    }
  }
}

// Where slots are narrower than a pixel, neighbouring columns share no slot and leave
// none out: the ranges tile 0..N.
TEST(SlotsUnderBars, NarrowSlotsTileTheAxis) {
  for (const int Wi : {1000, 1333}) {
    for (const std::int32_t N : {1799, 4000, 16378}) {
      SCOPED_TRACE(testing::Message() << "Wi " << Wi << ", N " << N);
      std::int32_t next = 0;
      for (int x = 0; x < Wi; ++x) {
        const auto slots = SlotsUnder(x, Wi, N);
        if (!slots) continue;
        // A slot cut by a column edge belongs to both columns.
        EXPECT_TRUE(slots->first == next || slots->first == next - 1) << "x " << x;
        EXPECT_GE(slots->last, slots->first);
        next = slots->last + 1;
      }
      EXPECT_EQ(next, N + 1);
    }
  }
}

// The pointer's place for one k: in the middle of the bar as drawn, on the axis's row
// (the rectangle's bottom edge y0), for bars of whole and of fractional widths.
TEST(SlotFoot, LiesInTheMiddleOfTheBarOnTheAxis) {
  EXPECT_EQ(SlotFoot(2, 1000, 600, 5), (chart::ChartPoint{425, 540}));
  for (const int Wi : {1000, 777}) {
    for (const std::int32_t N : {0, 5, 12}) {
      chart::testing::RecordingSurface surface;
      chart::DrawBarChart(surface, Wi, 601, N, binomial::BinomialTable(N, 0.4_x));
      std::int32_t k = 0;
      for (const auto& op : surface.Operations()) {
        if (op.name != "Rectangle") continue;
        SCOPED_TRACE(testing::Message() << "Wi " << Wi << ", N " << N << ", k " << k);
        const chart::ChartPoint foot = SlotFoot(k, Wi, 601, N);
        // Halfway between the bar's outer columns x1 and x2 - 1, to the pixel.
        EXPECT_LE(std::abs(2 * foot.x - (op.args[0] + op.args[2] - 1)), 1);
        EXPECT_EQ(foot.y, op.args[3]);
        ++k;
      }
    }
  }
}

// Where slots are narrower than a pixel, the column shows a range that holds k.
TEST(SlotFoot, NarrowSlotsLieInTheirColumnsRange) {
  for (const std::int32_t k : {0, 1, 2, 8189, 16377, 16378}) {
    SCOPED_TRACE(k);
    const auto slots = SlotsUnder(SlotFoot(k, 1000, 600, 16378).x, 1000, 16378);
    ASSERT_TRUE(slots.has_value());
    EXPECT_LE(slots->first, k);
    EXPECT_GE(slots->last, k);
  }
}

}  // namespace
