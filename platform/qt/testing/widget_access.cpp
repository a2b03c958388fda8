#include "platform/qt/testing/widget_access.h"

#include "platform/qt/widget_peer.h"

namespace platform::qt {

QWidget* WidgetOf(const TForm& form) { return dynamic_cast<const WidgetPeer&>(form.Peer()).Widget(); }

QWidget* WidgetOf(const TControl& control) { return dynamic_cast<const WidgetPeer&>(control.Peer()).Widget(); }

}  // namespace platform::qt
