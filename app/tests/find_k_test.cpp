// "Find k…" end to end through the backend's test driver, the same tests over every
// backend: the dialog as it opens (read back from the window system where there is one),
// answered as a user answers it, and what the chart then shows: the range or ranges
// shaded, the answer's text in the tip and the chart's accessible name, or the error
// dialog with nothing changed.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/chart_extras.h"
#include "app/tests/program_fixture.h"
#include "chart/bar_chart.h"
#include "chart/range_shading.h"
#include "platform/event_dispatch.h"
#include "platform/testing/test_driver.h"
#include "test_support/row_name.h"

namespace {

using binomial::SuccessRange;
using platform::peer::ChoiceAnswer;
using platform::testing::ShownDialog;

// The dialog's choices, in order.
enum Choice : std::size_t { kLowerQuantile, kUpperQuantile, kLowerRegion, kUpperRegion, kTwoSided };

class FindKTest : public ProgramTest {
 protected:
  FindKTest() : ProgramTest(Extras::kWith) {}

  TChartExtras& Extras() const { return *TChartExtras::Of(*Form1); }

  // Chooses "Find k…" as the context menu does (its entry runs through the event
  // funnel), with the dialog answered by answer, or cancelled.
  void FindK(std::optional<ChoiceAnswer> answer) {
    driver_->AnswerChoiceDialogs({std::move(answer)});
    platform::DispatchEvent([this] { Extras().FindK(); });
    driver_->ProcessEvents();
  }

  std::vector<ShownDialog> Dialogs() const { return driver_->Dialogs(); }

  // The colour in the middle of k's bar, just above the axis, as the screen shows it.
  canvas::TColor BarColour(std::int32_t k) const {
    const chart::ChartView& view = Form1->ChartView();
    const std::optional<chart::ChartPoint> foot = view.SlotFoot(k);
    if (!foot) {
      ADD_FAILURE() << "no bar for k = " << k;
      return canvas::clWhite;
    }
    return Form1->Image1->Shown()->Pixel(foot->x, foot->y - 3);
  }
};

// B(5, 1/2): P(X ≤ k) = 1/32, 3/16, 1/2, 13/16, 31/32, 1 and P(X ≥ k) the mirror image
// (Python's fractions):
//   from fractions import Fraction as F; from math import comb
//   P = [F(comb(5, k), 32) for k in range(6)]
//   low = [sum(P[:k + 1]) for k in range(6)]; up = [sum(P[k:]) for k in range(6)]
//   min(k for k in range(6) if low[k] >= F(1, 2))  -> 2   (a tie: P(X ≤ 2) = 1/2)
//   max(k for k in range(6) if up[k] >= F(3, 4))   -> 2   (13/16 = 0.8125)
//   [k for k in range(6) if low[k] <= F(1, 5)]     -> [0, 1]  (3/16 = 0.1875)
//   [k for k in range(6) if up[k] <= F(1, 5)]      -> [4, 5]
//   two-sided at 1/10: low[k] <= 1/20 -> [0], up[k] <= 1/20 -> [5] (1/32 = 0.03125 each)
//   [k for k in range(6) if low[k] <= F(1, 100)]   -> []
struct AnswerCase {
  const char* name;
  const char* separator;
  const char* q;
  Choice choice;
  std::vector<SuccessRange> ranges;  // shaded, ascending
  const char* tip;
};

class Answers : public FindKTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, AreSelectedOnTheChartAndShownInTheTip) {
  const AnswerCase& c = GetParam();
  rtl::DefaultFormatSettings().DecimalSeparator = c.separator;
  Go("5", std::string("0") + c.separator + "5");
  FindK(ChoiceAnswer{c.q, c.choice});
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Extras().ShadedRanges(), c.ranges);
  const std::optional<SuccessRange> single = c.ranges.size() == 1 ? std::optional(c.ranges.front()) : std::nullopt;
  EXPECT_EQ(Extras().SelectedRange(), single);
  for (std::int32_t k = 0; k <= 5; ++k) {
    bool shaded = false;
    for (const SuccessRange& range : c.ranges) shaded = shaded || (range.first <= k && k <= range.last);
    // The rest of the shown chart is GO's, copied under the shading.
    EXPECT_EQ(BarColour(k), shaded ? chart::kRangeHighlightColor : chart::kBarColor) << "k = " << k;
  }
  // What the tip shows is what screen readers hear, on one line.
  std::string spoken = c.tip;
  for (std::size_t at = spoken.find('\n'); at != std::string::npos; at = spoken.find('\n', at))
    spoken.replace(at, 1, ", ");
  EXPECT_EQ(Extras().ChartAccessibleName(), spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Answers,
    ::testing::Values(
        AnswerCase{
            "LowerQuantileAtATie", ".", "0.5", kLowerQuantile, {{0, 2}}, "lower quantile: k = 2\nP(X ≤ 2) = 0.5 ≥ 0.5"},
        AnswerCase{"UpperQuantile",
                   ".",
                   "0.75",
                   kUpperQuantile,
                   {{2, 5}},
                   "upper quantile: k = 2\nP(X ≥ 2) = 0.8125 ≥ 0.75\nP(X < 2) = 0.1875 ≤ 1 − q = 0.25"},
        AnswerCase{
            "LowerRegion", ".", "0.2", kLowerRegion, {{0, 1}}, "rejection region: k = 0…1\nP(X ≤ 1) = 0.1875 ≤ 0.2"},
        AnswerCase{"UpperRegionTypedWithAComma",
                   ",",
                   "0,2",
                   kUpperRegion,
                   {{4, 5}},
                   "rejection region: k = 4…5\nP(X ≥ 4) = 0,1875 ≤ 0,2"},
        AnswerCase{"TwoSidedRegionIsTwoRanges",
                   ".",
                   "0.1",
                   kTwoSided,
                   {{0, 0}, {5, 5}},
                   "rejection region: k = 0 and k = 5\nP(X ≤ 0) = 0.03125 ≤ 0.05\nP(X ≥ 5) = 0.03125 ≤ 0.05\n"
                   "P(X ≤ 0) + P(X ≥ 5) = 0.0625"},
        AnswerCase{
            "EmptyRegionSelectsNothing", ".", "0.01", kLowerRegion, {}, "No k qualifies: P(X ≤ 0) = 0.03125 > 0.01"}),
    test_support::RowName);

struct RefusedCase {
  const char* name;
  const char* separator;
  const char* q;
  const char* message;
};

class Refused : public FindKTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, GetTheErrorDialogAndChangeNothing) {
  const RefusedCase& c = GetParam();
  rtl::DefaultFormatSettings().DecimalSeparator = c.separator;
  Go("5", std::string("0") + c.separator + "5");
  // A region found first: it stays as it was.
  FindK(ChoiceAnswer{std::string("0") + c.separator + "2", kLowerRegion});
  const std::vector<SuccessRange> before = Extras().ShadedRanges();
  const std::string name = Extras().ChartAccessibleName();
  ASSERT_EQ(before, (std::vector<SuccessRange>{{0, 1}}));

  FindK(ChoiceAnswer{c.q, kUpperRegion});
  EXPECT_EQ(Dialogs(), (std::vector<ShownDialog>{{application_.Title(), c.message}}));
  EXPECT_EQ(Extras().ShadedRanges(), before);
  EXPECT_EQ(Extras().ChartAccessibleName(), name);
  EXPECT_EQ(BarColour(5), canvas::TColor(0x969696));
  EXPECT_EQ(BarColour(1), chart::kRangeHighlightColor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(RefusedCase{"Zero", ".", "0", "'0' is not a probability between 0 and 1 (both excluded)"},
                      RefusedCase{"One", ".", "1", "'1' is not a probability between 0 and 1 (both excluded)"},
                      RefusedCase{"NotANumber", ".", "abc", "'abc' は浮動小数点数ではありません."},
                      RefusedCase{"CommaUnderAPoint", ".", "0,5", "'0,5' は浮動小数点数ではありません."},
                      RefusedCase{"PointUnderAComma", ",", "0.5", "'0.5' は浮動小数点数ではありません."}),
    test_support::RowName);

TEST_F(FindKTest, CancelChangesNothing) {
  Go("5", "0.5");
  FindK(ChoiceAnswer{"0.2", kLowerRegion});
  const std::string name = Extras().ChartAccessibleName();
  FindK(std::nullopt);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Extras().ShadedRanges(), (std::vector<SuccessRange>{{0, 1}}));
  EXPECT_EQ(Extras().ChartAccessibleName(), name);
}

TEST_F(FindKTest, TheDialogStatesItsConventionAndOpensAgainWithWhatTheUserLeft) {
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  Go("5", "0,5");
  FindK(ChoiceAnswer{"0,25", kUpperQuantile});
  // A q refused is kept too, for the user to mend.
  FindK(ChoiceAnswer{"abc", kTwoSided});
  FindK(std::nullopt);
  const std::vector<platform::peer::ChoiceRequest> asked = driver_->ChoiceDialogs();
  ASSERT_EQ(asked.size(), 3u);
  // The first opening: the usual level, with the user's separator; the first choice.
  EXPECT_EQ(asked[0].title, "Find k");
  EXPECT_EQ(asked[0].text_label, "q = ");
  EXPECT_EQ(asked[0].text, "0,05");
  EXPECT_EQ(asked[0].choices_label, "Find");
  EXPECT_EQ(asked[0].choices,
            (std::vector<std::string>{"Lower quantile", "Upper quantile", "Rejection region: lower tail",
                                      "Rejection region: upper tail", "Rejection region: two-sided"}));
  EXPECT_EQ(asked[0].chosen, 0u);
  EXPECT_EQ(asked[0].note,
            "P(X ≤ k) and P(X ≥ k) include k: a quantile reaches q (≥ q), a rejection region stays within q (≤ q; "
            "two-sided: q/2 each side).");
  EXPECT_EQ(asked[1].text, "0,25");
  EXPECT_EQ(asked[1].chosen, 1u);
  EXPECT_EQ(asked[2].text, "abc");
  EXPECT_EQ(asked[2].chosen, 4u);
}

TEST_F(FindKTest, AChartWithoutBarsHasNothingToFind) {
  Go("-1", "0.5");
  FindK(ChoiceAnswer{"0.5", kLowerQuantile});
  EXPECT_TRUE(driver_->ChoiceDialogs().empty());
  EXPECT_TRUE(Extras().ShadedRanges().empty());
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(FindKTest, WithNothingFoundTheChartIsGosAndANewGoClearsAnAnswer) {
  Go("5", "0.5");
  const std::string name = Extras().ChartAccessibleName();
  FindK(ChoiceAnswer{"0.1", kTwoSided});
  EXPECT_EQ(BarColour(0), chart::kRangeHighlightColor);
  Go("5", "0.5");
  EXPECT_TRUE(Extras().ShadedRanges().empty());
  EXPECT_EQ(Extras().ChartAccessibleName(), name);
  for (std::int32_t k = 0; k <= 5; ++k) EXPECT_EQ(BarColour(k), canvas::TColor(0x969696)) << "k = " << k;
  EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
