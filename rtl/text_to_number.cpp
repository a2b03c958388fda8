/*
 * Turns text into numbers in two stages: a cursor walks the text once from left to right, then the
 * pieces it cut out are converted. For floating point the pieces go to DecimalToExtended, while
 * integers are accumulated here digit by digit. Both paths must reach the end of the text, and any
 * failure raises an error that carries the original text.
 */
#include "rtl/text_to_number.h"

#include <optional>
#include <string_view>

#include "rtl/decimal_to_extended.h"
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
  // Moves the cursor only on a full match, so a failed attempt leaves the next alternative to try
  // at the same place. substr clips at the end of the text, so a token longer than the rest simply
  // fails to match. An empty token never matches.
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
    // A view into the scanned text, not a copy; empty if no digit stands here.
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

// Fills in the parts of a decimal number in the accepted form, or returns false.
bool ScanDecimal(std::string_view text, std::string_view separator, DecimalNumber& number) {
  Scanner in(text);
  in.SkipBlanks();
  // For "-1.5e3" the parts become negative, whole "1", fraction "5" and exponent "3".
  number.negative = in.AcceptSign() == '-';
  number.whole = in.Digits();
  if (in.Accept(separator)) number.fraction = in.Digits();
  if (number.whole.empty() && number.fraction.empty()) return false;  // at least one digit: "." alone is no number
  if (in.Accept("E") || in.Accept("e")) {
    number.exponent_negative = in.AcceptSign() == '-';
    number.exponent = in.Digits();
    if (number.exponent.empty()) return false;
  }
  in.SkipBlanks();
  return in.AtEnd();
}

}  // namespace

FormatSettings& DefaultFormatSettings() {
  static FormatSettings settings;
  return settings;
}

extended StrToFloat(const std::string& text, const FormatSettings& settings) {
  DecimalNumber number;
  if (!ScanDecimal(text, settings.DecimalSeparator, number)) RaiseNotAFloat(text);
  const std::optional<extended> value = DecimalToExtended(number);
  if (!value) RaiseNotAFloat(text);  // beyond the extended range; underflow is fine
  return *value;
}

extended StrToFloat(const std::string& text) { return StrToFloat(text, DefaultFormatSettings()); }

std::int32_t StrToInt(const std::string& text) {
  Scanner in(text);
  in.SkipBlanks();
  const bool negative = in.AcceptSign() == '-';
  // "0x" fails on a plain "0" without consuming it, so "012" is read as decimal 12.
  const bool hex = in.Accept("$") || in.Accept("0x") || in.Accept("0X") || in.Accept("x") || in.Accept("X");
  const std::string_view digits = hex ? in.HexDigits() : in.Digits();
  if (digits.empty() || !in.AtEnd()) RaiseNotAnInteger(text);

  // Accumulate the magnitude; anything beyond 2^31 is out of range whatever the sign.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    magnitude = magnitude * (hex ? 16u : 10u) + static_cast<std::uint64_t>(HexDigitValue(c));
    // Checking after each digit keeps the magnitude at or below 2^31 before the next step, so the
    // 64-bit product cannot wrap however long the text is.
    if (magnitude > kLimit) RaiseNotAnInteger(text);
  }
  // 2^31 itself is valid only with a minus: "-2147483648" passes, "2147483648" and "$80000000"
  // raise.
  if (!negative && magnitude == kLimit) RaiseNotAnInteger(text);
  // Negated in 64 bits, since 2^31 does not fit a 32-bit signed integer.
  return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                  : static_cast<std::int32_t>(magnitude);
}

}  // namespace rtl
