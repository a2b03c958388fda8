/*
 * Gets the Qt widget behind a form, control or text window from its peer; the casts are to
 * references, so a peer that is no NativePeer throws std::bad_cast.
 */
#include "platform/qt/testing/widget_access.h"

#include "platform/qt/native_peer.h"

namespace platform::qt {

QWidget* WidgetOf(const TForm& form) { return dynamic_cast<const NativePeer&>(form.Peer()).Widget(); }

QWidget* WidgetOf(const TControl& control) { return dynamic_cast<const NativePeer&>(control.Peer()).Widget(); }

QWidget* WidgetOf(const TTextWindow& window) { return dynamic_cast<const NativePeer&>(window.Peer()).Widget(); }

}  // namespace platform::qt
