#include "platform/web/web_application.h"

#include "platform/web/web_events.h"
#include "platform/web/web_image.h"
#include "platform/web/web_page.h"
#include "platform/web/web_save_dialog.h"

namespace platform::web {

page::Event WaitForEvent() {
  PaintInvalidatedImages();
  OfferSavedFiles();
  return page::NextEvent();
}

// The loader's file name: the program is named after it, as after its executable file.
std::string WebApplication::ExecutablePath() const { return page::ProgramName(); }

void WebApplication::Run() {
  quit_ = false;
  while (!quit_) Deliver(WaitForEvent());
  // A page cannot close itself: it says that the program has ended.
  page::ShowEnded();
}

void WebApplication::Quit() { quit_ = true; }

void WebApplication::ShowErrorBox(peer::Form* /*owner*/, const std::string& title, const std::string& text) {
  // The dialog is modal to the whole page: no control takes input until it has closed.
  WaitUntilClosed(page::ShowErrorBox(title, text));
}

void WaitUntilClosed(int dialog) {
  for (;;) {
    const page::Event event = WaitForEvent();
    if (event.target == dialog && event.kind == page::EventKind::kDialogClosed) return;
    Deliver(event);
  }
}

}  // namespace platform::web
