// A form whose window goes onto a screen of another resolution, on Qt's offscreen
// platform with two screens side by side: 96 dpi on the left (the primary one, where the
// window opens) and 144 dpi on the right. The layer works in device pixels, so the form
// is laid out again by the text height its font really has on the new screen.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "platform/qt/testing/widget_access.h"
#include "platform/tests/designed_forms.h"
#include "test_support/row_name.h"

namespace {

using platform::qt::WidgetOf;
using platform::testing::PGothicForm;

QScreen* ScreenAt(int index) { return QGuiApplication::screens().at(index); }

// The ways a window reaches another screen.
struct ScreenChangeCase {
  std::string name;
  std::function<void(QWidget& window, QScreen& screen)> go;
};

void PrintTo(const ScreenChangeCase& row, std::ostream* out) { *out << row.name; }

class ScreenChange : public ::testing::TestWithParam<ScreenChangeCase> {
 protected:
  ScreenChange() { application_.Initialize(); }

  // Puts the form's window onto screen and waits until the layer has heard of it.
  void GoTo(PGothicForm& form, int screen_index, int pixels_per_inch) {
    GetParam().go(*WidgetOf(form), *ScreenAt(screen_index));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PixelsPerInch() == pixels_per_inch; }))
        << "the form is still at " << form.PixelsPerInch() << " dpi";
    EXPECT_EQ(WidgetOf(form)->screen(), ScreenAt(screen_index));
  }

  platform::TApplication application_;
};

TEST_P(ScreenChange, LaysTheFormOutForTheNewScreenAndBackAsDesigned) {
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  ASSERT_EQ(ScreenAt(0)->logicalDotsPerInchY(), 96);
  ASSERT_EQ(ScreenAt(1)->logicalDotsPerInchY(), 144);
  PGothicForm* form = nullptr;
  application_.CreateForm(form);
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*form)));
  ASSERT_EQ(form->PixelsPerInch(), 96);

  GoTo(*form, 1, 144);
  // -19 x 144 / 96 = -28.5: halves go away from zero. Every control has the form's font.
  EXPECT_EQ(form->Font().height, -29);
  for (const QWidget* widget :
       {WidgetOf(*form), WidgetOf(*form->Label), WidgetOf(*form->Edit), WidgetOf(*form->Button)}) {
    EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), 29) << widget->metaObject()->className();
  }
  const QFontMetrics metrics(WidgetOf(*form)->font());
  const int text_height = metrics.ascent() + metrics.descent();
  const auto scaled = [text_height](int designed) {
    return static_cast<int>(std::lround(designed * text_height / 19.0));
  };
  EXPECT_EQ(WidgetOf(*form->Picture)->geometry(), QRect(scaled(96), scaled(160), scaled(105), scaled(105)));
  EXPECT_EQ(WidgetOf(*form)->size(), QSize(scaled(416), scaled(263)));
  EXPECT_EQ(WidgetOf(*form->Label)->geometry(),
            QRect(scaled(24), scaled(16), metrics.horizontalAdvance("N = "), text_height));

  GoTo(*form, 0, 96);
  EXPECT_EQ(QFontInfo(WidgetOf(*form->Label)->font()).pixelSize(), 19);
  EXPECT_EQ(WidgetOf(*form->Picture)->geometry(), QRect(96, 160, 105, 105));
  EXPECT_EQ(WidgetOf(*form)->size(), QSize(416, 263));
  EXPECT_EQ(form->Label->Left(), 24);
  EXPECT_EQ(form->Label->Top(), 16);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenChange,
                         ::testing::Values(
                             // The window is put on the screen, as a program or the window system does.
                             ScreenChangeCase{
                                 "SetScreen",
                                 [](QWidget& window, QScreen& screen) { window.windowHandle()->setScreen(&screen); }},
                             // The window is moved onto the screen's area, as the user drags it there.
                             ScreenChangeCase{"MovedOntoIt",
                                              [](QWidget& window, QScreen& screen) {
                                                window.move(screen.geometry().topLeft() + QPoint(50, 40));
                                              }}),
                         test_support::RowName);

}  // namespace
