// The window's extras around the chart over the in-memory window system: what the
// peers are given (names, tooltip source, context menu, Copy command) and what they do
// with the chart that GO drew, error paths included.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/chart_extras.h"
#include "app/main_form.h"
#include "app/tests/program_fixture.h"
#include "binomial/binomial.h"
#include "canvas/png_encoder.h"
#include "chart/chart_geometry.h"
#include "chart/normal_curve.h"
#include "chart/range_shading.h"
#include "platform/application.h"
#include "platform/memory/memory_backend.h"
#include "platform/testing/test_driver.h"
#include "rtl/round.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"
#include "test_support/same_bits.h"

namespace {

using platform::memory::DesktopRecord;
using platform::memory::PlacedToolTip;
using platform::memory::TheWorld;
using platform::peer::NavigationKey;
using rtl::extended;

DesktopRecord& Desktop() { return TheWorld().desktop; }

std::vector<platform::TColor> PixelsOf(const platform::Raster& raster) {
  std::vector<platform::TColor> pixels;
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x) pixels.push_back(raster.Pixel(x, y));
  return pixels;
}

class ChartExtrasTest : public ProgramTest {
 protected:
  ChartExtrasTest() : ProgramTest(Extras::kWith) {}

  std::string AccessibleName(const platform::TControl& control) const {
    return Desktop().accessible_names.at(&control.Peer());
  }
  std::string ToolTip(int x, int y) const { return Desktop().tool_tip_sources.at(&Form1->Image1->Peer())(x, y); }
  const std::vector<platform::peer::MenuEntry>& Menu() const {
    return Desktop().context_menus.at(&Form1->Image1->Peer());
  }
  std::vector<bool> MenuEnabled() const {
    std::vector<bool> enabled;
    for (const auto& entry : Menu()) enabled.push_back(entry.enabled());
    return enabled;
  }
  void PressCopyKeys() { Desktop().copy_commands.at (&Form1->Peer())(); }
  // Chooses the context menu's entry of that caption.
  void Choose(const std::string& caption) {
    for (const auto& entry : Menu()) {
      if (entry.caption == caption) return entry.action();
    }
    ADD_FAILURE() << "no menu entry " << caption;
  }
  // The chart is a tab stop while it takes navigation keys.
  bool ChartIsATabStop() const { return Desktop().navigation_keys.contains(&Form1->Image1->Peer()); }
  void PressKeys(std::initializer_list<NavigationKey> keys) {
    for (const NavigationKey key : keys) Desktop().navigation_keys.at (&Form1->Image1->Peer())(key);
  }
  PlacedToolTip PlacedTip() const { return Desktop().placed_tool_tips.at(&Form1->Image1->Peer()); }

  const platform::Raster& Picture() const { return Form1->Image1->Bitmap()->Pixels(); }

  // The centre column of slot k, from the chart's geometry: x0 + (k + 1/2) × L / (N + 1).
  int SlotCentre(int k, std::int32_t N) const {
    const int width = Form1->Image1->Width();
    const extended x0 = rtl::Round(width * 0.05_x);
    const extended L = rtl::Round(width * 0.9_x);
    return static_cast<int>(rtl::TruncateToInt64(x0 + (k + 0.5_x) * L / (N + 1)));
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& dialog : driver_->Dialogs()) texts.push_back(dialog.text);
    return texts;
  }
};

TEST_F(ChartExtrasTest, ControlsAreNamedForScreenReadersAndTheChartAfterItsValues) {
  EXPECT_EQ(AccessibleName(*Form1->NEdit), "N");
  EXPECT_EQ(AccessibleName(*Form1->PEdit), "p");
  EXPECT_EQ(AccessibleName(*Form1->GOButton), "GO");
  EXPECT_EQ(AccessibleName(*Form1->ExitButton), "Exit");
  EXPECT_EQ(AccessibleName(*Form1->Image1), "Bar chart of the binomial distribution");
  Go("5", "0.5");
  EXPECT_EQ(AccessibleName(*Form1->Image1), "Bar chart of the binomial distribution, N = 5, p = 0.5");
  Go("12", "0.3");
  EXPECT_EQ(AccessibleName(*Form1->Image1), "Bar chart of the binomial distribution, N = 12, p = 0.3");
  // A failed GO leaves a white area: the name no longer tells of a chart.
  Go("12", "1");
  EXPECT_EQ(AccessibleName(*Form1->Image1), "Bar chart of the binomial distribution");
}

struct CaptionCase {
  const char* name;
  const char* caption;
  const char* expected;
};

class LabelCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(LabelCaption, GivesTheEditBoxItsName) {
  EXPECT_EQ(NameFromLabelCaption(GetParam().caption), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelCaption,
                         ::testing::Values(CaptionCase{"EqualsSign", "N = ", "N"},
                                           CaptionCase{"Colon", "Name:", "Name"}, CaptionCase{"Blanks", "  p  ", "p"},
                                           CaptionCase{"Nothing", " = ", ""}),
                         test_support::RowName);

TEST_F(ChartExtrasTest, ToolTipTellsKItsProbabilityAndBothTailsAsBinary64ReadsThem) {
  // Nothing before the first chart.
  EXPECT_EQ(ToolTip(SlotCentre(2, 5), 100), "");
  Go("5", "0.5");
  const binomial::ProbabilityTable table = binomial::BinomialTable(5, 0.5_x);
  for (int k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const std::string tip = ToolTip(SlotCentre(k, 5), 100);
    // Each line "name = value", split at its last " = ".
    std::vector<std::string> names;
    std::vector<std::string> value;
    for (std::size_t start = 0; start <= tip.size();) {
      const std::size_t end = std::min(tip.find('\n', start), tip.size());
      const std::string line = tip.substr(start, end - start);
      const std::size_t equals = line.rfind(" = ");
      ASSERT_NE(equals, std::string::npos) << tip;
      names.push_back(line.substr(0, equals));
      value.push_back(line.substr(equals + 3));
      start = end + 1;
    }
    const std::string K = std::to_string(k);
    ASSERT_EQ(names, (std::vector<std::string>{"k", "P(X = " + K + ")", "P(X ≤ " + K + ")", "P(X ≥ " + K + ")"}));
    EXPECT_EQ(value[0], K);
    value.erase(value.begin());
    extended below = 0;
    extended above = 0;
    for (int j = 0; j <= 5; ++j) (j <= k ? below : above) += table[static_cast<std::size_t>(j)];
    above += table[static_cast<std::size_t>(k)];
    // Each value reads back to the table's value (or sum) rounded to binary64.
    EXPECT_EQ(std::strtod(value[0].c_str(), nullptr), static_cast<double>(table[static_cast<std::size_t>(k)])) << tip;
    EXPECT_EQ(std::strtod(value[1].c_str(), nullptr), static_cast<double>(below)) << tip;
    EXPECT_EQ(std::strtod(value[2].c_str(), nullptr), static_cast<double>(above)) << tip;
  }
  // B(5, 0.5) in the digits of every textbook.
  EXPECT_EQ(ToolTip(SlotCentre(2, 5), 100), "k = 2\nP(X = 2) = 0.3125\nP(X ≤ 2) = 0.5\nP(X ≥ 2) = 0.8125");
  // Outside the axis's span, and below the picture, nothing.
  const int width = Form1->Image1->Width();
  EXPECT_EQ(ToolTip(rtl::Round(width * 0.05_x) - 1, 100), "");
  EXPECT_EQ(ToolTip(rtl::Round(width * 0.05_x) + rtl::Round(width * 0.9_x), 100), "");
  EXPECT_EQ(ToolTip(SlotCentre(2, 5), Picture().Height()), "");
  EXPECT_EQ(ToolTip(-1, 100), "");
}

TEST_F(ChartExtrasTest, ToolTipForSlotsNarrowerThanAPixelNamesTheRangeAndTheLargest) {
  Go("16378", "0.5");
  const binomial::ProbabilityTable table = binomial::BinomialTable(16378, 0.5_x);
  // The middle column of the axis holds several of the middle slots.
  const std::string tip = ToolTip(Form1->Image1->Width() / 2, 100);
  int first = 0;
  int last = 0;
  char value[64] = {};
  ASSERT_EQ(std::sscanf(tip.c_str(), "k = %d…%d\nmax P = %63s", &first, &last, value), 3) << tip;
  EXPECT_NE(tip.find("\nP(X ≤ " + std::to_string(last) + ") = "), std::string::npos) << tip;
  EXPECT_NE(tip.find("\nP(X ≥ " + std::to_string(first) + ") = "), std::string::npos) << tip;
  EXPECT_LT(first, last);
  EXPECT_LE(first, 8189);
  EXPECT_GE(last, 8189);
  extended largest = 0;
  for (int k = first; k <= last; ++k) largest = std::max(largest, table[static_cast<std::size_t>(k)]);
  EXPECT_EQ(std::strtod(value, nullptr), static_cast<double>(largest)) << tip;
}

TEST_F(ChartExtrasTest, AfterAFailedGoNothingIsToldCopiedOrSavedUntilTheNextChart) {
  Go("5", "0.5");
  ASSERT_NE(ToolTip(SlotCentre(2, 5), 100), "");
  Go("5", "x");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(ToolTip(SlotCentre(2, 5), 100), "");
  EXPECT_EQ(MenuEnabled(), (std::vector<bool>{false, false, false, false, false, false}));
  PressCopyKeys();
  for (const auto& entry : Menu()) entry.action();
  EXPECT_FALSE(Desktop().clipboard.has_value());
  EXPECT_FALSE(Desktop().clipboard_text.has_value());
  EXPECT_TRUE(Desktop().save_requests.empty());
  Go("5", "0.5");
  EXPECT_NE(ToolTip(SlotCentre(2, 5), 100), "");
}

TEST_F(ChartExtrasTest, ContextMenuOffersCopyCopyValuesSaveAndSummaryOnceAChartIsDrawn) {
  std::vector<std::string> captions;
  for (const auto& entry : Menu()) captions.push_back(entry.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Copy", "Copy values", "Save as PNG…", "Summary…", "Find k…",
                                                "Normal approximation"}));
  EXPECT_EQ(MenuEnabled(), (std::vector<bool>{false, false, false, false, false, false}));
  Go("5", "0.5");
  EXPECT_EQ(MenuEnabled(), (std::vector<bool>{true, true, true, true, true, true}));
}

// "Normal approximation": a check item, off at start; on, the curve lies over each chart in
// an overlay (GO's bitmap as drawn), Copy takes it, and the tip adds the approximation;
// for N = 0 nothing is drawn and the tip says why.
TEST_F(ChartExtrasTest, NormalApproximationDrawsTheCurveOverEachChartAndAddsItToTheTip) {
  const auto checked = [this] {
    for (const auto& entry : Menu()) {
      if (entry.caption == "Normal approximation") return entry.checked && entry.checked();
    }
    return false;
  };
  const auto curve_pixels = [](const std::vector<platform::TColor>& pixels) {
    return std::count(pixels.begin(), pixels.end(), chart::kNormalCurveColor);
  };
  Go("100", "0.5");
  EXPECT_FALSE(checked());
  const std::vector<platform::TColor> bitmap = PixelsOf(Picture());
  EXPECT_EQ(PixelsOf(*Form1->Image1->Shown()), bitmap);
  EXPECT_EQ(ToolTip(SlotCentre(50, 100), 100).find("normal"), std::string::npos);

  Choose("Normal approximation");
  EXPECT_TRUE(checked());
  EXPECT_EQ(PixelsOf(Picture()), bitmap);
  const std::vector<platform::TColor> shown = PixelsOf(*Form1->Image1->Shown());
  const int width = Form1->Image1->Width();
  // One vertex a column across the axis, at least, and nothing but the curve changed.
  const chart::ChartGeometry geometry(width, Form1->Image1->Height(), 100);
  EXPECT_GE(curve_pixels(shown), geometry.L());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != bitmap[i]) {
      ASSERT_EQ(shown[i], chart::kNormalCurveColor) << "pixel " << i;
    }
  }
  // Φ(0.1) − Φ(−0.1) = 0.0796556745…
  EXPECT_NE(ToolTip(SlotCentre(50, 100), 100).find("\nnormal ≈ 0.0796556"), std::string::npos)
      << ToolTip(SlotCentre(50, 100), 100);
  Choose("Copy");
  ASSERT_TRUE(Desktop().clipboard.has_value());
  EXPECT_EQ(Desktop().clipboard->pixels, shown);

  // It stays on for the next chart; N = 0 has no curve.
  Go("20", "0.3");
  EXPECT_TRUE(checked());
  EXPECT_GT(curve_pixels(PixelsOf(*Form1->Image1->Shown())), 0);
  Go("0", "0.3");
  EXPECT_EQ(PixelsOf(*Form1->Image1->Shown()), PixelsOf(Picture()));
  EXPECT_NE(ToolTip(SlotCentre(0, 0), 100).find("\nnormal ≈ none: σ = 0, no curve"), std::string::npos)
      << ToolTip(SlotCentre(0, 0), 100);

  Go("100", "0.5");
  Choose("Normal approximation");
  EXPECT_FALSE(checked());
  EXPECT_EQ(PixelsOf(*Form1->Image1->Shown()), PixelsOf(Picture()));
}

// The summary window opens on the chart, follows each GO while open (a GO that ends in an
// error leaves it open, saying so), and stays closed once the user has closed it.
TEST_F(ChartExtrasTest, SummaryWindowShowsTheChartsSummaryAndFollowsEachGoWhileOpen) {
  TSummaryWindow& summary = TChartExtras::Of(*Form1)->Summary();
  Go("10", "0.5");
  EXPECT_FALSE(summary.IsOpen());
  Choose("Summary…");
  ASSERT_TRUE(summary.IsOpen());
  EXPECT_EQ(summary.Window()->Text(),
            "N = 10\np = 0.5\nmean μ = Np = 5\nvariance σ² = Np(1 − p) = 2.5\n"
            "standard deviation σ = 1.5811388300841898\nmode = 5\nmedian = 5\n"
            "μ ± σ: k = 4…6, P(4 ≤ X ≤ 6) = 0.65625\nμ ± 2σ: k = 2…8, P(2 ≤ X ≤ 8) = 0.978515625\n"
            "μ ± 3σ: k = 1…9, P(1 ≤ X ≤ 9) = 0.998046875\n"
            "σ > 3: no, the normal approximation is rough here (rule of thumb: σ > 3)");

  Go("10", "x");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(summary.IsOpen());
  EXPECT_EQ(summary.Window()->Text(), "No chart: the summary follows the next chart drawn.");

  // In the user's numbers; N = 0 has its one k and no spread.
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  Go("0", "0,25");
  EXPECT_EQ(summary.Window()->Text(),
            "N = 0\np = 0,25\nmean μ = Np = 0\nvariance σ² = Np(1 − p) = 0\nstandard deviation σ = 0\nmode = 0\n"
            "median = 0\nμ ± σ: k = 0, P(X = 0) = 1\nμ ± 2σ: k = 0, P(X = 0) = 1\nμ ± 3σ: k = 0, P(X = 0) = 1\n"
            "σ > 3: no, the normal approximation is rough here (rule of thumb: σ > 3)");
  Go("3", "0,25");
  EXPECT_TRUE(summary.Window()->Text().starts_with("N = 3\np = 0,25\nmean μ = Np = 0,75\n"))
      << summary.Window()->Text();

  // Escape or the close box.
  summary.Window()->Close();
  EXPECT_FALSE(summary.IsOpen());
  Go("5", "0,5");
  EXPECT_FALSE(summary.IsOpen());
  Choose("Summary…");
  EXPECT_TRUE(summary.IsOpen());
  EXPECT_TRUE(summary.Window()->Text().starts_with("N = 5\np = 0,5\n")) << summary.Window()->Text();
}

TEST_F(ChartExtrasTest, CopyPutsTheBitmapOnTheClipboardButCtrlCLeavesAnEditBoxItsOwnCopy) {
  Go("5", "0.5");
  Form1->NEdit->SetFocus();
  PressCopyKeys();
  EXPECT_FALSE(Desktop().clipboard.has_value());
  Form1->GOButton->SetFocus();
  PressCopyKeys();
  ASSERT_TRUE(Desktop().clipboard.has_value());
  EXPECT_EQ(Desktop().clipboard->width, Picture().Width());
  EXPECT_EQ(Desktop().clipboard->height, Picture().Height());
  EXPECT_EQ(Desktop().clipboard->pixels, PixelsOf(Picture()));

  // The menu's Copy copies whatever has the focus.
  Desktop().clipboard.reset();
  Form1->PEdit->SetFocus();
  Menu()[0].action();
  ASSERT_TRUE(Desktop().clipboard.has_value());
  EXPECT_EQ(Desktop().clipboard->pixels, PixelsOf(Picture()));
}

// The lines of a text whose every line ends in "\n", split at the tabs.
std::vector<std::vector<std::string>> TabbedLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    std::vector<std::string> fields;
    for (std::size_t field = start;;) {
      const std::size_t tab = std::min(text.find('\t', field), end);
      fields.push_back(text.substr(field, tab - field));
      if (tab == end) break;
      field = tab + 1;
    }
    lines.push_back(fields);
    start = end + 1;
  }
  EXPECT_EQ(start, text.size()) << "the last line has no end";
  return lines;
}

TEST_F(ChartExtrasTest, CopyValuesPutsTheTableOnTheClipboardAsTextInTheUsersNumbers) {
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  Go("5", "0,5");
  ASSERT_TRUE(driver_->Dialogs().empty());
  Choose("Copy values");
  ASSERT_TRUE(Desktop().clipboard_text.has_value());
  EXPECT_FALSE(Desktop().clipboard.has_value());
  const auto lines = TabbedLines(*Desktop().clipboard_text);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], (std::vector<std::string>{"k", "P(X = k)"}));
  // The chart's own values, bit for bit: a few units in the last place off 1/32, 5/32, ...
  const binomial::ProbabilityTable table = binomial::BinomialTable(5, 0.5_x);
  const extended thirty_seconds[] = {1, 5, 10, 10, 5, 1};
  for (std::size_t k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(lines[k + 1].size(), 2u);
    EXPECT_EQ(lines[k + 1][0], std::to_string(k));
    const extended value = rtl::StrToFloat(lines[k + 1][1], rtl::FormatSettings{","});
    EXPECT_TRUE(SameBits(value, table[k])) << lines[k + 1][1];
    EXPECT_NEAR(static_cast<double>(value * 32), static_cast<double>(thirty_seconds[k]), 1e-15);
  }
  // The picture's Copy replaces the text, as a clipboard does.
  Choose("Copy");
  EXPECT_TRUE(Desktop().clipboard.has_value());
  EXPECT_FALSE(Desktop().clipboard_text.has_value());
}

TEST_F(ChartExtrasTest, CopyValuesWithARangeSelectedAddsTheRangesLinesAfterTheTable) {
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  Go("5", "0,5");
  Choose("Copy values");
  ASSERT_TRUE(Desktop().clipboard_text.has_value());
  const std::string table = *Desktop().clipboard_text;
  PressKeys({NavigationKey::kHome, NavigationKey::kRight, NavigationKey::kRight, NavigationKey::kShiftRight,
             NavigationKey::kShiftRight});
  Choose("Copy values");
  ASSERT_TRUE(Desktop().clipboard_text.has_value());
  const std::string text = *Desktop().clipboard_text;
  ASSERT_EQ(text.substr(0, table.size()), table);
  const auto lines = TabbedLines(text.substr(table.size()));
  // An empty line, then the range inside, 25/32, and outside, 7/32, each in full.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::vector<std::string>{""});
  ASSERT_EQ(lines[1].size(), 2u);
  ASSERT_EQ(lines[2].size(), 2u);
  EXPECT_EQ(lines[1][0], "P(2 ≤ X ≤ 4)");
  EXPECT_EQ(lines[2][0], "P(X < 2) + P(X > 4)");
  EXPECT_NEAR(static_cast<double>(rtl::StrToFloat(lines[1][1], rtl::FormatSettings{","})), 25.0 / 32, 1e-15);
  EXPECT_NEAR(static_cast<double>(rtl::StrToFloat(lines[2][1], rtl::FormatSettings{","})), 7.0 / 32, 1e-15);
  // Without the selection, the table alone again.
  PressKeys({NavigationKey::kEscape});
  Choose("Copy values");
  EXPECT_EQ(Desktop().clipboard_text, table);
}

TEST_F(ChartExtrasTest, CopyValuesOfTheLargestChartHasALineForEveryK) {
  Go("16378", "0.5");
  Choose("Copy values");
  ASSERT_TRUE(Desktop().clipboard_text.has_value());
  const auto lines = TabbedLines(*Desktop().clipboard_text);
  ASSERT_EQ(lines.size(), 16380u);
  const binomial::ProbabilityTable table = binomial::BinomialTable(16378, 0.5_x);
  for (const std::size_t k : {std::size_t{0}, std::size_t{8189}, std::size_t{16378}}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(lines[k + 1][0], std::to_string(k));
    EXPECT_TRUE(SameBits(rtl::StrToFloat(lines[k + 1][1], rtl::FormatSettings{"."}), table[k])) << lines[k + 1][1];
  }
  // 2^-16378, far below binary64's range, as the extended value holds it.
  EXPECT_EQ(lines[1][1].substr(lines[1][1].size() - 6), "e-4931");
}

TEST_F(ChartExtrasTest, KeysSelectAKShowItsValuesAtItsBarAndNameTheChartAfterThem) {
  Go("5", "0.5");
  ASSERT_TRUE(ChartIsATabStop());
  const std::vector<platform::TColor> before = PixelsOf(Picture());
  const int axis_row = rtl::Round(Form1->Image1->Height() * 0.9_x);
  struct Step {
    std::initializer_list<NavigationKey> keys;
    const char* name;
  };
  const Step steps[] = {
      {{NavigationKey::kHome}, "k = 0, P(X = 0) = 0.03125, P(X ≤ 0) = 0.03125, P(X ≥ 0) = 1"},
      {{NavigationKey::kRight, NavigationKey::kRight}, "k = 2, P(X = 2) = 0.3125, P(X ≤ 2) = 0.5, P(X ≥ 2) = 0.8125"},
      {{NavigationKey::kLeft}, "k = 1, P(X = 1) = 0.15625, P(X ≤ 1) = 0.1875, P(X ≥ 1) = 0.96875"},
      // A tenth of 6 slots is one slot; Page Up counts up, as on a slider.
      {{NavigationKey::kPageUp}, "k = 2, P(X = 2) = 0.3125, P(X ≤ 2) = 0.5, P(X ≥ 2) = 0.8125"},
      {{NavigationKey::kEnd, NavigationKey::kRight, NavigationKey::kPageUp},
       "k = 5, P(X = 5) = 0.03125, P(X ≤ 5) = 1, P(X ≥ 5) = 0.03125"},
      {{NavigationKey::kPageDown}, "k = 4, P(X = 4) = 0.15625, P(X ≤ 4) = 0.96875, P(X ≥ 4) = 0.1875"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    PressKeys(step.keys);
    EXPECT_EQ(AccessibleName(*Form1->Image1), step.name);
  }
  PressKeys({NavigationKey::kHome, NavigationKey::kRight, NavigationKey::kRight});
  EXPECT_EQ(PlacedTip(),
            (PlacedToolTip{SlotCentre(2, 5), axis_row, "k = 2\nP(X = 2) = 0.3125\nP(X ≤ 2) = 0.5\nP(X ≥ 2) = 0.8125"}));
  // With the user's decimal separator, as the tooltip writes it.
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  PressKeys({NavigationKey::kLeft});
  EXPECT_EQ(AccessibleName(*Form1->Image1), "k = 1, P(X = 1) = 0,15625, P(X ≤ 1) = 0,1875, P(X ≥ 1) = 0,96875");
  EXPECT_EQ(PixelsOf(Picture()), before);
  EXPECT_TRUE(Messages().empty());
}

// B(5, 1/2) is 1, 5, 10, 10, 5, 1 over 32: every sum below is a binary fraction, written exactly.
TEST_F(ChartExtrasTest, ShiftKeysSelectARangeFromTheKReachedShadeItAndTellItsValues) {
  using K = NavigationKey;
  Go("5", "0.5");
  const std::vector<platform::TColor> drawn = PixelsOf(Picture());
  const int axis_row = rtl::Round(Form1->Image1->Height() * 0.9_x);
  const auto shown = [] { return PixelsOf(*platform::memory::TheWorld().pictures.at(&Form1->Image1->Peer())); };
  struct Step {
    std::initializer_list<NavigationKey> keys;
    int tip_at;  // the k at whose foot the tip stands
    const char* tip;
  };
  const Step steps[] = {
      {{K::kHome, K::kRight, K::kRight, K::kShiftRight, K::kShiftRight},
       4,
       "k = 2…4\nP(2 ≤ X ≤ 4) = 0.78125\n= P(X ≤ 4) − P(X ≤ 1) = 0.96875 − 0.1875\nP(X < 2) + P(X > 4) = 0.21875"},
      // Back past where it started: the range runs the other way from the same k.
      {{K::kShiftLeft, K::kShiftLeft, K::kShiftLeft},
       1,
       "k = 1…2\nP(1 ≤ X ≤ 2) = 0.46875\n= P(X ≤ 2) − P(X ≤ 0) = 0.5 − 0.03125\nP(X < 1) + P(X > 2) = 0.53125"},
      {{K::kShiftHome}, 0, "k = 0…2\nP(0 ≤ X ≤ 2) = 0.5\n= P(X ≤ 2)\nP(X > 2) = 0.5"},
      {{K::kShiftEnd}, 5, "k = 2…5\nP(2 ≤ X ≤ 5) = 0.8125\n= P(X ≤ 5) − P(X ≤ 1) = 1 − 0.1875\nP(X < 2) = 0.1875"},
      // An arrow alone drops the range and moves from the k reached.
      {{K::kLeft}, 4, "k = 4\nP(X = 4) = 0.15625\nP(X ≤ 4) = 0.96875\nP(X ≥ 4) = 0.1875"},
      {{K::kShiftLeft},
       3,
       "k = 3…4\nP(3 ≤ X ≤ 4) = 0.46875\n= P(X ≤ 4) − P(X ≤ 2) = 0.96875 − 0.5\nP(X < 3) + P(X > 4) = 0.53125"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tip);
    PressKeys(step.keys);
    EXPECT_EQ(PlacedTip(), (PlacedToolTip{SlotCentre(step.tip_at, 5), axis_row, step.tip}));
    std::string name = step.tip;
    for (std::size_t at = name.find('\n'); at != std::string::npos; at = name.find('\n', at)) name.replace(at, 1, ", ");
    EXPECT_EQ(AccessibleName(*Form1->Image1), name);
  }
  ASSERT_EQ(TChartExtras::Of(*Form1)->SelectedRange(), (binomial::SuccessRange{3, 4}));
  // Shaded on the screen only: bars 3 and 4 in the highlight colour, GO's bitmap as drawn.
  EXPECT_EQ(PixelsOf(Picture()), drawn);
  const std::vector<platform::TColor> shaded = shown();
  EXPECT_NE(shaded, drawn);
  for (int k = 0; k <= 5; ++k) {
    const std::size_t at = static_cast<std::size_t>((axis_row - 3) * Picture().Width() + SlotCentre(k, 5));
    EXPECT_EQ(shaded[at], k == 3 || k == 4 ? chart::kRangeHighlightColor : drawn[at]) << k;
  }

  // Escape: nothing selected, no tip, the chart's own name, GO's chart shown.
  PressKeys({K::kEscape});
  EXPECT_EQ(PlacedTip().text, "");
  EXPECT_EQ(AccessibleName(*Form1->Image1), "Bar chart of the binomial distribution, N = 5, p = 0.5");
  EXPECT_EQ(shown(), drawn);
  EXPECT_FALSE(TChartExtras::Of(*Form1)->SelectedRange().has_value());
  // A first Shift key starts at the k the key alone selects.
  PressKeys({K::kShiftEnd});
  EXPECT_EQ(TChartExtras::Of(*Form1)->SelectedRange(), (binomial::SuccessRange{5, 5}));
  // A new chart comes with nothing selected.
  PressKeys({K::kShiftLeft});
  Go("6", "0.5");
  EXPECT_FALSE(TChartExtras::Of(*Form1)->SelectedRange().has_value());
  EXPECT_EQ(shown(), PixelsOf(Picture()));
  EXPECT_EQ(PlacedTip().text, "");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ChartExtrasTest, ADragSelectsFromTheKPressedToTheKUnderThePointerAndAClickSelectsNothing) {
  using platform::peer::PointerDrag;
  Go("5", "0.5");
  const auto drag = [](PointerDrag what, int x) { Desktop().pointer_drags.at (&Form1->Image1->Peer())(what, x, 100); };
  const auto range = [] { return TChartExtras::Of(*Form1)->SelectedRange(); };
  // A click: press and release on bar 3, a move within it.
  drag(PointerDrag::kPress, SlotCentre(3, 5));
  drag(PointerDrag::kMove, SlotCentre(3, 5) + 1);
  drag(PointerDrag::kRelease, SlotCentre(3, 5) + 1);
  EXPECT_FALSE(range().has_value());
  EXPECT_EQ(PlacedTip().text, "");
  // From bar 3 leftwards to bar 1: the range 1..3, its tip at bar 1.
  drag(PointerDrag::kPress, SlotCentre(3, 5));
  drag(PointerDrag::kMove, SlotCentre(2, 5));
  drag(PointerDrag::kMove, SlotCentre(1, 5));
  EXPECT_EQ(range(), (binomial::SuccessRange{1, 3}));
  EXPECT_EQ(PlacedTip().x, SlotCentre(1, 5));
  EXPECT_EQ(PlacedTip().text,
            "k = 1…3\nP(1 ≤ X ≤ 3) = 0.78125\n= P(X ≤ 3) − P(X ≤ 0) = 0.8125 − 0.03125\n"
            "P(X < 1) + P(X > 3) = 0.21875");
  // Off the bars' span the range stays; past the press, the other way.
  drag(PointerDrag::kMove, 0);
  EXPECT_EQ(range(), (binomial::SuccessRange{1, 3}));
  drag(PointerDrag::kMove, SlotCentre(5, 5));
  drag(PointerDrag::kRelease, SlotCentre(5, 5));
  EXPECT_EQ(range(), (binomial::SuccessRange{3, 5}));
  EXPECT_EQ(AccessibleName(*Form1->Image1).substr(0, 10), "k = 3…5,");
  // Moves after the release select nothing more; the keys go on from the k reached.
  drag(PointerDrag::kMove, SlotCentre(0, 5));
  EXPECT_EQ(range(), (binomial::SuccessRange{3, 5}));
  PressKeys({NavigationKey::kShiftLeft});
  EXPECT_EQ(range(), (binomial::SuccessRange{3, 4}));
}

TEST_F(ChartExtrasTest, TheFirstArrowLandsOnTheTallestBar) {
  Go("5", "0.3");
  // P(1) = 0.36015 is the largest of B(5, 0.3).
  PressKeys({NavigationKey::kLeft});
  EXPECT_EQ(AccessibleName(*Form1->Image1), "k = 1, P(X = 1) = 0.36015, P(X ≤ 1) = 0.52822, P(X ≥ 1) = 0.83193");
}

TEST_F(ChartExtrasTest, WhereSlotsShareAColumnTheKeyboardTellsTheSelectedKAlone) {
  Go("16378", "0.5");
  const binomial::ProbabilityTable table = binomial::BinomialTable(16378, 0.5_x);
  // The middle, then a page of 1,638 slots up.
  PressKeys({NavigationKey::kRight, NavigationKey::kPageUp});
  const PlacedToolTip tip = PlacedTip();
  EXPECT_EQ(tip.text.substr(0, tip.text.find('\n')), "k = 9827");
  const auto column = chart::ChartGeometry(Form1->Image1->Width(), Form1->Image1->Height(), 16378).SlotsUnder(tip.x);
  ASSERT_TRUE(column.has_value());
  EXPECT_LT(column->first, column->last) << "the column holds one k only";
  EXPECT_LE(column->first, 9827);
  EXPECT_GE(column->last, 9827);
  const std::string name = AccessibleName(*Form1->Image1);
  char value[64] = {};
  ASSERT_EQ(std::sscanf(name.c_str(), "k = 9827, P(X = 9827) = %63[^,]", value), 1) << name;
  EXPECT_EQ(std::strtod(value, nullptr), static_cast<double>(table[9827])) << name;
}

TEST_F(ChartExtrasTest, TheChartIsATabStopOnlyWhileItShowsBars) {
  EXPECT_FALSE(ChartIsATabStop());
  Go("5", "0.5");
  EXPECT_TRUE(ChartIsATabStop());
  PressKeys({NavigationKey::kHome});
  ASSERT_NE(PlacedTip().text, "");
  // A new chart starts with nothing selected.
  Go("12", "0.3");
  EXPECT_TRUE(ChartIsATabStop());
  EXPECT_EQ(AccessibleName(*Form1->Image1), "Bar chart of the binomial distribution, N = 12, p = 0.3");
  PressKeys({NavigationKey::kHome});
  // A failed GO leaves a white area: nothing to reach, and the tip is gone.
  Go("12", "1");
  EXPECT_FALSE(ChartIsATabStop());
  EXPECT_EQ(PlacedTip().text, "");
  EXPECT_EQ(AccessibleName(*Form1->Image1), "Bar chart of the binomial distribution");
  // An axis without bars has no k to select.
  Go("-1", "0.5");
  EXPECT_FALSE(ChartIsATabStop());
}

class ChartSaveTest : public ChartExtrasTest {
 protected:
  // A fresh folder of the test's own under the system's temporary folder.
  ChartSaveTest() {
    std::random_device random;
    dir_ = std::filesystem::temp_directory_path() / ("chart_save_test." + std::to_string(random()));
    std::filesystem::create_directories(dir_);
  }
  ~ChartSaveTest() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(ChartSaveTest, SaveAsPngAsksForTheFileAndWritesTheBitmapsPng) {
  Go("5", "0.5");
  const std::string path = (dir_ / "chart.png").string();
  Desktop().save_answer = path;
  Choose("Save as PNG…");
  ASSERT_EQ(Desktop().save_requests.size(), 1u);
  const auto& request = Desktop().save_requests[0];
  EXPECT_EQ(request.title, "Save as PNG");
  EXPECT_EQ(request.file_name, "binomial-N5-p0.5.png");
  EXPECT_EQ(request.filter_name, "PNG images");
  EXPECT_EQ(request.extension, "png");
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, canvas::EncodePng(Picture()));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ChartSaveTest, CancelledDialogWritesNothing) {
  Go("5", "0.5");
  Desktop().save_answer.reset();
  Choose("Save as PNG…");
  EXPECT_EQ(Desktop().save_requests.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ChartSaveTest, CopyAndSaveTakeTheChartAsShownWithItsOverlaysWhileGosBitmapStaysAsDrawn) {
  Go("5", "0.5");
  const std::vector<platform::TColor> drawn = PixelsOf(Picture());
  // A black square over the chart's top-left corner, on the screen only.
  TChartExtras::Of(*Form1)->Overlays().Show(ChartOverlay::kSelectedRange, [](platform::TCanvas& canvas) {
    canvas.SetPenColor(0x000000);
    canvas.SetBrushColor(0x000000);
    canvas.Rectangle(0, 0, 4, 4);
  });
  EXPECT_EQ(PixelsOf(Picture()), drawn);
  const platform::Raster& shown = *platform::memory::TheWorld().pictures.at(&Form1->Image1->Peer());
  ASSERT_NE(&shown, &Picture());
  std::vector<platform::TColor> expected = drawn;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) expected[static_cast<std::size_t>(y * Picture().Width() + x)] = 0x000000;
  EXPECT_EQ(PixelsOf(shown), expected);

  Choose("Copy");
  ASSERT_TRUE(Desktop().clipboard.has_value());
  EXPECT_EQ(Desktop().clipboard->pixels, expected);
  const std::string path = (dir_ / "chart.png").string();
  Desktop().save_answer = path;
  Choose("Save as PNG…");
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, canvas::EncodePng(shown));

  // A new chart comes without the layers drawn for the last one.
  Go("5", "0.5");
  EXPECT_EQ(platform::memory::TheWorld().pictures.at(&Form1->Image1->Peer()), &Picture());
}

struct UnwritableCase {
  const char* name;
  const char* path;  // relative ones inside the test's folder
  int error;         // the system's reason is the text of this error number
};

class ChartSaveFailure : public ChartSaveTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(ChartSaveFailure, ShowsOneDialogNamingTheFileAndTheReasonAndChangesNothing) {
  Go("5", "0.5");
  std::filesystem::create_directory(dir_ / "folder.png");
  const std::string path = GetParam().path[0] == '/' ? GetParam().path : (dir_ / GetParam().path).string();
  const std::vector<platform::TColor> before = PixelsOf(Picture());
  Desktop().save_answer = path;
  Choose("Save as PNG…");
  const std::string reason = std::generic_category().message(GetParam().error);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot save the chart to \"" + path + "\": " + reason + "."});
  EXPECT_EQ(PixelsOf(Picture()), before);
  EXPECT_EQ(Form1->NEdit->Text(), "5");
  EXPECT_EQ(Form1->PEdit->Text(), "0.5");
  EXPECT_EQ(MenuEnabled(), (std::vector<bool>{true, true, true, true, true, true}));
  EXPECT_NE(ToolTip(SlotCentre(2, 5), 100), "");
}

const UnwritableCase kUnwritableCases[] = {
    {"MissingFolder", "gone/chart.png", ENOENT},
#if defined(_WIN32)
    // Windows refuses to open a folder as a file.
    {"FolderOfThatName", "folder.png", EACCES},
#else
    {"FolderOfThatName", "folder.png", EISDIR},
    {"FullDisk", "/dev/full", ENOSPC},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, ChartSaveFailure, ::testing::ValuesIn(kUnwritableCases), test_support::RowName);

}  // namespace
