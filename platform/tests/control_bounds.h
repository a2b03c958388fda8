#pragma once
// A control's place and size as the tests compare them, printed as {left, top, width,
// height} when they differ.

#include <ostream>

#include "platform/control.h"

namespace platform::testing {

struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
  return out << "{" << bounds.left << ", " << bounds.top << ", " << bounds.width << ", " << bounds.height << "}";
}

inline Bounds BoundsOf(const TControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

}  // namespace platform::testing
