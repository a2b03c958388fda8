// The GO command end to end through the backend's test driver, the same tests over
// every backend: the picture in Image1 against the chart drawn independently on a
// bitmap of the same size, the layout after the maximise, the typed texts, and every
// error path through the error dialog.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/tests/program_fixture.h"
#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/testing/test_driver.h"
#include "rtl/fpu.h"
#include "rtl/round.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"
#include "test_support/same_bits.h"

namespace {

using platform::Raster;
using platform::testing::ShownDialog;

constexpr canvas::TColor kBarGrey = 0x969696;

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
      if (raster.Pixel(x, y) != canvas::clWhite) return false;
  return true;
}

class GoHandlerTest : public ProgramTest {
 protected:
  GoHandlerTest() : ProgramTest(Extras::kWithout) {}

  const Raster& Picture() const { return Form1->Image1->Bitmap()->Pixels(); }
  int PictureWidth() const { return Picture().Width(); }
  int PictureHeight() const { return Picture().Height(); }

  // The chart of B(N, p) drawn on a fresh bitmap of the picture's size, as the
  // picture GO must leave.
  std::unique_ptr<platform::TBitmap> Expected(std::int32_t N, rtl::extended p) const {
    auto bitmap = std::make_unique<platform::TBitmap>(PictureWidth(), PictureHeight());
    chart::ClearChart(bitmap->Canvas(), PictureWidth(), PictureHeight());
    chart::DrawBarChart(bitmap->Canvas(), PictureWidth(), PictureHeight(), N,
                        N >= 0 ? binomial::BinomialTable(N, p) : binomial::ProbabilityTable());
    return bitmap;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const ShownDialog& dialog : driver_->Dialogs()) texts.push_back(dialog.text);
    return texts;
  }

};

TEST_F(GoHandlerTest, MaximisesBeforeTheLayoutAndLinesTheControlsUpAlongTheTop) {
  const int normal_width = Form1->ClientWidth();
  Go("5", "0.5");
  EXPECT_EQ(Form1->WindowState(), platform::wsMaximized);
  const int client_width = Form1->ClientWidth();
  const int client_height = Form1->ClientHeight();
  EXPECT_GT(client_width, normal_width);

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
      // Against the right edge of the maximised window, not of the normal one.
      {"ExitButton", Form1->ExitButton, client_width - 75, 0},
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
  EXPECT_EQ(Form1->Image1->Width(), client_width);
  EXPECT_EQ(Form1->Image1->Height(), client_height - 25);
  // The bitmap was made at the maximised image's size.
  ASSERT_NE(Form1->Image1->Bitmap(), nullptr);
  EXPECT_EQ(PictureWidth(), client_width);
  EXPECT_EQ(PictureHeight(), client_height - 25);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GoHandlerTest, DefaultTextsDrawTheSixBarChartAndASecondClickTheSamePicture) {
  Go(Form1->NEdit->Text(), Form1->PEdit->Text());
  const auto expected = Expected(5, 0.5_x);
  EXPECT_TRUE(SamePixels(Picture(), expected->Pixels()));

  // Symmetric, with the two middle bars at full height: grey in the middle of slots
  // 2 and 3 just below the bars' top, Hmax above the axis; white above them.
  const int width = PictureWidth();
  const int height = PictureHeight();
  const int x0 = rtl::Round(width * 0.05_x);
  const int slot = rtl::Round(width * 0.9_x) / 6;
  const int y0 = rtl::Round(height * 0.9_x);
  const int top_of_full_bar = y0 - rtl::Round(height * 0.8_x);
  for (const int k : {2, 3}) {
    const int centre = x0 + k * slot + slot / 2;
    EXPECT_EQ(Picture().Pixel(centre, top_of_full_bar + 3), kBarGrey) << "bar " << k;
    EXPECT_EQ(Picture().Pixel(centre, top_of_full_bar - 3), canvas::clWhite) << "bar " << k;
  }
  EXPECT_EQ(Picture().Pixel(x0 + slot / 2, top_of_full_bar + 3), canvas::clWhite);

  Go(Form1->NEdit->Text(), Form1->PEdit->Text());
  EXPECT_TRUE(SamePixels(Picture(), expected->Pixels()));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GoHandlerTest, TheBitmapKeepsTheSizeOfTheFirstGo) {
  Go("5", "0.5");
  const int width = PictureWidth();
  const int height = PictureHeight();
  // Restored and GO again: maximised anew, the kept bitmap not resized.
  Form1->SetWindowState(platform::wsNormal);
  Go("5", "0.5");
  EXPECT_EQ(PictureWidth(), width);
  EXPECT_EQ(PictureHeight(), height);
  EXPECT_TRUE(Messages().empty());
}

struct TypedCase {
  const char* name;
  const char* n_text;
  const char* p_text;
  const char* separator;
  std::int32_t n;  // the chart drawn when accepted
  rtl::extended p;
  const char* message;  // the dialog's text when refused, else nullptr
};

class TypedTexts : public GoHandlerTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTexts, AreConvertedOrRefusedWithTheirMessage) {
  const TypedCase& c = GetParam();
  rtl::DefaultFormatSettings().DecimalSeparator = c.separator;
  Go(c.n_text, c.p_text);
  if (c.message == nullptr) {
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(SamePixels(Picture(), Expected(c.n, c.p)->Pixels()));
  } else {
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(AllWhite(Picture()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTexts,
    ::testing::Values(TypedCase{"NBehindTwoBlanks", "  7", "0.5", ".", 7, 0.5_x, nullptr},
                      TypedCase{"NFollowedByABlank", "7 ", "0.5", ".", 0, 0, "'7 ' は整数ではありません."},
                      TypedCase{"EmptyN", "", "0.5", ".", 0, 0, "'' は整数ではありません."},
                      TypedCase{"HexadecimalN", "$A", "0.5", ".", 10, 0.5_x, nullptr},
                      TypedCase{"PWithBlanksAround", "5", " 0.25 ", ".", 5, 0.25_x, nullptr},
                      TypedCase{"CommaUnderAPoint", "5", "0,25", ".", 0, 0, "'0,25' は浮動小数点数ではありません."},
                      TypedCase{"CommaUnderAComma", "5", "0,25", ",", 5, 0.25_x, nullptr},
                      TypedCase{"BothBadNamesP", "x", "y", ".", 0, 0, "'y' は浮動小数点数ではありません."}),
    test_support::RowName);

struct ErrorCase {
  const char* name;
  const char* n_text;
  const char* p_text;
  const char* message;
};

class ErrorPaths : public GoHandlerTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorPaths, ShowTheirMessageLeaveTheChartWhiteAndTheNextGoDraws) {
  const ErrorCase& c = GetParam();
  Go(c.n_text, c.p_text);
  ASSERT_EQ(driver_->Dialogs().size(), 1u);
  EXPECT_EQ(driver_->Dialogs().front(), (ShownDialog{application_.Title(), c.message}));
  EXPECT_TRUE(AllWhite(Picture()));
  EXPECT_EQ(Form1->WindowState(), platform::wsMaximized);

  // The next click works as if nothing had happened.
  Go("5", "0.5");
  EXPECT_EQ(driver_->Dialogs().size(), 1u);
  EXPECT_TRUE(SamePixels(Picture(), Expected(5, 0.5_x)->Pixels()));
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
    test_support::RowName);

TEST_F(GoHandlerTest, NZeroDrawsOneFullBarLabelledZeroAtBothEnds) {
  Go("0", "0.3");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(SamePixels(Picture(), Expected(0, 0.3_x)->Pixels()));
  const int y0 = rtl::Round(PictureHeight() * 0.9_x);
  EXPECT_EQ(Picture().Pixel(PictureWidth() / 2, y0 - 10), kBarGrey);
}

TEST_F(GoHandlerTest, NMinusOneDrawsTheAxisAndLabelsOnly) {
  Go("-1", "0.5");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(SamePixels(Picture(), Expected(-1, 0.5_x)->Pixels()));
  const int y0 = rtl::Round(PictureHeight() * 0.9_x);
  EXPECT_EQ(Picture().Pixel(PictureWidth() / 2, y0), canvas::clBlack);
  for (int x = 0; x < PictureWidth(); x += 7) EXPECT_NE(Picture().Pixel(x, y0 - 10), kBarGrey);
}

// Where the arithmetic runs on the x87 unit: its state, set on entry to every event.
#if !defined(BINOMIAL_SOFT_EXTENDED)

// A listener of the window that keeps a copy of each table GO drew from, with the
// control word the arithmetic ran under.
class TTableRecorder : public platform::TComponent, public TChartListener {
 public:
  explicit TTableRecorder(TForm1& form) : TComponent(&form) {}
  void ChartCleared() override {}
  void ChartDrawn(const chart::ChartView& view) override {
    values = view.Drawn()->probabilities;
    control_word = rtl::FloatingPointControlWord();
  }
  std::vector<rtl::extended> values;
  std::uint16_t control_word = 0;
};

// What a library loaded into the process may leave behind: double precision, rounding
// toward zero, traps for invalid operations, division by zero and overflow unmasked; on
// the SSE unit rounding up, subnormals flushed, overflow unmasked.
void LeaveAForeignFloatingPointState() {
  std::uint16_t x87 = 0x0E72;
  asm volatile("fldcw %0" : : "m"(x87));
#if defined(__SSE__)
  std::uint32_t sse = 0xDBC0;
  asm volatile("ldmxcsr %0" : : "m"(sse));
#endif
}

TEST_F(GoHandlerTest, AForeignFloatingPointStateBeforeTheClickChangesNoBitAndTrapsNothing) {
  auto* recorder = new TTableRecorder(*Form1);
  struct Row {
    const char* n;
    const char* p;
    std::int32_t N;
    rtl::extended p_value;
  };
  // The largest table; one whose last entries are subnormal; one where double precision
  // would change most entries' last bits.
  for (const Row& row : {Row{"16378", "0.5", 16378, 0.5_x}, Row{"2000", "0.3", 2000, 0.3_x}, Row{"37", "0.17", 37, 0.17_x}}) {
    SCOPED_TRACE(row.n);
    LeaveAForeignFloatingPointState();
    Go(row.n, row.p);
    rtl::InitFloatingPointUnit();
    EXPECT_EQ(recorder->control_word, rtl::kControlWord);
    const binomial::ProbabilityTable expected = binomial::BinomialTable(row.N, row.p_value);
    ASSERT_EQ(recorder->values.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      ASSERT_TRUE(SameBits(recorder->values[k], expected[k])) << "k = " << k;
    }
    EXPECT_TRUE(SamePixels(Picture(), Expected(row.N, row.p_value)->Pixels()));
  }
  // An overflow is the program's error, not a trap that ends the process.
  LeaveAForeignFloatingPointState();
  Go("16379", "0.5");
  rtl::InitFloatingPointUnit();
  EXPECT_EQ(Messages(), std::vector<std::string>{"浮動小数点数のオーバーフロー."});
}

#endif

}  // namespace
