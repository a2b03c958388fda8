#pragma once
// Text-to-number conversions of the run-time library, with its error messages.

#include <cstdint>
#include <string>

#include "rtl/extended.h"

namespace rtl {

struct FormatSettings {
  std::string DecimalSeparator = ".";
};

// The settings in force: "." until the program stores the user's locale settings here.
FormatSettings& DefaultFormatSettings();

// Blanks, an optional sign, digits with an optional fraction after the decimal
// separator, an optional exponent (E or e, optional sign, digits), blanks; nothing
// else. Returns the extended value nearest to the decimal text. A text of another
// form, or one whose value overflows the extended range, raises EConvertError
// "'<text>' は浮動小数点数ではありません".
extended StrToFloat(const std::string& text, const FormatSettings& settings);
extended StrToFloat(const std::string& text);

// Leading blanks, an optional sign, then decimal digits, or hexadecimal digits after
// "$", "x", "X", "0x" or "0X"; nothing may follow and the value must lie in the 32-bit
// signed range. Otherwise EConvertError "'<text>' は整数ではありません".
std::int32_t StrToInt(const std::string& text);

}  // namespace rtl
