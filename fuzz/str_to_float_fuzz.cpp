// Every text ends in a finite extended value or in the conversion error naming it.
#include <cmath>
#include <cstdlib>
#include <string>

#include "rtl/errors.h"
#include "rtl/text_to_number.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the decimal separator, the rest is the text.
  const rtl::FormatSettings settings{(data[0] & 1) ? "," : "."};
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    const rtl::extended value = rtl::StrToFloat(text, settings);
    if (!std::isfinite(value)) std::abort();
  } catch (const rtl::EConvertError& e) {
    if (e.Message() != "'" + text + "' は浮動小数点数ではありません") std::abort();
  }
  return 0;
}
