// The chart's link on a page with an address, over the in-memory window system: the
// fragment read when the page opens and when it changes, GO's error dialogs for bad
// values, the address following each chart, and Copy link.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/chart_extras.h"
#include "app/main_form.h"
#include "app/page_address.h"
#include "platform/application.h"
#include "platform/memory/memory_backend.h"
#include "platform/testing/test_driver.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"

namespace {

using platform::memory::TheWorld;

class PageAddressTest : public ::testing::Test {
 protected:
  PageAddressTest() : driver_(platform::testing::NewTestDriver()) {
    rtl::DefaultFormatSettings().DecimalSeparator = ".";
    TheWorld().page.emplace();
  }

  // Opens the page at the address with this fragment ("" for none).
  void Open(const std::string& fragment) {
    TheWorld().page->fragment = fragment;
    application_.Initialize();
    application_.CreateForm(Form1);
    AttachChartExtras(*Form1);
    AttachPageAddress(*Form1);
    driver_->ShowForm(*Form1);
    driver_->ProcessEvents();
  }

  // A link followed with the page open: the fragment changes.
  void FollowLink(const std::string& fragment) {
    TheWorld().page->fragment = fragment;
    TheWorld().page->on_fragment();
  }

  void Go(const std::string& n_text, const std::string& p_text) {
    Form1->NEdit->SetText(n_text);
    Form1->PEdit->SetText(p_text);
    driver_->Click(*Form1->GOButton);
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& dialog : driver_->Dialogs()) texts.push_back(dialog.text);
    return texts;
  }

  const chart::DrawnChart* Chart() const { return Form1->ChartView().Drawn(); }

  std::unique_ptr<platform::testing::TestDriver> driver_;
  platform::TApplication application_;
};

TEST_F(PageAddressTest, ALinkFillsTheBoxesAndDrawsAsGoDoes) {
  Open("N=20&p=0.3");
  EXPECT_EQ(Form1->NEdit->Text(), "20");
  EXPECT_EQ(Form1->PEdit->Text(), "0.3");
  ASSERT_NE(Chart(), nullptr);
  EXPECT_EQ(Chart()->N(), 20);
  EXPECT_EQ(Chart()->p, 0.3_x);
  EXPECT_EQ(Form1->WindowState(), platform::wsMaximized);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PageAddressTest, AFragmentWithoutNOrPChangesNothing) {
  Open("section-2");
  for (const std::string fragment : {"section-2", "", "n=20&P=0.3", "N&p"}) {
    SCOPED_TRACE(fragment);
    FollowLink(fragment);
    EXPECT_EQ(Form1->NEdit->Text(), "5");
    EXPECT_EQ(Form1->PEdit->Text(), "0.5");
    EXPECT_EQ(Chart(), nullptr);
    EXPECT_EQ(Form1->WindowState(), platform::wsNormal);
    EXPECT_TRUE(TheWorld().page->replaced.empty());
  }
}

// One name alone takes the other box as it stands; percent-escapes are read; the link's
// point becomes the user's separator.
TEST_F(PageAddressTest, OneNameAloneEscapesAndTheUsersSeparator) {
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  Open("");
  Form1->PEdit->SetText("0,5");
  FollowLink("N=%31%32");
  ASSERT_NE(Chart(), nullptr);
  EXPECT_EQ(Chart()->N(), 12);
  EXPECT_EQ(Form1->PEdit->Text(), "0,5");
  FollowLink("p=0.25&other=1");
  EXPECT_EQ(Form1->NEdit->Text(), "12");
  EXPECT_EQ(Form1->PEdit->Text(), "0,25");
  ASSERT_NE(Chart(), nullptr);
  EXPECT_EQ(Chart()->p, 0.25_x);
  EXPECT_TRUE(Messages().empty());
}

// Bad values in the address give the dialogs the same texts typed give.
TEST_F(PageAddressTest, BadValuesGiveTheDialogsOfTypedOnes) {
  Open("N=x&p=0.5");
  for (const std::string fragment : {"N=-1&p=0.5", "N=10&p=1.5", "N=10&p=abc", "N=99999999999&p=0.5"})
    FollowLink(fragment);
  const std::vector<std::string> from_links = Messages();
  ASSERT_EQ(from_links.size(), 4u) << ::testing::PrintToString(from_links);  // N = -1 draws an empty chart
  Go("x", "0.5");
  Go("-1", "0.5");
  Go("10", "1.5");
  Go("10", "abc");
  Go("99999999999", "0.5");
  const std::vector<std::string> all = Messages();
  EXPECT_EQ(std::vector<std::string>(all.begin() + 4, all.end()), from_links);
  EXPECT_EQ(Chart(), nullptr);
}

// Each chart drawn is written into the address (as one entry each, replaced); a GO that
// ends in an error leaves the address as it was. Copy link copies the page's address
// with the chart's fragment.
TEST_F(PageAddressTest, TheAddressFollowsEachChartAndCopyLinkCopiesIt) {
  Open("p=0.3&N=20");
  Go("7", "0.1");
  Go("7", "x");
  EXPECT_EQ(TheWorld().page->replaced, (std::vector<std::string>{"N=20&p=0.3", "N=7&p=0.1"}));
  Go("7", "0.1");
  std::vector<std::string> captions;
  for (const auto& entry : TheWorld().desktop.context_menus.at(&Form1->Image1->Peer())) {
    captions.push_back(entry.caption);
    if (entry.caption == "Copy link") entry.action();
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Copy", "Copy values", "Copy link", "Save as PNG…", "Summary…",
                                                "Find k…", "Normal approximation"}));
  EXPECT_EQ(TheWorld().desktop.clipboard_text, "https://example.test/binomial/#N=7&p=0.1");
}

}  // namespace
