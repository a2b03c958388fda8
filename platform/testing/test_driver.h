#pragma once
// What a test does to the program through its backend, whichever backend that is: show
// a form, click a button as a user does, turn the event loop, read the error dialogs
// shown, and answer the choice dialogs. Each backend's test support defines NewTestDriver(); the same tests
// then run over every backend.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/peers.h"
#include "platform/std_controls.h"

namespace platform::testing {

// An error dialog as the user saw it.
struct ShownDialog {
  std::string title;
  std::string text;
  bool operator==(const ShownDialog&) const = default;
};

class TestDriver {
 public:
  virtual ~TestDriver() = default;

  // Shows the form and returns once the window system has it on the screen.
  virtual void ShowForm(TForm& form) = 0;
  // Clicks the button as a user does, through the window system where there is one;
  // returns when the click's handler has run. Every error dialog it raises is answered
  // with OK, as soon as it is up, and recorded.
  virtual void Click(TButton& button) = 0;
  // Turns the event loop until nothing is pending.
  virtual void ProcessEvents() = 0;
  // The error dialogs answered so far, oldest first.
  virtual std::vector<ShownDialog> Dialogs() const = 0;
  // The choice dialogs (peer::AskChoice) opened from now on are answered in turn with
  // answers, as a user does through the window system where there is one: each a text
  // typed and a choice made and then Enter, or nothing for Escape. A dialog beyond them
  // is cancelled.
  virtual void AnswerChoiceDialogs(std::vector<std::optional<peer::ChoiceAnswer>> answers) = 0;
  // The choice dialogs shown so far, oldest first, as they opened (read back from the
  // window system where there is one).
  virtual std::vector<peer::ChoiceRequest> ChoiceDialogs() const = 0;
};

// The driver of the backend the test program is linked with. There is one at a time;
// make it before the application object.
std::unique_ptr<TestDriver> NewTestDriver();

}  // namespace platform::testing
