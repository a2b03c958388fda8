#pragma once
// The one way from the window system into the layer.

#include <functional>

namespace platform {

// Every call from the window system into the layer (a click, a close, a paint, a key)
// goes through here: an error that escapes it stops at this boundary and is shown in
// the error dialog, never unwinding into the window system. Without an application
// object there is no dialog to show it in, and the error is written to stderr. Before
// the handler runs, the floating-point unit is set to the program's state again.
void DispatchEvent(const std::function<void()>& handler) noexcept;

}  // namespace platform
