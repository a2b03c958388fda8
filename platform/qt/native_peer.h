#pragma once
// Every Qt peer is a NativePeer as well: the Qt widget behind a platform object, for
// the other peers (a control's parent window) and for tests that drive the widgets.

#include <QWidget>

namespace platform::qt {

class NativePeer {
 public:
  virtual QWidget* Widget() const = 0;

 protected:
  ~NativePeer() = default;
};

}  // namespace platform::qt
