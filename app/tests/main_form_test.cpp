/*
 * Checks the main window as the program creates it, before GO has drawn anything: place, size,
 * font, controls, tab order and the ways to close it. The fixture builds an application and its
 * form for each test, and the tests reach that form through the global Form1. Properties are read
 * twice where it matters, once from the form's own controls and once from the Qt widgets behind
 * them, so a value that is stored but not passed on to Qt shows up. Tests of focus activate the
 * window first, and tests of closing run their steps inside the application's event loop.
 */
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/qt/testing/widget_access.h"
#include "platform/qt/testing/run_with_steps.h"

namespace {

using platform::TComponent;
using platform::TControl;
using platform::qt::WidgetOf;

class MainFormTest : public ::testing::Test {
 protected:
  // Initialize comes before CreateForm, which fills Form1. GoogleTest constructs the fixture anew
  // for each test, so no test sees a form that another has changed.
  MainFormTest() {
    application_.Initialize();
    application_.CreateForm(Form1);
  }

  QWidget* FormWidget() const { return WidgetOf(*Form1); }

  // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
  // checks still run.
  void ShowAndActivate() {
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormWidget()));
  }

  void RunWithSteps(const std::function<void()>& steps) { platform::testing::RunWithSteps(application_, steps); }

  platform::TApplication application_;
};

TEST_F(MainFormTest, IsTheMainFormOfTheApplication) {
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(application_.MainForm(), Form1);
}

TEST_F(MainFormTest, WindowOpensAtItsDesignedPlaceAndSize) {
  ShowAndActivate();
  EXPECT_EQ(FormWidget()->windowTitle(), "Form1");
  // frameGeometry includes the window frame while size leaves it out: the designed place is that
  // of the outer corner, the designed size that of the client area.
  EXPECT_EQ(FormWidget()->frameGeometry().topLeft(), QPoint(192, 107));
  EXPECT_EQ(FormWidget()->size(), QSize(416, 263));
  EXPECT_EQ(Form1->Left(), 192);
  EXPECT_EQ(Form1->Top(), 107);
  EXPECT_EQ(Form1->ClientWidth(), 416);
  EXPECT_EQ(Form1->ClientHeight(), 263);
  EXPECT_EQ(Form1->WindowState(), platform::wsNormal);
  EXPECT_EQ(Form1->Color(), platform::clBtnFace);
  const QPalette palette = FormWidget()->palette();
  // Compares two palette roles instead of a fixed colour, so the check holds under whatever
  // palette the style supplies.
  EXPECT_EQ(palette.color(QPalette::Window), palette.color(QPalette::Button));
}

TEST_F(MainFormTest, WindowFontIsThePGothicAtCharacterHeight19) {
  EXPECT_EQ(Form1->Font().face, "ＭＳ Ｐゴシック");
  // A negative height means character height without internal leading, which is why it corresponds
  // to a pixel size of 19 below.
  EXPECT_EQ(Form1->Font().height, -19);
  // Every control takes the window's font.
  for (TComponent* component : Form1->Components()) {
    // QFontInfo reports the font Qt really found, not the one requested, hence a family other than
    // the face above. The cast requires every component of the form to be a control.
    const QFontInfo font(WidgetOf(*dynamic_cast<TControl*>(component))->font());
    EXPECT_EQ(font.family(), "IPAPGothic");
    EXPECT_EQ(font.pixelSize(), 19);
  }
}

TEST_F(MainFormTest, ControlsAreCreatedInOrderWithTheirDesignedBoundsAndTexts) {
  struct Row {
    const char* name;
    TControl* control;
    const char* qt_class;
    QRect bounds;  // labels: left and top only, they size themselves
    QString text;
  };
  // The rows stand in creation order, since the loop compares them with Components() by index.
  const std::vector<Row> rows = {
      {"NLabel", Form1->NLabel, "QLabel", QRect(24, 16, 0, 0), "N = "},
      {"PLabel", Form1->PLabel, "QLabel", QRect(184, 16, 0, 0), "p = "},
      {"Image1", Form1->Image1, nullptr, QRect(96, 160, 105, 105), ""},
      {"GOButton", Form1->GOButton, "QPushButton", QRect(96, 128, 75, 25), "GO"},
      {"ExitButton", Form1->ExitButton, "QPushButton", QRect(240, 128, 75, 25), "Exit"},
      {"NEdit", Form1->NEdit, "QLineEdit", QRect(64, 16, 57, 27), "5"},
      {"PEdit", Form1->PEdit, "QLineEdit", QRect(216, 16, 65, 27), "0.5"},
  };
  // Fatal on purpose: with fewer components than rows the loop would index past the end.
  ASSERT_EQ(Form1->Components().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Form1->Components()[i], row.control);
    EXPECT_EQ(row.control->Parent(), Form1);
    QWidget* widget = WidgetOf(*row.control);
    EXPECT_EQ(widget->parentWidget(), FormWidget());
    if (row.qt_class != nullptr) {
      EXPECT_STREQ(widget->metaObject()->className(), row.qt_class);
    }
    EXPECT_EQ(row.control->Left(), row.bounds.left());
    EXPECT_EQ(row.control->Top(), row.bounds.top());
    // A label's expected size comes from its text, trailing blank included; the continue skips the
    // geometry check, which would compare against the row's zero width and height.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), row.text);
      const QFontMetrics metrics(label->font());
      EXPECT_EQ(row.control->Width(), metrics.horizontalAdvance(row.text));
      EXPECT_EQ(row.control->Height(), metrics.ascent() + metrics.descent());
      continue;
    }
    EXPECT_EQ(widget->geometry(), row.bounds);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), row.text);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(edit->text(), row.text);
    }
  }
  EXPECT_EQ(Form1->NLabel->Caption(), "N = ");
  EXPECT_EQ(Form1->PLabel->Caption(), "p = ");
  EXPECT_EQ(Form1->NEdit->Text(), "5");
  EXPECT_EQ(Form1->PEdit->Text(), "0.5");
}

TEST_F(MainFormTest, ImageHasNoPictureAtOpen) {
  ShowAndActivate();
  EXPECT_EQ(Form1->Image1->Bitmap(), nullptr);
}

TEST_F(MainFormTest, GOButtonHoldsTheFocusAndTabFollowsTheTabOrder) {
  EXPECT_EQ(Form1->GOButton->TabOrder(), 0);
  EXPECT_EQ(Form1->ExitButton->TabOrder(), 1);
  EXPECT_EQ(Form1->NEdit->TabOrder(), 2);
  EXPECT_EQ(Form1->PEdit->TabOrder(), 3);
  ShowAndActivate();
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->GOButton));
  // Starts after GOButton, which already has the focus; the fourth Tab wraps round to it.
  const std::vector<TControl*> tab_stops = {Form1->ExitButton, Form1->NEdit, Form1->PEdit, Form1->GOButton};
  for (TControl* expected : tab_stops) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*expected));
  }
  // Back-tab goes the other way; labels and the image are never visited.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  // From GOButton, the first stop, going back wraps to the last one.
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->PEdit));
}

TEST_F(MainFormTest, ExitButtonEndsTheEventLoop) {
  RunWithSteps([] { QTest::mouseClick(WidgetOf(*Form1->ExitButton), Qt::LeftButton); });
  EXPECT_TRUE(application_.Terminated());
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(MainFormTest, TabToExitThenEnterEndsTheEventLoop) {
  // One Tab moves the focus from GOButton to ExitButton, so Return reaches the latter.
  RunWithSteps([this] {
    ShowAndActivate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_TRUE(application_.Terminated());
}

TEST_F(MainFormTest, TheWindowsCloseCommandEndsTheEventLoop) {
  RunWithSteps([this] { FormWidget()->close(); });
  EXPECT_TRUE(application_.Terminated());
}

}  // namespace
