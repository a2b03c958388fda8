#include "rtl/text_to_number.h"

#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "rtl/errors.h"

namespace rtl {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A cursor over the text with the few look-ahead steps the two grammars need.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  bool Accept(std::string_view token) {
    if (text_.substr(pos_, token.size()) != token || token.empty()) return false;
    pos_ += token.size();
    return true;
  }
  void SkipBlanks() {
    while (!AtEnd() && text_[pos_] == ' ') ++pos_;
  }
  char AcceptSign() {
    if (Accept("+")) return '+';
    if (Accept("-")) return '-';
    return 0;
  }
  std::string_view Digits() {
    const std::size_t start = pos_;
    while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  std::string_view HexDigits() {
    const std::size_t start = pos_;
    while (!AtEnd() && HexDigitValue(text_[pos_]) >= 0) ++pos_;
    return text_.substr(start, pos_ - start);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c_locale;
}

// The parts of a decimal number in the accepted form, or false.
bool ScanDecimal(std::string_view text, const std::string& separator, std::string& c_text) {
  Scanner in(text);
  in.SkipBlanks();
  const char sign = in.AcceptSign();
  const std::string_view whole = in.Digits();
  std::string_view fraction;
  if (in.Accept(separator)) fraction = in.Digits();
  if (whole.empty() && fraction.empty()) return false;  // at least one digit: "." alone is no number
  std::string exponent;
  if (in.Accept("E") || in.Accept("e")) {
    const char exponent_sign = in.AcceptSign();
    const std::string_view exponent_digits = in.Digits();
    if (exponent_digits.empty()) return false;
    exponent = "e";
    if (exponent_sign) exponent += exponent_sign;
    exponent += exponent_digits;
  }
  in.SkipBlanks();
  if (!in.AtEnd()) return false;

  c_text.clear();
  if (sign) c_text += sign;
  c_text += whole.empty() ? std::string_view("0") : whole;
  c_text += '.';
  c_text += fraction;
  c_text += exponent;
  return true;
}

}  // namespace

FormatSettings& DefaultFormatSettings() {
  static FormatSettings settings;
  return settings;
}

void ReadLocaleFormatSettings() {
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (user == locale_t{}) return;
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  if (radix != nullptr && *radix != '\0') DefaultFormatSettings().DecimalSeparator = radix;
  freelocale(user);
}

extended StrToFloat(const std::string& text, const FormatSettings& settings) {
  std::string c_text;
  if (!ScanDecimal(text, settings.DecimalSeparator, c_text)) RaiseNotAFloat(text);
  // glibc's strtold rounds correctly to nearest; the C locale makes its separator ".".
  const extended value = strtold_l(c_text.c_str(), nullptr, CLocale());
  if (std::isinf(value)) RaiseNotAFloat(text);  // beyond the extended range; underflow is fine
  return value;
}

extended StrToFloat(const std::string& text) { return StrToFloat(text, DefaultFormatSettings()); }

std::int32_t StrToInt(const std::string& text) {
  Scanner in(text);
  in.SkipBlanks();
  const bool negative = in.AcceptSign() == '-';
  const bool hex = in.Accept("$") || in.Accept("0x") || in.Accept("0X") || in.Accept("x") || in.Accept("X");
  const std::string_view digits = hex ? in.HexDigits() : in.Digits();
  if (digits.empty() || !in.AtEnd()) RaiseNotAnInteger(text);

  // Accumulate the magnitude; anything beyond 2^31 is out of range whatever the sign.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    magnitude = magnitude * (hex ? 16u : 10u) + static_cast<std::uint64_t>(HexDigitValue(c));
    if (magnitude > kLimit) RaiseNotAnInteger(text);
  }
  if (!negative && magnitude == kLimit) RaiseNotAnInteger(text);
  return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                  : static_cast<std::int32_t>(magnitude);
}

}  // namespace rtl
