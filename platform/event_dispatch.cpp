#include "platform/event_dispatch.h"

#include <cstdio>
#include <exception>

#include "platform/application.h"
#include "platform/error_text.h"

namespace platform {

void DispatchEvent(const std::function<void()>& handler) noexcept {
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
