// Every text ends in a finite extended value or in the conversion error naming it. On
// glibc, a text in the accepted form also gives strtold_l's value to the bit.
#include <cmath>
#include <cstdlib>
#include <string>

#include "rtl/errors.h"
#include "rtl/text_to_number.h"

#if defined(__GLIBC__)
#include <locale.h>

#include <cstring>

namespace {

// With only blanks, signs, digits, exponent letters and the separator, strtold_l reads
// exactly the accepted form: a text it reads up to trailing blanks is one.
bool StrtoldReadsAll(const std::string& text, const std::string& separator, rtl::extended& value) {
  if (text.find_first_not_of(" +-0123456789eE" + separator) != std::string::npos) return false;
  std::string c_text = text;
  if (const std::size_t at = c_text.find(separator); at != std::string::npos) c_text.replace(at, separator.size(), ".");
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  char* end = nullptr;
  value = strtold_l(c_text.c_str(), &end, c_locale);
  if (end == c_text.c_str()) return false;
  return std::strspn(end, " ") == std::strlen(end);
}

bool SameBits(rtl::extended a, rtl::extended b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace
#endif

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the decimal separator, the rest is the text.
  const rtl::FormatSettings settings{(data[0] & 1) ? "," : "."};
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
#if defined(__GLIBC__)
  rtl::extended expected = 0;
  const bool accepted_form = StrtoldReadsAll(text, settings.DecimalSeparator, expected);
#endif
  try {
    const rtl::extended value = rtl::StrToFloat(text, settings);
    if (!std::isfinite(value)) std::abort();
#if defined(__GLIBC__)
    if (!accepted_form || !SameBits(value, expected)) std::abort();
#endif
  } catch (const rtl::EConvertError& e) {
    if (e.Message() != "'" + text + "' は浮動小数点数ではありません") std::abort();
#if defined(__GLIBC__)
    if (accepted_form && std::isfinite(expected)) std::abort();  // refused a number in range
#endif
  }
  return 0;
}
