#pragma once
// Every Qt peer is a WidgetPeer as well: the Qt widget behind a platform object, for
// the other peers (a control's parent window) and for tests that drive the widgets.

#include <QWidget>

namespace platform::qt {

class WidgetPeer {
 public:
  virtual QWidget* Widget() const = 0;

 protected:
  ~WidgetPeer() = default;
};

}  // namespace platform::qt
