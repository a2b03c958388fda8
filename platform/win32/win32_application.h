#pragma once
// The application peer on Windows (win32_application.cpp).

#include <memory>

#include "platform/peers.h"

namespace platform::win32 {

std::unique_ptr<peer::Application> MakeApplication();

}  // namespace platform::win32
