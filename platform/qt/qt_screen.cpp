// The screen peer: the resolution of the primary screen, on which the windows open.

#include <QGuiApplication>
#include <QScreen>

#include "platform/design_scaling.h"
#include "platform/peers.h"

namespace platform::peer {

int ScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Font heights scale with the vertical resolution.
  return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : kDesignPixelsPerInch;
}

}  // namespace platform::peer
