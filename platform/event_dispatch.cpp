#include "platform/event_dispatch.h"

#include <cstdio>
#include <exception>

#include "platform/application.h"
#include "platform/error_text.h"
#include "rtl/fpu.h"

namespace platform {

void DispatchEvent(const std::function<void()>& handler) noexcept {
  // A library loaded since the last event (the save dialog's shell extensions) may have
  // changed the floating-point unit; the program's arithmetic needs its own state back.
  rtl::InitFloatingPointUnit();
  if (Application != nullptr) {
    Application->HandleEvent(handler);
    return;
  }
  try {
    handler();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", MessageOf(error).c_str());
  } catch (...) {
    std::fputs("Unknown error\n", stderr);
  }
}

}  // namespace platform
