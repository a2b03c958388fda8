// The main window on a 144 dpi screen (offscreen, 1920 x 1080): its description,
// designed at 96 ppi, is rescaled as the window is created, and GO draws the chart in
// the screen's real pixels, shown pixel for pixel.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QtGlobal>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/qt/qt_raster.h"
#include "platform/qt/testing/message_box_closer.h"
#include "platform/qt/testing/widget_access.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"

namespace {

using platform::TComponent;
using platform::TControl;
using platform::qt::QImageRaster;
using platform::qt::WidgetOf;

// A desktop that asks Qt to scale windows for the screen by itself. Set before main()
// makes the QApplication, which must not follow it.
[[maybe_unused]] const bool kQtScalingAskedFor = [] {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
  qputenv("QT_SCALE_FACTOR", "1.25");
  return true;
}();

const QImage& ImageOf(const platform::TBitmap& bitmap) {
  return dynamic_cast<const QImageRaster&>(bitmap.Pixels()).Image();
}

class HighDpiMainFormTest : public ::testing::Test {
 protected:
  HighDpiMainFormTest() {
    rtl::DefaultFormatSettings().DecimalSeparator = ".";
    application_.Initialize();
    application_.CreateForm(Form1);
  }

  // The real text height of the scaled window font.
  static int TextHeight() {
    const QFontMetrics metrics(WidgetOf(*Form1)->font());
    return metrics.ascent() + metrics.descent();
  }
  // A designed value times the ratio of that text height to the designed 19 pixels.
  static int Scaled(int designed) { return static_cast<int>(std::lround(designed * TextHeight() / 19.0)); }

  platform::TApplication application_;
  platform::testing::MessageBoxCloser closer_;
};

TEST_F(HighDpiMainFormTest, WindowFontIsScaledByTheRatioOfResolutions) {
  EXPECT_EQ(Form1->PixelsPerInch(), 144);
  // -19 x 144 / 96 = -28.5, rounded away from zero.
  EXPECT_EQ(Form1->Font().face, "ＭＳ Ｐゴシック");
  EXPECT_EQ(Form1->Font().height, -29);
  for (TComponent* component : Form1->Components()) {
    const QFontInfo font(WidgetOf(*dynamic_cast<TControl*>(component))->font());
    EXPECT_EQ(font.family(), "IPAPGothic");
    EXPECT_EQ(font.pixelSize(), 29);
  }
}

TEST_F(HighDpiMainFormTest, ControlsAndClientAreaAreScaledByTheTextHeightOfTheScaledFont) {
  // The stand-in face has a taller cell than its character height, so the controls grow
  // by more than the font.
  EXPECT_GT(TextHeight(), 29);
  struct Row {
    const char* name;
    TControl* control;
    QRect designed;
  };
  const std::vector<Row> rows = {
      {"Image1", Form1->Image1, QRect(96, 160, 105, 105)},
      {"GOButton", Form1->GOButton, QRect(96, 128, 75, 25)},
      {"ExitButton", Form1->ExitButton, QRect(240, 128, 75, 25)},
      {"NEdit", Form1->NEdit, QRect(64, 16, 57, 27)},
      {"PEdit", Form1->PEdit, QRect(216, 16, 65, 27)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QRect& d = row.designed;
    EXPECT_EQ(WidgetOf(*row.control)->geometry(),
              QRect(Scaled(d.left()), Scaled(d.top()), Scaled(d.width()), Scaled(d.height())));
  }
  // The labels move with the rest and keep the size of their caption in the new font.
  const QFontMetrics metrics(WidgetOf(*Form1)->font());
  struct LabelRow {
    const char* name;
    platform::TLabel* label;
    QPoint designed;
  };
  for (const LabelRow& row : {LabelRow{"NLabel", Form1->NLabel, {24, 16}}, LabelRow{"PLabel", Form1->PLabel, {184, 16}}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.label->Left(), Scaled(row.designed.x()));
    EXPECT_EQ(row.label->Top(), Scaled(row.designed.y()));
    EXPECT_EQ(row.label->Width(), metrics.horizontalAdvance(QString::fromStdString(row.label->Caption())));
    EXPECT_EQ(row.label->Height(), metrics.ascent() + metrics.descent());
  }

  // The client area grows as well; the window stays at its designed place on the screen.
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*Form1)));
  EXPECT_EQ(Form1->ClientWidth(), Scaled(416));
  EXPECT_EQ(Form1->ClientHeight(), Scaled(263));
  EXPECT_EQ(WidgetOf(*Form1)->frameGeometry().topLeft(), QPoint(192, 107));
  EXPECT_EQ(Form1->WindowState(), platform::wsNormal);
}

TEST_F(HighDpiMainFormTest, GODrawsTheChartInTheScreensRealPixels) {
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*Form1)));
  QTest::mouseClick(WidgetOf(*Form1->GOButton), Qt::LeftButton);
  ASSERT_TRUE(closer_.Shown().empty());

  // The maximised client area is the whole screen in device pixels; the image fills it
  // below the scaled button row.
  EXPECT_EQ(Form1->ClientWidth(), 1920);
  EXPECT_EQ(Form1->ClientHeight(), 1080);
  const int button_height = Scaled(25);
  EXPECT_EQ(Form1->GOButton->Height(), button_height);
  EXPECT_EQ(Form1->Image1->Top(), button_height);
  EXPECT_EQ(Form1->ExitButton->Left(), 1920 - Scaled(75));
  const int width = 1920;
  const int height = 1080 - button_height;
  ASSERT_NE(Form1->Image1->Bitmap(), nullptr);
  EXPECT_EQ(Form1->Image1->Bitmap()->Width(), width);
  EXPECT_EQ(Form1->Image1->Bitmap()->Height(), height);

  // The chart drawn independently on a bitmap of that size.
  platform::TBitmap expected(width, height);
  chart::ClearChart(expected.Canvas(), width, height);
  chart::DrawBarChart(expected.Canvas(), width, height, 5, binomial::BinomialTable(5, 0.5_x));
  const QImage& picture = ImageOf(*Form1->Image1->Bitmap());
  EXPECT_EQ(picture, ImageOf(expected));

  // Shown one bitmap pixel to one screen pixel.
  EXPECT_EQ(picture.devicePixelRatio(), 1);
  QWidget* image_widget = WidgetOf(*Form1->Image1);
  EXPECT_EQ(image_widget->devicePixelRatioF(), 1);
  EXPECT_EQ(image_widget->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

}  // namespace
