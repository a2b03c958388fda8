#include "chart/bar_chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "binomial/binomial.h"
#include "chart/tests/recording_surface.h"
#include "rtl/errors.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using chart::testing::Operation;
using chart::testing::RecordingSurface;
using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

using chart::testing::BrushColor;
using chart::testing::FontHeight;
using chart::testing::FontName;
using chart::testing::LineTo;
using chart::testing::MoveTo;
using chart::testing::PenColor;
using chart::testing::PenWidth;
using chart::testing::Rectangle;
using chart::testing::TextOut;
using chart::testing::TextWidth;

constexpr canvas::TColor kGrey = 0x969696;
constexpr const char* kGothic = "ＭＳ ゴシック";

// The operations from the start of the bars on: pen, brush, then one rectangle a bar.
std::vector<Operation> BarOperations(const std::vector<Operation>& all) {
  auto first = all.begin();
  while (first != all.end() && !(*first == PenWidth(2))) ++first;
  return {first, all.end()};
}

TEST(ClearChart, PaintsTheWholeSurfaceWhite) {
  RecordingSurface surface;
  chart::ClearChart(surface, 1000, 700);
  EXPECT_THAT(surface.Operations(),
              ElementsAre(PenColor(canvas::clWhite), BrushColor(canvas::clWhite), Rectangle(0, 0, 1000, 700)));
}

// x0 = 50, y0 = 630, L = 900, Hmax = 560, gap 14, font height 35, d = 150, half = 75, halfbar = 50.
TEST(DrawBarChart, FiveTrialsAtOneHalf) {
  RecordingSurface surface(20);
  chart::DrawBarChart(surface, 1000, 700, 5, binomial::BinomialTable(5, 0.5_x));
  EXPECT_THAT(surface.Operations(),
              ElementsAre(PenWidth(3), PenColor(canvas::clBlack), MoveTo(50, 630), LineTo(950, 630),  //
                          FontHeight(35), FontName(kGothic), TextOut(50, 644, "0"),                   //
                          TextWidth("5"), TextOut(930, 644, "5"),  // the text ends at the axis' right end
                          PenWidth(2), PenColor(canvas::clBlack), BrushColor(kGrey),    //
                          Rectangle(75, 574, 175, 630), Rectangle(225, 350, 325, 630),  //
                          Rectangle(375, 70, 475, 630), Rectangle(525, 70, 625, 630),   //
                          Rectangle(675, 350, 775, 630), Rectangle(825, 574, 925, 630)));
}

struct GeometryCase {
  const char* name;
  int Wi;
  int Hi;
  int x0;
  int axis_end;  // x0 + L
  int y0;
  int font_height;
  int label_top;  // y0 + gap
};

class GeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, TiesGoToEven) {
  const GeometryCase& c = GetParam();
  RecordingSurface surface;
  chart::DrawBarChart(surface, c.Wi, c.Hi, 5, binomial::BinomialTable(5, 0.5_x));
  const auto& ops = surface.Operations();
  ASSERT_GE(ops.size(), 7u);
  EXPECT_THAT(std::vector<Operation>(ops.begin(), ops.begin() + 7),
              ElementsAre(PenWidth(3), PenColor(canvas::clBlack), MoveTo(c.x0, c.y0), LineTo(c.axis_end, c.y0),
                          FontHeight(c.font_height), FontName(kGothic), TextOut(c.x0, c.label_top, "0")));
}

INSTANTIATE_TEST_SUITE_P(Cases, GeometryTest,
                         ::testing::Values(
                             // x0 = Round(2.5) = 2, L = Round(45) = 45
                             GeometryCase{"Width50", 50, 700, 2, 47, 630, 35, 644},
                             // x0 = Round(1.5) = 2, L = Round(27) = 27
                             GeometryCase{"Width30", 30, 700, 2, 29, 630, 35, 644},
                             // font height Round(0.5) = 0, gap Round(0.2) = 0
                             GeometryCase{"Height10", 1000, 10, 50, 950, 9, 0, 9},
                             // font height Round(1.5) = 2, gap Round(0.6) = 1
                             GeometryCase{"Height30", 1000, 30, 50, 950, 27, 2, 28},
                             // font height Round(2.5) = 2, gap Round(1) = 1
                             GeometryCase{"Height50", 1000, 50, 50, 950, 45, 2, 46}),
                         test_support::RowName);

// x0 = Round(5.55) = 6, L = Round(99.9) = 100, so d = 100, half = 50, halfbar = 100 / 3:
// the one bar runs from Round(6 + 50 - 33.3) = 23 to Round(6 + 50 + 33.3) = 89.
TEST(DrawBarChart, NoTrialsGiveOneFullBarAndTwoZeroLabels) {
  RecordingSurface surface(20);
  chart::DrawBarChart(surface, 111, 700, 0, binomial::BinomialTable(0, 0.3_x));
  EXPECT_THAT(surface.Operations(),
              ElementsAre(PenWidth(3), PenColor(canvas::clBlack), MoveTo(6, 630), LineTo(106, 630),  //
                          FontHeight(35), FontName(kGothic), TextOut(6, 644, "0"),                   //
                          TextWidth("0"), TextOut(86, 644, "0"),                                     //
                          PenWidth(2), PenColor(canvas::clBlack), BrushColor(kGrey),                 //
                          Rectangle(23, 70, 89, 630)));
}

// Width 23: x0 = 1, L = 21, half = 10.5, halfbar = 7, so the bar's edges fall on
// 1 + 10.5 - 7 = 4.5 and 1 + 10.5 + 7 = 18.5 exactly.
TEST(DrawBarChart, BarEdgesTieToEven) {
  RecordingSurface surface;
  chart::DrawBarChart(surface, 23, 700, 0, binomial::BinomialTable(0, 0.5_x));
  EXPECT_THAT(BarOperations(surface.Operations()),
              ElementsAre(PenWidth(2), PenColor(canvas::clBlack), BrushColor(kGrey), Rectangle(4, 70, 18, 630)));
}

// N = 1, p = 0.0001: the bar of k = 1 is 560 * 0.0001 / 0.9999 = 0.056 pixels tall.
TEST(DrawBarChart, BarBelowHalfAPixelIsStillDrawnWithZeroHeight) {
  RecordingSurface surface;
  chart::DrawBarChart(surface, 1000, 700, 1, binomial::BinomialTable(1, 0.0001_x));
  EXPECT_THAT(BarOperations(surface.Operations()),
              ElementsAre(PenWidth(2), PenColor(canvas::clBlack), BrushColor(kGrey),  //
                          Rectangle(125, 70, 425, 630), Rectangle(575, 630, 875, 630)));
}

TEST(DrawBarChart, EmptyTableDrawsAxisAndLabelsOnly) {
  RecordingSurface surface(20);
  const binomial::ProbabilityTable empty;
  chart::DrawBarChart(surface, 1000, 700, -1, empty);
  EXPECT_THAT(surface.Operations(),
              ElementsAre(PenWidth(3), PenColor(canvas::clBlack), MoveTo(50, 630), LineTo(950, 630),  //
                          FontHeight(35), FontName(kGothic), TextOut(50, 644, "0"),                   //
                          TextWidth("-1"), TextOut(910, 644, "-1")));
}

// Width 100: x0 = 5, L = 90; 120 slots give d = 0.75, half = 0.375, halfbar = 0.25, so
// bar k spans Round(0.75 k + 5.125) to Round(0.75 k + 5.625), never a tie: some bars
// are 0 pixels wide and neighbours share columns.
TEST(DrawBarChart, ManyTrialsGiveOverlappingBarsInAscendingOrder) {
  constexpr int kTrials = 119;
  const auto table = binomial::BinomialTable(kTrials, 0.5_x);
  RecordingSurface surface;
  chart::DrawBarChart(surface, 100, 700, kTrials, table);

  const auto bars = BarOperations(surface.Operations());
  ASSERT_EQ(bars.size(), 3u + kTrials + 1);
  for (int k = 0; k <= kTrials; ++k) {
    SCOPED_TRACE(k);
    const Operation& bar = bars[static_cast<std::size_t>(3 + k)];
    ASSERT_EQ(bar.name, "Rectangle");
    EXPECT_EQ(bar.args[0], std::lround(0.75 * k + 5.125));
    EXPECT_EQ(bar.args[2], std::lround(0.75 * k + 5.625));
    EXPECT_EQ(bar.args[3], 630);
  }
  // The tallest bar is Hmax = 560 tall, the outermost ones have no height at all.
  EXPECT_EQ(bars[3 + 59].args[1], 70);
  EXPECT_EQ(bars[3 + 60].args[1], 70);
  EXPECT_EQ(bars[3].args[1], 630);
  EXPECT_EQ(bars.back().args[1], 630);
  // Spot checks of the overlap: bar 1 is empty at column 6, bar 2 is empty at column 7.
  EXPECT_EQ(bars[3 + 1], Rectangle(6, bars[3 + 1].args[1], 6, 630));
  EXPECT_EQ(bars[3 + 2], Rectangle(7, bars[3 + 2].args[1], 7, 630));
}

// The maximum divides every height: 0 / 0 is an invalid operation, x / 0 a division by zero.
TEST(DrawBarChart, ZeroMaximumIsAFloatingPointError) {
  auto zeros = binomial::AllocateProbabilityTable(1);
  {
    RecordingSurface surface;
    EXPECT_THAT([&] { chart::DrawBarChart(surface, 1000, 700, 1, zeros); },
                ThrowsMessage<rtl::EInvalidOp>(StrEq("浮動小数点数の無効な演算")));
    EXPECT_THAT(BarOperations(surface.Operations()),
                ElementsAre(PenWidth(2), PenColor(canvas::clBlack), BrushColor(kGrey)));
  }
  zeros[0] = -0.5_x;  // not a probability, but it leaves the maximum 0 under a non-zero entry
  RecordingSurface surface;
  EXPECT_THAT([&] { chart::DrawBarChart(surface, 1000, 700, 1, zeros); },
              ThrowsMessage<rtl::EZeroDivide>(StrEq("浮動小数点数の 0 による除算")));
}

TEST(DrawBarChart, TableOfAnotherSizeIsARangeErrorBeforeAnyDrawing) {
  const auto table = binomial::BinomialTable(2, 0.5_x);
  for (std::int32_t N : {5, 1, -1, -2}) {
    SCOPED_TRACE(N);
    RecordingSurface surface;
    EXPECT_THAT([&] { chart::DrawBarChart(surface, 1000, 700, N, table); },
                ThrowsMessage<rtl::ERangeError>(StrEq("範囲チェックエラー")));
    EXPECT_TRUE(surface.Operations().empty());
  }
}

}  // namespace
