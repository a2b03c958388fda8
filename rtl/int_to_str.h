#pragma once

#include <cstdint>
#include <string>

namespace rtl {

// The decimal text of value: a leading "-" for a negative value, no grouping, no padding.
std::string IntToStr(std::int32_t value);

}  // namespace rtl
