// Every text ends in a 32-bit value or in the conversion error naming it; a value
// written back in decimal converts to itself.
#include <cstdlib>
#include <string>

#include "rtl/errors.h"
#include "rtl/text_to_number.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t value = rtl::StrToInt(text);
    if (rtl::StrToInt(std::to_string(value)) != value) std::abort();
  } catch (const rtl::EConvertError& e) {
    if (e.Message() != "'" + text + "' は整数ではありません") std::abort();
  }
  return 0;
}
