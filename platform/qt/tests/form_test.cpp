/*
 * Checks a form against its Qt window: place, client size, maximising, colour, font and immediate
 * painting. Properties are set on form_ and read back from the form, from FormWidget() or from
 * both. Tests that need real geometry or paint events first show the form at one known size and
 * wait until it is exposed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include "platform/qt/testing/layer_fixture.h"
#include "test_support/qt_paint_counter.h"

namespace {

using platform::wsMaximized;
using platform::wsNormal;

class QtFormTest : public platform::testing::LayerTest {
 protected:
  // Left and Top place the outer frame, while the width and height are those of the client area
  // inside it.
  void ShowAt416By263() {
    form_->SetLeft(192);
    form_->SetTop(107);
    form_->SetClientWidth(416);
    form_->SetClientHeight(263);
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormWidget()));
  }

  // Whether the event loop turned: a zero timer started now fires only then.
  struct LoopTurnProbe {
    LoopTurnProbe() {
      timer.setSingleShot(true);
      // The lambda holds the probe's address; the QTimer member cannot be copied or moved, which
      // keeps the probe in its place too.
      QObject::connect(&timer, &QTimer::timeout, [this] { turned = true; });
      timer.start(0);
    }
    QTimer timer;
    bool turned = false;
  };
};

TEST_F(QtFormTest, PlacesTheOuterFrameAndSizesTheClientArea) {
  form_->SetCaption("Form1");
  ShowAt416By263();
  EXPECT_EQ(form_->Caption(), "Form1");
  EXPECT_EQ(FormWidget()->windowTitle(), "Form1");
  EXPECT_EQ(FormWidget()->frameGeometry().topLeft(), QPoint(192, 107));
  EXPECT_EQ(FormWidget()->size(), QSize(416, 263));
  EXPECT_EQ(form_->Left(), 192);
  EXPECT_EQ(form_->Top(), 107);
  EXPECT_EQ(form_->ClientWidth(), 416);
  EXPECT_EQ(form_->ClientHeight(), 263);
  EXPECT_EQ(form_->WindowState(), wsNormal);
}

TEST_F(QtFormTest, MaximisedSizeIsInEffectWhenTheSetterReturns) {
  ShowAt416By263();
  // The sizes are read with no event processing in between, so the setter itself has to see the
  // resize through.
  form_->SetWindowState(wsMaximized);
  // The test screen is 1920 x 1080 without window frames.
  EXPECT_EQ(form_->ClientWidth(), 1920);
  EXPECT_EQ(form_->ClientHeight(), 1080);
  EXPECT_EQ(form_->WindowState(), wsMaximized);

  form_->SetWindowState(wsNormal);
  EXPECT_EQ(form_->ClientWidth(), 416);
  EXPECT_EQ(form_->ClientHeight(), 263);
  EXPECT_EQ(form_->WindowState(), wsNormal);
}

TEST_F(QtFormTest, MaximisingAMaximisedFormReturnsAtOnce) {
  ShowAt416By263();
  form_->SetWindowState(wsMaximized);
  // Started after the first maximising, so that only loop turns made by the second call can set it
  // off.
  LoopTurnProbe probe;
  form_->SetWindowState(wsMaximized);
  EXPECT_FALSE(probe.turned);
  EXPECT_EQ(form_->ClientWidth(), 1920);
}

TEST_F(QtFormTest, ColourIsTheSystemButtonFace) {
  form_->SetColor(platform::clBtnFace);
  EXPECT_EQ(form_->Color(), platform::clBtnFace);
  const QPalette palette = FormWidget()->palette();
  // The button face is a system colour, so it is compared with the palette's button colour and not
  // with a fixed value.
  EXPECT_EQ(palette.color(QPalette::Window), palette.color(QPalette::Button));
  EXPECT_TRUE(FormWidget()->autoFillBackground());

  form_->SetColor(0x00FF0000);  // $00BBGGRR: blue
  EXPECT_EQ(FormWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
}

TEST_F(QtFormTest, FontIsTheCharacterHeightInTheMappedFace) {
  form_->SetFont({"ＭＳ Ｐゴシック", -19});
  // The form goes on reporting the face it was given, though its widget uses the mapped one.
  EXPECT_EQ(form_->Font().face, "ＭＳ Ｐゴシック");
  EXPECT_EQ(form_->Font().height, -19);
  const QFontInfo info(FormWidget()->font());
  EXPECT_EQ(info.family(), "IPAPGothic");
  EXPECT_EQ(info.pixelSize(), 19);
}

TEST_F(QtFormTest, UpdatePaintsAtOnce) {
  ShowAt416By263();
  // Clears the paints left over from showing the form; otherwise they could be counted below.
  QCoreApplication::processEvents();
  test_support::PaintCounter paints(FormWidget());
  form_->Update();
  EXPECT_EQ(paints.count(), 1);
}

}  // namespace
