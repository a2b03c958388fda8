// The layer on a 144 dpi screen (offscreen, 1920 x 1080), started with Qt's own
// high-DPI scaling asked for in the environment: windows stay in device pixels, a form
// is rescaled by the text height its font really has there, and an image shows its
// bitmap pixel for pixel.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QtGlobal>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "platform/application.h"
#include "platform/image.h"
#include "platform/qt/qt_raster.h"
#include "platform/qt/testing/widget_access.h"
#include "platform/std_controls.h"
#include "platform/tests/designed_forms.h"

namespace {

using platform::TForm;
using platform::TImage;
using platform::qt::WidgetOf;
using platform::testing::PGothicForm;

// A desktop that asks Qt to scale windows for the screen by itself. Set before main()
// makes the QApplication, which must not follow it.
[[maybe_unused]] const bool kQtScalingAskedFor = [] {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
  qputenv("QT_SCALE_FACTOR", "1.25");
  return true;
}();

class QtHighDpiTest : public ::testing::Test {
 protected:
  QtHighDpiTest() { application_.Initialize(); }
  platform::TApplication application_;
};

TEST_F(QtHighDpiTest, WindowsAreInDevicePixelsThoughQtScalingWasAskedFor) {
  ASSERT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(screen->logicalDotsPerInch(), 144);
  EXPECT_EQ(screen->devicePixelRatio(), 1);
  EXPECT_EQ(screen->geometry(), QRect(0, 0, 1920, 1080));
  EXPECT_EQ(platform::peer::ScreenPixelsPerInch(), 144);

  TForm* form = nullptr;
  application_.CreateForm(form);
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*form)));
  EXPECT_EQ(WidgetOf(*form)->devicePixelRatioF(), 1);
  form->SetWindowState(platform::wsMaximized);
  EXPECT_EQ(form->ClientWidth(), 1920);
  EXPECT_EQ(form->ClientHeight(), 1080);
}

TEST_F(QtHighDpiTest, AFormInItsOwnFontScalesByTheTextHeightOfTheScaledFont) {
  PGothicForm* form = nullptr;
  application_.CreateForm(form);
  // -19 x 144 / 96 = -28.5: halves go away from zero.
  EXPECT_EQ(form->Font().height, -29);
  const QFontMetrics metrics(WidgetOf(*form)->font());
  EXPECT_EQ(QFontInfo(WidgetOf(*form)->font()).pixelSize(), 29);
  const int text_height = metrics.ascent() + metrics.descent();
  const auto scaled = [text_height](int designed) {
    return static_cast<int>(std::lround(designed * text_height / 19.0));
  };

  EXPECT_EQ(WidgetOf(*form->Picture)->geometry(), QRect(scaled(96), scaled(160), scaled(105), scaled(105)));
  EXPECT_EQ(form->ClientWidth(), scaled(416));
  EXPECT_EQ(form->ClientHeight(), scaled(263));
  // The label moves with the rest and keeps the size of its caption in the new font.
  EXPECT_EQ(form->Label->Left(), scaled(24));
  EXPECT_EQ(form->Label->Top(), scaled(16));
  EXPECT_EQ(form->Label->Width(), metrics.horizontalAdvance("N = "));
  EXPECT_EQ(form->Label->Height(), metrics.ascent() + metrics.descent());
}

TEST_F(QtHighDpiTest, AnImageShowsItsBitmapPixelForPixel) {
  PGothicForm* form = nullptr;
  application_.CreateForm(form);
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*form)));
  TImage& image = *form->Picture;
  // A pattern with edges one pixel apart, which any scaling would smear.
  platform::TCanvas& canvas = image.Canvas();
  canvas.SetPenColor(canvas::clBlack);
  canvas.SetBrushColor(canvas::clBlack);
  for (int x = 0; x < image.Width(); x += 2) canvas.Rectangle(x, 0, x + 1, image.Height());
  image.Update();

  const auto& raster = dynamic_cast<const platform::qt::QImageRaster&>(image.Bitmap()->Pixels());
  EXPECT_EQ(raster.Image().size(), QSize(image.Width(), image.Height()));
  EXPECT_EQ(raster.Image().devicePixelRatio(), 1);
  EXPECT_EQ(WidgetOf(image)->devicePixelRatioF(), 1);
  const QImage shown = WidgetOf(image)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, raster.Image());
}

}  // namespace
