#pragma once
// The application peer in a browser: the event loop takes the page's events one by one
// (web_events.h) and waits between them without holding the browser up, and the error
// box is a modal HTML dialog that the loop waits on the same way.

#include <string>

#include "platform/peers.h"
#include "platform/web/web_page.h"

namespace platform::web {

class WebApplication final : public peer::Application {
 public:
  std::string ExecutablePath() const override;
  void Run() override;
  void Quit() override;
  void ShowErrorBox(peer::Form* owner, const std::string& title, const std::string& text) override;

 private:
  bool quit_ = false;
};

// Puts what the program has changed since onto the page (pictures, files saved), then
// waits for the page's next event: the one wait of the program's loops.
page::Event WaitForEvent();

// Delivers the page's events until the modal dialog has closed: no control but the
// dialog's takes input meanwhile.
void WaitUntilClosed(int dialog);

}  // namespace platform::web
