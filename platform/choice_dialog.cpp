/*
 * Passes the owner form's peer and the request to peer::AskChoice.
 */
#include "platform/choice_dialog.h"

namespace platform {

std::optional<peer::ChoiceAnswer> AskChoice(TForm& owner, const peer::ChoiceRequest& request) {
  return peer::AskChoice(owner.Peer(), request);
}

}  // namespace platform
