// The test driver over the web backend, for test programs that run in a browser page
// (run_in_browser.py): a click is the button element's own click, queued by the page as
// the user's would be; the loop then takes every queued event, and error boxes are
// answered with OK by the page as soon as they are up.

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/test_driver.h"
#include "platform/web/native_peer.h"
#include "platform/web/web_application.h"
#include "platform/web/web_events.h"

namespace platform::testing {

namespace {

// clang-format off
EM_JS(void, binomial_answer_error_boxes, (), { BinomialPage.answerErrorBoxes = true; });
EM_JS(void, binomial_click_for_test, (int element), { BinomialPage.clickForTest(element); });
EM_JS(int, binomial_has_queued_events, (), { return BinomialPage.hasQueuedEvents() ? 1 : 0; });
EM_JS(int, binomial_error_box_count, (), { return BinomialPage.shownErrorBoxes.length; });
EM_JS(char*, binomial_error_box_part, (int index, int part), {
  return allocateUTF8(BinomialPage.shownErrorBoxes[index][part]);
});
// clang-format on

std::string Taken(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

class WebTestDriver final : public TestDriver {
 public:
  WebTestDriver() : first_box_(binomial_error_box_count()) { binomial_answer_error_boxes(); }

  void ShowForm(TForm& form) override {
    form.Show();
    ProcessEvents();
  }

  void Click(TButton& button) override {
    binomial_click_for_test(dynamic_cast<const web::NativePeer&>(button.Peer()).Element());
    ProcessEvents();
  }

  void ProcessEvents() override {
    while (binomial_has_queued_events() != 0) web::Deliver(web::WaitForEvent());
  }

  std::vector<ShownDialog> Dialogs() const override {
    std::vector<ShownDialog> dialogs;
    for (int i = first_box_; i < binomial_error_box_count(); ++i) {
      dialogs.push_back({Taken(binomial_error_box_part(i, 0)), Taken(binomial_error_box_part(i, 1))});
    }
    return dialogs;
  }

 private:
  // The boxes of earlier tests in the same page are not this driver's.
  int first_box_;
};

}  // namespace

std::unique_ptr<TestDriver> NewTestDriver() { return std::make_unique<WebTestDriver>(); }

}  // namespace platform::testing
