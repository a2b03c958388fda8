/*
 * Checks labels, edits, buttons and images against the Qt widgets behind them: what is set through
 * a control is read back from its widget, and mouse clicks, keys and text given to the widget must
 * reach the control. The controls are made on the fixture's form_. Tests that depend on focus or
 * on painting show the form first, and some then wait until it is active or exposed, since focus
 * and paint events come from the window system.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "platform/image.h"
#include "platform/qt/testing/layer_fixture.h"
#include "platform/std_controls.h"
#include "test_support/qt_paint_counter.h"

namespace {

using platform::TButton;
using platform::TControl;
using platform::TEdit;
using platform::TImage;
using platform::TLabel;
using platform::TObject;
using platform::qt::WidgetOf;

// Colours are $00BBGGRR, so the low byte is red; the same colour reads back from a QImage as
// qRgb(255, 0, 0).
constexpr canvas::TColor kBitmapRed = 0x0000FF;

class QtControlsTest : public platform::testing::LayerTest {};

TEST_F(QtControlsTest, EachControlIsAChildWidgetMovedAtOnce) {
  std::vector<TControl*> controls = {new TLabel(form_), new TEdit(form_), new TButton(form_), new TImage(form_)};
  for (TControl* control : controls) {
    SCOPED_TRACE(WidgetOf(*control)->metaObject()->className());
    EXPECT_EQ(WidgetOf(*control)->parentWidget(), FormWidget());
    control->SetBounds(10, 20, 30, 40);
    EXPECT_EQ(WidgetOf(*control)->geometry(), QRect(10, 20, 30, 40));
    // Moving one edge must keep the rest: (10, 20, 30, 40) becomes (11, 20, 30, 40), with no event
    // processing before the widget is read.
    control->SetLeft(11);
    EXPECT_EQ(WidgetOf(*control)->geometry(), QRect(11, 20, 30, 40));
    EXPECT_EQ(control->Left(), 11);
  }
}

// The label's size comes from the font its widget really has, in the form's face.
TEST_F(QtControlsTest, LabelMeasuresItsCaptionInItsWidgetsFont) {
  form_->SetFont({"ＭＳ Ｐゴシック", -19});
  auto* label = new TLabel(form_);
  // 5 x 5 is too small for the caption, so the sizes expected below can only come from the label
  // measuring itself.
  label->SetBounds(24, 16, 5, 5);
  label->SetCaption("N = ");
  const QFontMetrics metrics(WidgetOf(*label)->font());
  // QFontInfo tells the font that was really matched, not the one asked for, so this also needs
  // IPAPGothic to be installed.
  EXPECT_EQ(QFontInfo(WidgetOf(*label)->font()).family(), "IPAPGothic");
  // The advance width counts the trailing space of the caption.
  EXPECT_EQ(label->Width(), metrics.horizontalAdvance("N = "));
  EXPECT_EQ(label->Height(), metrics.ascent() + metrics.descent());
  EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(*label))->text(), "N = ");

  // The window font reaches the label's widget before the label measures again.
  form_->SetFont({"ＭＳ Ｐゴシック", -38});
  const QFontMetrics larger(WidgetOf(*label)->font());
  // A negative height is the character height in pixels, so -38 gives a pixel size of 38.
  EXPECT_EQ(QFontInfo(WidgetOf(*label)->font()).pixelSize(), 38);
  EXPECT_EQ(label->Height(), larger.ascent() + larger.descent());
}

TEST_F(QtControlsTest, LabelShowsMarkupAsPlainText) {
  auto* label = new TLabel(form_);
  label->SetCaption("<b>x</b>");
  // A QLabel left at its default, Qt::AutoText, would take this caption for rich text and show a
  // bold x.
  EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(*label))->textFormat(), Qt::PlainText);
}

TEST_F(QtControlsTest, EditKeepsItsText) {
  auto* edit = new TEdit(form_);
  edit->SetText("0.5");
  EXPECT_EQ(edit->Text(), "0.5");
  EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(*edit))->text(), "0.5");
  // What the user types is what Text() returns, in UTF-8.
  qobject_cast<QLineEdit*>(WidgetOf(*edit))->setText(QStringLiteral("７ 個"));
  // A copy kept from SetText() would still answer "0.5" here, so Text() has to follow the widget.
  EXPECT_EQ(edit->Text(), "７ 個");
}

TEST_F(QtControlsTest, ButtonShowsItsCaptionAndAMouseClickRunsOnClick) {
  auto* button = new TButton(form_);
  button->SetCaption("GO");
  EXPECT_EQ(button->Caption(), "GO");
  EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(*button))->text(), "GO");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form_->Show();
  // With no position given the click lands in the middle of the widget, and the handler has run by
  // the time the call returns.
  QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtControlsTest, SpaceEnterAndReturnClickTheFocusedButton) {
  auto* first = new TButton(form_);
  auto* second = new TButton(form_);
  int first_clicks = 0;
  int second_clicks = 0;
  first->OnClick = [&](TObject*) { ++first_clicks; };
  second->OnClick = [&](TObject*) { ++second_clicks; };
  form_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FormWidget()));
  second->SetFocus();
  ASSERT_TRUE(second->Focused());
  // Qt tells the main Return key from Enter on the keypad, so both are tried.
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    const int before = second_clicks;
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(second_clicks, before + 1);
  }
  // The keys must act on the button that has the focus, not on the first one made.
  EXPECT_EQ(first_clicks, 0);
}

TEST_F(QtControlsTest, TabKeyFollowsTheTabOrderAndWrapsRound) {
  auto* a = new TButton(form_);
  auto* b = new TEdit(form_);
  auto* c = new TButton(form_);
  new TLabel(form_);  // labels take no part in the tab order
  c->SetTabOrder(0);
  // 99 is past the last place and counts as the end: a, b, c became c, a, b by the line above and
  // now becomes c, b, a.
  a->SetTabOrder(99);

  // c, b, a; the first holds the focus once the window is active.
  form_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FormWidget()));
  EXPECT_TRUE(c->Focused());
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*c));
  // Two Tabs reach b and a; the third has nothing left to go to and must come back to c.
  for (TControl* expected : std::vector<TControl*>{b, a, c}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*expected));
  }
}

TEST_F(QtControlsTest, ImageShowsTheFormUntilItHasABitmap) {
  auto* image = new TImage(form_);
  image->SetBounds(5, 6, 105, 70);
  form_->SetColor(platform::clBtnFace);
  form_->Show();
  // Canvas() has not been called, so there is no bitmap yet and a point near the middle of the 105
  // x 70 image shows the form's colour.
  const QImage before = WidgetOf(*image)->grab().toImage();
  EXPECT_EQ(QColor(before.pixel(50, 35)), FormWidget()->palette().color(QPalette::Window));
}

TEST_F(QtControlsTest, ImageShowsItsBitmapUnscaledFromTheTopLeft) {
  auto* image = new TImage(form_);
  image->SetBounds(0, 0, 40, 30);
  // The bitmap gets the image's size at this point, 40 x 30, and keeps it when the image grows to
  // 80 x 60 below. Pixel (39, 29) is therefore its last one, and (60, 45) lies outside it.
  platform::TCanvas& canvas = image->Canvas();
  image->SetBounds(0, 0, 80, 60);
  canvas.SetPenColor(kBitmapRed);
  canvas.SetBrushColor(kBitmapRed);
  canvas.Rectangle(10, 5, 20, 15);
  form_->Show();
  const QImage shown = WidgetOf(*image)->grab().toImage();
  EXPECT_EQ(shown.pixel(10, 5), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(19, 14), qRgb(255, 0, 0));
  // The right and bottom edges are not drawn: Rectangle(10, 5, 20, 15) ends at pixel (19, 14), so
  // (20, 15) is still white.
  EXPECT_EQ(shown.pixel(20, 15), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(39, 29), qRgb(255, 255, 255));
  // Beyond the bitmap the form shows through.
  EXPECT_EQ(QColor(shown.pixel(60, 45)), FormWidget()->palette().color(QPalette::Window));
}

TEST_F(QtControlsTest, ImageRepaintsAfterEachDrawingOperation) {
  auto* image = new TImage(form_);
  image->SetBounds(0, 0, 50, 50);
  form_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FormWidget()));
  platform::TCanvas& canvas = image->Canvas();
  // Delivers the paints still pending from showing the form, so that the counter sees only those
  // caused by the drawing below.
  QCoreApplication::processEvents();
  test_support::PaintCounter paints(WidgetOf(*image));

  canvas.Rectangle(0, 0, 10, 10);
  QCoreApplication::processEvents();
  // Qt may merge several repaint requests into one paint event, so only a lower bound is certain.
  EXPECT_GE(paints.count(), 1);

  // Update() paints at once, without the event loop.
  const int before = paints.count();
  image->Update();
  EXPECT_EQ(paints.count(), before + 1);
}

}  // namespace
