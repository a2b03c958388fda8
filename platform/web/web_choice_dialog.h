#pragma once
// The choice dialog in a browser: a modal HTML dialog in the style of the page's error
// box, with the focus kept inside it; the program waits on it as on the error box.

#include <optional>

#include "platform/peers.h"

namespace platform::web {

// Returns once the user has closed the dialog: what was left in it on OK, or nothing.
std::optional<peer::ChoiceAnswer> ShowChoiceDialog(const peer::ChoiceRequest& request);

}  // namespace platform::web
