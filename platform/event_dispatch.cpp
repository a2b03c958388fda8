#include "platform/event_dispatch.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/error_text.h"
#include "rtl/fpu.h"

namespace platform {

namespace {

EventErrorHandler& ErrorHandler() {
  static EventErrorHandler handler;
  return handler;
}

void Report(const std::exception& error) noexcept {
  try {
    if (const EventErrorHandler& handler = ErrorHandler()) {
      handler(error);
      return;
    }
    std::fprintf(stderr, "%s\n", MessageOf(error).c_str());
  } catch (...) {
    // The error dialog itself failed (no memory for its text): nothing is left to show it.
    std::fputs("Unknown error\n", stderr);
  }
}

}  // namespace

void SetEventErrorHandler(EventErrorHandler handler) { ErrorHandler() = std::move(handler); }

void DispatchEvent(const std::function<void()>& handler) noexcept {
  // A library loaded since the last event (the save dialog's shell extensions) may have
  // changed the floating-point unit; the program's arithmetic needs its own state back.
  rtl::InitFloatingPointUnit();
  try {
    handler();
  } catch (const std::exception& error) {
    Report(error);
  } catch (...) {
    Report(std::runtime_error("Unknown error"));
  }
}

}  // namespace platform
