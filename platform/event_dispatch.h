#pragma once
// The one way from the window system into the layer. It knows nothing above it: the
// application object tells it where errors go.

#include <exception>
#include <functional>

namespace platform {

// Every call from the window system into the layer (a click, a close, a paint, a key)
// goes through here: an error that escapes it stops at this boundary and goes to the
// error handler, never unwinding into the window system. Without one (no application
// object) the error is written to stderr. Before the handler runs, the floating-point
// unit is set to the program's state again.
void DispatchEvent(const std::function<void()>& handler) noexcept;

// Where the errors that escape an event go from now on (the application's error
// dialog); null: stderr.
using EventErrorHandler = std::function<void(const std::exception& error)>;
void SetEventErrorHandler(EventErrorHandler handler);

}  // namespace platform
