#include "chart/chart_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "chart/bar_chart_view.h"
#include "chart/tests/recording_surface.h"
#include "rtl/errors.h"
#include "test_support/extended_values.h"
#include "test_support/same_bits.h"

namespace {

using chart::testing::RecordingSurface;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

constexpr const char* kName = "Bar chart of the binomial distribution";

// The view draws exactly what ClearChart and DrawBarChart draw, call for call.
TEST(BarChartView, DrawsWhatClearChartAndDrawBarChartDraw) {
  for (const std::int32_t N : {-1, 0, 5, 119}) {
    SCOPED_TRACE(N);
    const binomial::ProbabilityTable table = binomial::BinomialTable(N, 0.3_x);
    RecordingSurface expected;
    chart::ClearChart(expected, 777, 601);
    chart::DrawBarChart(expected, 777, 601, N, table);
    RecordingSurface drawn;
    chart::BarChartView view;
    view.Clear(drawn, 777, 601);
    view.Draw(drawn, 777, 601, N, 0.3_x, table);
    EXPECT_EQ(drawn.Operations(), expected.Operations());
  }
}

// What the view answers about the chart it drew, and that it answers nothing before it
// has drawn one, once cleared, or when the drawing failed.
TEST(BarChartView, AnswersOnlyAboutAChartDrawnToItsEnd) {
  chart::BarChartView view;
  RecordingSurface surface;
  EXPECT_EQ(view.AccessibleName(), kName);
  EXPECT_EQ(view.Drawn(), nullptr);
  EXPECT_EQ(view.SlotsAt(425, 100), std::nullopt);
  EXPECT_EQ(view.SlotFoot(2), std::nullopt);

  const binomial::ProbabilityTable table = binomial::BinomialTable(5, 0.5_x);
  view.Draw(surface, 1000, 700, 5, 0.5_x, table);
  EXPECT_EQ(view.AccessibleName(), "Bar chart of the binomial distribution, N = 5, p = 0.5");
  // Slot 2 spans columns 350..499 of the axis from 50 over 900 pixels, at every height of
  // the chart and only there.
  EXPECT_EQ(view.SlotsAt(425, 0), (chart::SlotRange{2, 2}));
  EXPECT_EQ(view.SlotsAt(425, 699), (chart::SlotRange{2, 2}));
  EXPECT_EQ(view.SlotsAt(425, 700), std::nullopt);
  EXPECT_EQ(view.SlotsAt(425, -1), std::nullopt);
  EXPECT_EQ(view.SlotsAt(49, 100), std::nullopt);
  EXPECT_EQ(view.SlotFoot(2), (chart::ChartPoint{425, 630}));
  EXPECT_EQ(view.SlotFoot(6), std::nullopt);
  EXPECT_EQ(view.SlotFoot(-1), std::nullopt);
  // The entries as drawn, bit for bit, and their maximum, P(2) = P(3).
  ASSERT_NE(view.Drawn(), nullptr);
  ASSERT_EQ(view.Drawn()->probabilities.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_TRUE(SameBits(view.Drawn()->probabilities[k], table[k])) << k;
  EXPECT_TRUE(SameBits(view.Drawn()->maximum, table[2]));
  EXPECT_EQ(view.Drawn()->geometry.Bar(2, view.Drawn()->geometry.BarHeight(table[2], view.Drawn()->maximum)),
            (chart::BarRect{375, 70, 475, 630}));

  view.Clear(surface, 1000, 700);
  EXPECT_EQ(view.Drawn(), nullptr);
  EXPECT_EQ(view.AccessibleName(), kName);
  EXPECT_EQ(view.SlotsAt(425, 100), std::nullopt);

  // A table of another size draws nothing; a zero maximum stops after the labels.
  RecordingSurface refused;
  EXPECT_THAT([&] { view.Draw(refused, 1000, 700, 4, 0.5_x, table); },
              ThrowsMessage<rtl::ERangeError>(StrEq("範囲チェックエラー")));
  EXPECT_TRUE(refused.Operations().empty());
  EXPECT_EQ(view.Drawn(), nullptr);
  view.Draw(surface, 1000, 700, 5, 0.5_x, table);
  EXPECT_THROW(view.Draw(surface, 1000, 700, 1, 0.5_x, binomial::AllocateProbabilityTable(1)), rtl::EInvalidOp);
  EXPECT_EQ(view.Drawn(), nullptr);
  EXPECT_EQ(view.AccessibleName(), kName);
}

// An axis without bars: a chart with no slot to point at.
TEST(BarChartView, AnEmptyTableGivesAChartWithoutSlots) {
  chart::BarChartView view;
  RecordingSurface surface;
  view.Draw(surface, 1000, 700, -1, 0.5_x, binomial::ProbabilityTable());
  EXPECT_EQ(view.AccessibleName(), "Bar chart of the binomial distribution, N = -1, p = 0.5");
  EXPECT_EQ(view.SlotsAt(500, 100), std::nullopt);
  EXPECT_EQ(view.SlotFoot(0), std::nullopt);
}

}  // namespace
