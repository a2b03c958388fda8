/*
 * Formats a 32-bit integer as decimal text, whatever the locale.
 */
#include "rtl/int_to_str.h"

#include <charconv>

namespace rtl {

std::string IntToStr(std::int32_t value) {
  char digits[12];  // "-2147483648" is the longest
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  // to_chars writes no terminating null, so result.ptr bounds the text.
  return std::string(digits, result.ptr);
}

}  // namespace rtl
