// The GO command end to end on the offscreen platform with a 1920 x 1080 screen: the
// picture in Image1 against the chart drawn independently on a bitmap of the same size,
// the layout, the typed texts and every error path through the error dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/qt/widget_access.h"
#include "platform/tests/message_box_closer.h"
#include "rtl/text_to_number.h"

namespace {

using platform::Raster;
using platform::qt::WidgetOf;

constexpr chart::Color kBarGrey = 0x969696;

bool SamePixels(const Raster& a, const Raster& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

bool AllWhite(const Raster& raster) {
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x)
      if (raster.Pixel(x, y) != chart::clWhite) return false;
  return true;
}

class GoCommandTest : public ::testing::Test {
 protected:
  GoCommandTest() {
    rtl::DefaultFormatSettings().DecimalSeparator = ".";
    application_.Initialize();
    application_.CreateForm(Form1);
    Form1->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*Form1)));
  }

  // Types the two texts and clicks GO as a user would.
  void Go(const std::string& n_text, const std::string& p_text) {
    Form1->NEdit->SetText(n_text);
    Form1->PEdit->SetText(p_text);
    QTest::mouseClick(WidgetOf(*Form1->GOButton), Qt::LeftButton);
  }

  const Raster& Picture() const { return Form1->Image1->Bitmap()->Pixels(); }

  // The chart of B(N, p) drawn on a fresh bitmap of the image's size, through the
  // same canvas, as the picture GO must leave.
  static std::unique_ptr<platform::TBitmap> Expected(int width, int height, std::int32_t N, rtl::extended p) {
    auto bitmap = std::make_unique<platform::TBitmap>(width, height);
    chart::ClearChart(bitmap->Canvas(), width, height);
    chart::DrawBarChart(bitmap->Canvas(), width, height, N, binomial::BinomialTable(N, p));
    return bitmap;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : closer_.Shown()) texts.push_back(box.text.toStdString());
    return texts;
  }

  platform::TApplication application_;
  platform::testing::MessageBoxCloser closer_;
};

TEST_F(GoCommandTest, MaximisesBeforeTheLayoutAndLinesTheControlsUpAlongTheTop) {
  Go("5", "0.5");
  EXPECT_EQ(Form1->WindowState(), platform::wsMaximized);
  EXPECT_EQ(Form1->ClientWidth(), 1920);
  EXPECT_EQ(Form1->ClientHeight(), 1080);

  const int n_label = Form1->NLabel->Width();
  const int n_edit = Form1->NEdit->Width();
  const int p_label = Form1->PLabel->Width();
  const int p_edit = Form1->PEdit->Width();
  struct Row {
    const char* name;
    platform::TControl* control;
    int left;
    int top;
  };
  const Row rows[] = {
      {"NLabel", Form1->NLabel, 0, 0},
      {"NEdit", Form1->NEdit, n_label, 0},
      {"PLabel", Form1->PLabel, n_label + 2 * n_edit, 0},
      {"PEdit", Form1->PEdit, n_label + 2 * n_edit + p_label, 0},
      {"GOButton", Form1->GOButton, n_label + 2 * n_edit + p_label + 3 * p_edit, 0},
      {"ExitButton", Form1->ExitButton, 1920 - 75, 0},
      {"Image1", Form1->Image1, 0, 25},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.control->Left(), row.left);
    EXPECT_EQ(row.control->Top(), row.top);
  }
  // Widths other than the image's are kept; the image takes the rest of the client area.
  EXPECT_EQ(n_edit, 57);
  EXPECT_EQ(p_edit, 65);
  EXPECT_EQ(Form1->Image1->Width(), 1920);
  EXPECT_EQ(Form1->Image1->Height(), 1080 - 25);
  // The bitmap was made at the maximised size, and the edit boxes stay in front of it.
  ASSERT_NE(Form1->Image1->Bitmap(), nullptr);
  EXPECT_EQ(Form1->Image1->Bitmap()->Width(), 1920);
  EXPECT_EQ(Form1->Image1->Bitmap()->Height(), 1055);
  QWidget* form = WidgetOf(*Form1);
  EXPECT_EQ(form->childAt(QPoint(Form1->NEdit->Left() + 5, 26)), WidgetOf(*Form1->NEdit));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GoCommandTest, DefaultTextsDrawTheSixBarChartAndASecondClickTheSamePicture) {
  Go(Form1->NEdit->Text(), Form1->PEdit->Text());
  const auto expected = Expected(1920, 1055, 5, 0.5L);
  EXPECT_TRUE(SamePixels(Picture(), expected->Pixels()));

  // Symmetric, with the two middle bars at full height: Hmax = Round(1055 x 0.8) = 844
  // above the axis at y0 = Round(1055 x 0.9); the outer bars are short.
  const int y0 = 950;
  const int top_of_full_bar = y0 - 844;
  const int middle_left = 96 + 2 * 288 + 144;   // centre of slot 2 of six 288-pixel slots
  const int middle_right = 96 + 3 * 288 + 144;  // centre of slot 3
  EXPECT_EQ(Picture().Pixel(middle_left, top_of_full_bar), chart::clBlack);
  EXPECT_EQ(Picture().Pixel(middle_left, top_of_full_bar + 2), kBarGrey);
  EXPECT_EQ(Picture().Pixel(middle_right, top_of_full_bar + 2), kBarGrey);
  // The 2-pixel outline reaches one row above the rectangle's top.
  EXPECT_EQ(Picture().Pixel(middle_left, top_of_full_bar - 1), chart::clBlack);
  EXPECT_EQ(Picture().Pixel(middle_left, top_of_full_bar - 2), chart::clWhite);
  EXPECT_EQ(Picture().Pixel(96 + 144, top_of_full_bar + 2), chart::clWhite);

  Go(Form1->NEdit->Text(), Form1->PEdit->Text());
  EXPECT_TRUE(SamePixels(Picture(), expected->Pixels()));
  EXPECT_EQ(Form1->Image1->Bitmap()->Width(), 1920);
  EXPECT_TRUE(Messages().empty());
}

struct TypedCase {
  const char* name;
  const char* n_text;
  const char* p_text;
  const char* separator;
  std::int32_t n;            // the chart drawn when accepted
  rtl::extended p;
  const char* message;       // the dialog's text when refused, else nullptr
};

class TypedTexts : public GoCommandTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTexts, AreConvertedOrRefusedWithTheirMessage) {
  const TypedCase& c = GetParam();
  rtl::DefaultFormatSettings().DecimalSeparator = c.separator;
  Go(c.n_text, c.p_text);
  if (c.message == nullptr) {
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(SamePixels(Picture(), Expected(1920, 1055, c.n, c.p)->Pixels()));
  } else {
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(AllWhite(Picture()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTexts,
    ::testing::Values(
        TypedCase{"NBehindTwoBlanks", "  7", "0.5", ".", 7, 0.5L, nullptr},
        TypedCase{"NFollowedByABlank", "7 ", "0.5", ".", 0, 0, "'7 ' は整数ではありません."},
        TypedCase{"EmptyN", "", "0.5", ".", 0, 0, "'' は整数ではありません."},
        TypedCase{"HexadecimalN", "$A", "0.5", ".", 10, 0.5L, nullptr},
        TypedCase{"PWithBlanksAround", "5", " 0.25 ", ".", 5, 0.25L, nullptr},
        TypedCase{"CommaUnderAPoint", "5", "0,25", ".", 0, 0, "'0,25' は浮動小数点数ではありません."},
        TypedCase{"CommaUnderAComma", "5", "0,25", ",", 5, 0.25L, nullptr},
        TypedCase{"BothBadNamesP", "x", "y", ".", 0, 0, "'y' は浮動小数点数ではありません."}),
    [](const auto& row) { return std::string(row.param.name); });

struct ErrorCase {
  const char* name;
  const char* n_text;
  const char* p_text;
  const char* message;
};

class ErrorPaths : public GoCommandTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorPaths, ShowTheirMessageLeaveTheChartWhiteAndTheProgramAnswers) {
  const ErrorCase& c = GetParam();
  Go(c.n_text, c.p_text);
  ASSERT_EQ(closer_.Shown().size(), 1u);
  const auto& box = closer_.Shown().front();
  EXPECT_EQ(box.text.toStdString(), c.message);
  EXPECT_EQ(box.title.toStdString(), application_.Title());
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(AllWhite(Picture()));
  EXPECT_EQ(Form1->WindowState(), platform::wsMaximized);

  // The next click works as if nothing had happened.
  Go("5", "0.5");
  EXPECT_EQ(closer_.Shown().size(), 1u);
  EXPECT_TRUE(SamePixels(Picture(), Expected(1920, 1055, 5, 0.5L)->Pixels()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorPaths,
    ::testing::Values(ErrorCase{"PNotANumber", "5", "abc", "'abc' は浮動小数点数ではありません."},
                      ErrorCase{"NNotAnInteger", "2.5", "0.5", "'2.5' は整数ではありません."},
                      ErrorCase{"NBelowMinusOne", "-2", "0.5", "範囲チェックエラー."},
                      ErrorCase{"PZero", "5", "0", "Invalid values for a and b."},
                      ErrorCase{"POne", "5", "1", "Invalid values for a and b."},
                      ErrorCase{"PNegative", "4", "-0.1", "Invalid value for a."},
                      ErrorCase{"PAboveOne", "4", "1.5", "Invalid value for a."},
                      ErrorCase{"CoefficientBeyondTheRange", "16379", "0.5", "浮動小数点数のオーバーフロー."},
                      ErrorCase{"WrappingCount", "2147483647", "0.5", "範囲チェックエラー."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GoCommandTest, NZeroDrawsOneFullBarLabelledZeroAtBothEnds) {
  Go("0", "0.3");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(SamePixels(Picture(), Expected(1920, 1055, 0, 0.3L)->Pixels()));
  // One bar over the middle two thirds of the axis, Hmax tall.
  EXPECT_EQ(Picture().Pixel(960, 950 - 844 + 2), kBarGrey);
  EXPECT_EQ(Picture().Pixel(96 + 1728 / 6 - 3, 950 - 10), chart::clWhite);
  EXPECT_EQ(Picture().Pixel(96 + 1728 / 6 + 3, 950 - 10), kBarGrey);
}

TEST_F(GoCommandTest, NMinusOneDrawsTheAxisAndLabelsOnly) {
  Go("-1", "0.5");
  EXPECT_TRUE(Messages().empty());
  platform::TBitmap expected(1920, 1055);
  chart::ClearChart(expected.Canvas(), 1920, 1055);
  chart::DrawBarChart(expected.Canvas(), 1920, 1055, -1, binomial::ProbabilityTable());
  EXPECT_TRUE(SamePixels(Picture(), expected.Pixels()));
  // The axis is there, no grey anywhere.
  EXPECT_EQ(Picture().Pixel(960, 950), chart::clBlack);
  for (int x = 0; x < 1920; x += 7) EXPECT_NE(Picture().Pixel(x, 940), kBarGrey);
}

}  // namespace
