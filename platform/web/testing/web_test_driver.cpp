// The test driver over the web backend, for test programs that run in a browser page
// (run_in_browser.py): a click is the button element's own click, queued by the page as
// the user's would be; the loop then takes every queued event, and error boxes are
// answered with OK by the page as soon as they are up; choice dialogs are answered by the
// page from the test's queue.

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
EM_JS(void, binomial_queue_choice_answers, (), {
  BinomialPage.answerChoiceDialogs = true;
  BinomialPage.choiceAnswers = [];
});
EM_JS(void, binomial_queue_choice_answer, (const char* text, int chosen), {
  BinomialPage.choiceAnswers.push(chosen < 0 ? null : { text: UTF8ToString(text), chosen });
});
EM_JS(int, binomial_choice_dialog_count, (), { return BinomialPage.shownChoiceDialogs.length; });
EM_JS(char*, binomial_choice_dialog_part, (int index, int part), {
  return allocateUTF8(BinomialPage.shownChoiceDialogs[index][part]);
});
// clang-format on

std::string Taken(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

class WebTestDriver final : public TestDriver {
 public:
  WebTestDriver() : first_box_(binomial_error_box_count()), first_choice_(binomial_choice_dialog_count()) {
    binomial_answer_error_boxes();
  }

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

  void AnswerChoiceDialogs(std::vector<std::optional<peer::ChoiceAnswer>> answers) override {
    binomial_queue_choice_answers();
    for (const std::optional<peer::ChoiceAnswer>& answer : answers) {
      binomial_queue_choice_answer(answer ? answer->text.c_str() : "", answer ? static_cast<int>(answer->chosen) : -1);
    }
  }

  std::vector<peer::ChoiceRequest> ChoiceDialogs() const override {
    std::vector<peer::ChoiceRequest> shown;
    for (int i = first_choice_; i < binomial_choice_dialog_count(); ++i) {
      peer::ChoiceRequest request;
      request.title = Taken(binomial_choice_dialog_part(i, 0));
      request.text_label = Taken(binomial_choice_dialog_part(i, 1));
      request.text = Taken(binomial_choice_dialog_part(i, 2));
      request.choices_label = Taken(binomial_choice_dialog_part(i, 3));
      const std::string choices = Taken(binomial_choice_dialog_part(i, 4));
      for (std::size_t begin = 0; begin <= choices.size();) {
        const std::size_t end = std::min(choices.find('\n', begin), choices.size());
        request.choices.push_back(choices.substr(begin, end - begin));
        begin = end + 1;
      }
      request.chosen = static_cast<std::size_t>(std::stoi(Taken(binomial_choice_dialog_part(i, 5))));
      request.note = Taken(binomial_choice_dialog_part(i, 6));
      shown.push_back(std::move(request));
    }
    return shown;
  }

 private:
  // The boxes and dialogs of earlier tests in the same page are not this driver's.
  int first_box_;
  int first_choice_;
};

}  // namespace

std::unique_ptr<TestDriver> NewTestDriver() { return std::make_unique<WebTestDriver>(); }

}  // namespace platform::testing
