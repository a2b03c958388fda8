// The test driver over Qt: clicks are mouse clicks on the real widgets, and error
// boxes are closed with Return as soon as they are up; choice dialogs are answered with
// the keyboard and the mouse.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "platform/qt/testing/choice_dialog_answerer.h"
#include "platform/qt/testing/message_box_closer.h"
#include "platform/qt/testing/widget_access.h"
#include "platform/testing/test_driver.h"

namespace platform::testing {

namespace {

class QtTestDriver final : public TestDriver {
 public:
  void ShowForm(TForm& form) override {
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(qt::WidgetOf(form)));
  }

  void Click(TButton& button) override { QTest::mouseClick(qt::WidgetOf(button), Qt::LeftButton); }

  void ProcessEvents() override { QCoreApplication::processEvents(); }

  std::vector<ShownDialog> Dialogs() const override {
    std::vector<ShownDialog> dialogs;
    for (const ShownMessageBox& box : closer_.Shown()) {
      dialogs.push_back({box.title.toStdString(), box.text.toStdString()});
    }
    return dialogs;
  }

  void AnswerChoiceDialogs(std::vector<std::optional<peer::ChoiceAnswer>> answers) override {
    answerer_.SetAnswers(std::move(answers));
  }

  std::vector<peer::ChoiceRequest> ChoiceDialogs() const override { return answerer_.Shown(); }

 private:
  MessageBoxCloser closer_;
  ChoiceDialogAnswerer answerer_;
};

}  // namespace

std::unique_ptr<TestDriver> NewTestDriver() { return std::make_unique<QtTestDriver>(); }

}  // namespace platform::testing
