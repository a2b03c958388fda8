#pragma once
// The choice dialog in Qt: a QDialog with a form of the edit box and its label, a group
// box of radio buttons, the note, and the dialog's OK and Cancel buttons. Its widgets
// carry object names (kChoiceDialog...) by which tests find and answer it.

#include <QWidget>
#include <optional>

#include "platform/peers.h"

namespace platform::qt {

inline constexpr const char* kChoiceDialogName = "ChoiceDialog";
inline constexpr const char* kChoiceDialogTextLabel = "ChoiceDialogTextLabel";
inline constexpr const char* kChoiceDialogText = "ChoiceDialogText";
inline constexpr const char* kChoiceDialogChoices = "ChoiceDialogChoices";
inline constexpr const char* kChoiceDialogNote = "ChoiceDialogNote";

// Modal over owner until OK or Cancel.
std::optional<peer::ChoiceAnswer> ShowChoiceDialog(QWidget* owner, const peer::ChoiceRequest& request);

}  // namespace platform::qt
