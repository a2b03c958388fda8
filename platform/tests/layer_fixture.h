#pragma once
// A fresh application object with one form, over the test program's QApplication, and
// a way to run its event loop with test steps inside it.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt/widget_access.h"

namespace platform::testing {

class LayerTest : public ::testing::Test {
 protected:
  LayerTest() {
    application_.Initialize();
    application_.CreateForm(form_);
  }

  // Runs the event loop with steps run from inside it. A loop still running after
  // 10 s fails the test and is ended, so that no test can hang.
  void RunWithSteps(const std::function<void()>& steps) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      ADD_FAILURE() << "the event loop was still running after 10 s";
      application_.Terminate();
    });
    watchdog.start(10'000);
    // Owned here, so the steps never run after this returns.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, steps);
    start.start(0);
    application_.Run();
  }

  QWidget* FormWidget() const { return qt::WidgetOf(*form_); }

  TApplication application_;
  TForm* form_ = nullptr;
};

}  // namespace platform::testing
