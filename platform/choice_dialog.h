#pragma once
// A modal dialog over a form that asks for a text and one of a few choices
// (peer::AskChoice), in the platform's own style.

#include <optional>

#include "platform/form.h"
#include "platform/peers.h"

namespace platform {

// What the user left in the dialog on OK, or nothing on cancel.
std::optional<peer::ChoiceAnswer> AskChoice(TForm& owner, const peer::ChoiceRequest& request);

}  // namespace platform
