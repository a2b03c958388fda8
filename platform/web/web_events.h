#pragma once
// The way of the page's events to the peers. The page queues what the user does; the
// program's loops (Run and the modal error box) take one event at a time and hand it to
// the peer whose element it concerns.

#include <functional>

#include "platform/web/web_page.h"

namespace platform::web {

using EventHandler = std::function<void(const page::Event&)>;

// The events of element go to handler, until Forget(element).
void Listen(int element, EventHandler handler);
void Forget(int element);

// Hands event to its element's handler; an event of an element gone is dropped.
void Deliver(const page::Event& event);

}  // namespace platform::web
