#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/std_controls.h"
#include "platform/qt/tests/layer_fixture.h"
#include "platform/qt/tests/message_box_closer.h"
#include "rtl/errors.h"

namespace {

using platform::TButton;
using platform::TObject;
using platform::qt::WidgetOf;
using platform::testing::MessageBoxCloser;

class ApplicationTest : public platform::testing::LayerTest {
 protected:
  ApplicationTest() {
    failing_ = new TButton(form_);
    working_ = new TButton(form_);
    working_->OnClick = [this](TObject*) { ++working_clicks_; };
  }

  TButton* failing_;
  TButton* working_;
  int working_clicks_ = 0;
};

TEST_F(ApplicationTest, TitleIsTheExecutablesName) {
  // The test program is platform_qt_tests.
  EXPECT_EQ(application_.Title(), "platform_qt_tests");
  EXPECT_EQ(platform::Application, &application_);
}

TEST_F(ApplicationTest, MainFormIsTheFirstFormCreated) {
  EXPECT_EQ(application_.MainForm(), form_);
  EXPECT_EQ(form_->Owner(), &application_);
}

TEST_F(ApplicationTest, AnErrorInAClickHandlerIsShownAndTheLoopGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    QString shown;
  };
  const std::vector<Case> cases = {
      {"own message gets a full stop", [] { throw rtl::Exception("Invalid value for a"); }, "Invalid value for a."},
      {"range error", rtl::RaiseRangeError, "範囲チェックエラー."},
      {"no second full stop", [] { throw rtl::Exception("Stopped."); }, "Stopped."},
      {"typed text is not markup", [] { rtl::RaiseNotAnInteger("<b>7</b>"); }, "'<b>7</b>' は整数ではありません."},
      {"memory", [] { throw std::bad_alloc(); }, "メモリが足りません."},
      {"other exception", [] { throw std::runtime_error("disk on fire"); }, "disk on fire."},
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

TEST_F(ApplicationTest, ErrorDialogIsCaptionedWithTheTitleInForce) {
  application_.SetTitle("Abc");
  failing_->OnClick = [](TObject*) { rtl::RaiseOverflow(); };
  MessageBoxCloser closer;
  RunWithSteps([&] {
    QTest::mouseClick(WidgetOf(*failing_), Qt::LeftButton);
    form_->Close();
  });
  ASSERT_EQ(closer.Shown().size(), 1u);
  EXPECT_EQ(closer.Shown()[0].title, "Abc");
  EXPECT_EQ(closer.Shown()[0].text, "浮動小数点数のオーバーフロー.");
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndReturnsWhenItCloses) {
  bool visible_in_loop = false;
  RunWithSteps([&] {
    visible_in_loop = form_->Visible();
    form_->Close();
  });
  EXPECT_TRUE(visible_in_loop);
  EXPECT_FALSE(form_->Visible());
  EXPECT_TRUE(application_.Terminated());
}

TEST_F(ApplicationTest, TheWindowsCloseCommandEndsTheLoop) {
  RunWithSteps([&] { FormWidget()->close(); });
  EXPECT_TRUE(application_.Terminated());
}

TEST_F(ApplicationTest, AClickHandlerThatClosesTheFormEndsTheLoop) {
  working_->OnClick = [this](TObject*) { form_->Close(); };
  RunWithSteps([&] { QTest::keyClick(WidgetOf(*working_), Qt::Key_Space); });
  EXPECT_TRUE(application_.Terminated());
}

TEST_F(ApplicationTest, RunAfterTerminateReturnsAtOnce) {
  application_.Terminate();
  application_.Run();
  EXPECT_FALSE(form_->Visible());
}

}  // namespace
