#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/std_controls.h"
#include "platform/qt/testing/layer_fixture.h"
#include "platform/qt/testing/message_box_closer.h"
#include "rtl/errors.h"

namespace {

using platform::TButton;
using platform::TObject;
using platform::qt::WidgetOf;
using platform::testing::MessageBoxCloser;

class QtApplicationTest : public platform::testing::LayerTest {
 protected:
  QtApplicationTest() {
    failing_ = new TButton(form_);
    working_ = new TButton(form_);
    working_->OnClick = [this](TObject*) { ++working_clicks_; };
  }

  TButton* failing_;
  TButton* working_;
  int working_clicks_ = 0;
};

TEST_F(QtApplicationTest, TitleIsTheExecutablesName) {
  // The test program is platform_qt_tests.
  EXPECT_EQ(application_.Title(), "platform_qt_tests");
}

// The box is Qt's: its icon, buttons, text format, owner and modality, non-ASCII text
// arriving intact, and the keyboard back in the form after each box.
TEST_F(QtApplicationTest, AnErrorInAClickHandlerIsShownAndTheLoopGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    QString shown;
  };
  const std::vector<Case> cases = {
      {"typed text is not markup", [] { rtl::RaiseNotAnInteger("<b>7</b>"); }, "'<b>7</b>' は整数ではありません."},
      {"range error", rtl::RaiseRangeError, "範囲チェックエラー."},
  };
  std::size_t next = 0;
  failing_->OnClick = [&](TObject*) { cases[next].raise(); };
  MessageBoxCloser closer;
  RunWithSteps([&] {
    for (next = 0; next < cases.size(); ++next) {
      // The box belongs to the window the user is working in; the window system gives
      // the focus back to it after each box.
      ASSERT_TRUE(QTest::qWaitForWindowActive(FormWidget()));
      QTest::mouseClick(WidgetOf(*failing_), Qt::LeftButton);  // returns once the box is closed
      QTest::mouseClick(WidgetOf(*working_), Qt::LeftButton);
    }
    form_->Close();
  });

  EXPECT_EQ(working_clicks_, static_cast<int>(cases.size()));
  ASSERT_EQ(closer.Shown().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const platform::testing::ShownMessageBox& box = closer.Shown()[i];
    EXPECT_EQ(box.text, cases[i].shown);
    EXPECT_EQ(box.title, "platform_qt_tests");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.text_format, Qt::PlainText);
    EXPECT_TRUE(box.modal);
    EXPECT_EQ(box.parent, FormWidget());
  }
}

TEST_F(QtApplicationTest, TheErrorBoxBelongsToTheFormAndBlocksItWhileAnotherWindowIsActive) {
  form_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FormWidget()));
  QWidget other;
  other.setWindowTitle("another window");
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  MessageBoxCloser closer;
  application_.ShowException(std::runtime_error("stop"));

  ASSERT_EQ(closer.Shown().size(), 1u);
  EXPECT_EQ(closer.Shown()[0].parent, FormWidget());
  // No window of the program takes input until the box is answered.
  EXPECT_EQ(closer.Shown()[0].modality, Qt::ApplicationModal);
}

TEST_F(QtApplicationTest, TheWindowsCloseCommandHidesTheFormAndEndsTheLoop) {
  bool visible_in_loop = false;
  RunWithSteps([&] {
    visible_in_loop = form_->Visible();
    FormWidget()->close();
  });
  EXPECT_TRUE(visible_in_loop);
  EXPECT_FALSE(form_->Visible());
  EXPECT_TRUE(application_.Terminated());
}

}  // namespace
