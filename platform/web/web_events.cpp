/*
 * Routes events through one table, shared by the whole program, from an element's number to its
 * handler.
 */
#include "platform/web/web_events.h"

#include <unordered_map>
#include <utility>

namespace platform::web {

namespace {

std::unordered_map<int, EventHandler>& Handlers() {
  static std::unordered_map<int, EventHandler> handlers;
  return handlers;
}

}  // namespace

// An element has one handler at most: listening again replaces the earlier one.
void Listen(int element, EventHandler handler) { Handlers()[element] = std::move(handler); }

void Forget(int element) { Handlers().erase(element); }

void Deliver(const page::Event& event) {
  const auto found = Handlers().find(event.target);
  if (found == Handlers().end()) return;
  // A copy: the handler may replace or forget itself.
  const EventHandler handler = found->second;
  handler(event);
}

}  // namespace platform::web
