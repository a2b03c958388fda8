#pragma once
// The control peers on Windows: the system's STATIC, EDIT and BUTTON windows
// (win32_controls.cpp).

#include <functional>
#include <memory>

#include "platform/peers.h"

namespace platform::win32 {

std::unique_ptr<peer::Label> MakeLabel(peer::Form& parent);
std::unique_ptr<peer::Edit> MakeEdit(peer::Form& parent);
std::unique_ptr<peer::Button> MakeButton(peer::Form& parent, std::function<void()> on_click);

}  // namespace platform::win32
