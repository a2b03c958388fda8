#pragma once
// The choice dialog on Windows: a system dialog box (the dialog manager's class, as the
// message boxes are) made from a template in memory: the labelled edit box, a group box of
// radio buttons, the note, OK (the default button: Enter) and Cancel (Escape, the close
// box). The dialog manager gives it Tab, the arrow keys among the choices, and names
// for screen readers from the labels.

#include <optional>

#include "platform/peers.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The identifiers of its controls, by which tests find and answer it; choice i is
// kChoiceDialogFirstChoice + i.
inline constexpr int kChoiceDialogTextLabel = 100;
inline constexpr int kChoiceDialogText = 101;
inline constexpr int kChoiceDialogChoices = 102;
inline constexpr int kChoiceDialogNote = 103;
inline constexpr int kChoiceDialogFirstChoice = 110;

// Modal over owner until OK or Cancel.
std::optional<peer::ChoiceAnswer> ShowChoiceDialog(HWND owner, const peer::ChoiceRequest& request);

}  // namespace platform::win32
