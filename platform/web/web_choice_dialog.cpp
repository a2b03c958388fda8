/*
 * Opens the dialog, delivers the page's other events until it closes, then takes the answer by the
 * same dialog number.
 */
#include "platform/web/web_choice_dialog.h"

#include "platform/web/web_application.h"
#include "platform/web/web_page.h"

namespace platform::web {

std::optional<peer::ChoiceAnswer> ShowChoiceDialog(const peer::ChoiceRequest& request) {
  const int dialog = page::ShowChoiceDialog(request);
  WaitUntilClosed(dialog);
  return page::TakeChoiceAnswer(dialog);
}

}  // namespace platform::web
