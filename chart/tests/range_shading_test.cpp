/*
 * Checks which calls shading a range makes on top of a finished chart. BarChartView draws first
 * and keeps the drawn chart, and ShadeRange takes its bar positions from that.
 */
#include "chart/range_shading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binomial/binomial.h"
#include "chart/bar_chart_view.h"
#include "chart/tests/recording_surface.h"
#include "test_support/extended_values.h"

namespace {

using chart::testing::Operation;
using chart::testing::RecordingSurface;
using ::testing::ElementsAre;

using chart::testing::Rectangle;

// B(5, 1/2) on 1000 x 700: x0 = 50, y0 = 630, d = 150, halfbar = 50, Hmax = 560 for the
// largest entry 10/32; bar k spans [75 + 150k, 175 + 150k), and 5/32 is 280 pixels tall.
TEST(ShadeRange, DrawsTheRangesBarsInPlaceInTheHighlightColourWithTheBarsOutline) {
  RecordingSurface chart_surface;
  chart::BarChartView view;
  view.Draw(chart_surface, 1000, 700, 5, 0.5_x, binomial::BinomialTable(5, 0.5_x));
  ASSERT_NE(view.Drawn(), nullptr);

  // A fresh surface, so that the list holds the shading's calls without those of the chart drawn
  // before.
  RecordingSurface surface;
  chart::ShadeRange(surface, *view.Drawn(), {1, 3});
  EXPECT_THAT(surface.Operations(),
              ElementsAre(Operation{"SetPenWidth", {2}, ""}, Operation{"SetPenColor", {0}, ""},
                          Operation{"SetBrushColor", {static_cast<int>(chart::kRangeHighlightColor)}, ""},
                          Rectangle(225, 350, 325, 630), Rectangle(375, 70, 475, 630), Rectangle(525, 70, 625, 630)));

  // A range of one k at the right end: bar 5 starts at 75 + 750 = 825, and 1/32 is a tenth of the
  // largest entry, so it is 56 pixels tall with its top at 630 − 56 = 574.
  RecordingSurface one;
  chart::ShadeRange(one, *view.Drawn(), {5, 5});
  EXPECT_EQ(one.Operations().back(), Rectangle(825, 574, 925, 630));
}

}  // namespace
