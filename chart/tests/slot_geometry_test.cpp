#include "chart/slot_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "chart/tests/recording_surface.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using chart::SlotRange;
using chart::SlotsUnder;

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
  EXPECT_EQ(chart::SlotFoot(2, 1000, 600, 5), (chart::ChartPoint{425, 540}));
  for (const int Wi : {1000, 777}) {
    for (const std::int32_t N : {0, 5, 12}) {
      chart::testing::RecordingSurface surface;
      chart::DrawBarChart(surface, Wi, 601, N, binomial::BinomialTable(N, 0.4_x));
      std::int32_t k = 0;
      for (const auto& op : surface.Operations()) {
        if (op.name != "Rectangle") continue;
        SCOPED_TRACE(testing::Message() << "Wi " << Wi << ", N " << N << ", k " << k);
        const chart::ChartPoint foot = chart::SlotFoot(k, Wi, 601, N);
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
    const auto slots = SlotsUnder(chart::SlotFoot(k, 1000, 600, 16378).x, 1000, 16378);
    ASSERT_TRUE(slots.has_value());
    EXPECT_LE(slots->first, k);
    EXPECT_GE(slots->last, k);
  }
}

}  // namespace
