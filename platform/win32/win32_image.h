#pragma once
// The image control peer on Windows (win32_image.cpp).

#include <memory>

#include "platform/peers.h"

namespace platform::win32 {

std::unique_ptr<peer::Image> MakeImage(peer::Form& parent);

}  // namespace platform::win32
