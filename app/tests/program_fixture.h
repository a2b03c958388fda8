#pragma once
// The program's window as every GO and extras test starts it, over whichever backend the
// test links: the decimal point as separator, the application, Form1 (with its extras
// where the test asks for them), shown through the backend's test driver; and GO pressed
// as a user presses it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/chart_extras.h"
#include "app/main_form.h"
#include "platform/application.h"
#include "platform/testing/test_driver.h"
#include "rtl/text_to_number.h"

class ProgramTest : public ::testing::Test {
 protected:
  enum class Extras { kWithout, kWith };

  explicit ProgramTest(Extras extras = Extras::kWithout) : driver_(platform::testing::NewTestDriver()) {
    rtl::DefaultFormatSettings().DecimalSeparator = ".";
    application_.Initialize();
    application_.CreateForm(Form1);
    if (extras == Extras::kWith) AttachChartExtras(*Form1);
    driver_->ShowForm(*Form1);
  }

  // Types the two texts and clicks GO as a user would.
  void Go(const std::string& n_text, const std::string& p_text) {
    Form1->NEdit->SetText(n_text);
    Form1->PEdit->SetText(p_text);
    driver_->Click(*Form1->GOButton);
  }

  std::unique_ptr<platform::testing::TestDriver> driver_;
  platform::TApplication application_;
};
