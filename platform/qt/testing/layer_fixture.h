#pragma once
// A fresh application object with one form, over the test program's QApplication.

#include <gtest/gtest.h>

#include <functional>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt/testing/widget_access.h"
#include "platform/qt/testing/run_with_steps.h"

namespace platform::testing {

class LayerTest : public ::testing::Test {
 protected:
  LayerTest() {
    application_.Initialize();
    application_.CreateForm(form_);
  }

  void RunWithSteps(const std::function<void()>& steps) { testing::RunWithSteps(application_, steps); }

  QWidget* FormWidget() const { return qt::WidgetOf(*form_); }

  TApplication application_;
  TForm* form_ = nullptr;
};

}  // namespace platform::testing
