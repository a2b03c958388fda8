/*
 * Cross-casts a form to NativePeer, throwing std::bad_cast if it isn't one.
 */
#include "platform/qt/qt_controls.h"

namespace platform::qt {

QWidget* ParentWidget(peer::Form& parent) { return dynamic_cast<NativePeer&>(parent).Widget(); }

}  // namespace platform::qt
