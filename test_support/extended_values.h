#pragma once
// Extended values in the tests, written the same for either number type (rtl/extended.h).
// 0.3_x is the extended value nearest to 0.3, as 0.3L is where long double is extended.
// With the type in software a hexadecimal literal is read exactly; a decimal one of up to
// 19 significant digits and a power of ten up to 10^±19 is one correctly rounded product
// or quotient of two exact integers; a longer or larger one is read by the program's
// StrToFloat (proven against exact values by rtl_tests). NextAfter steps to the neighbour
// as std::nextafter does. Where long double is the x87 format, ToLongDouble and
// FromLongDouble carry a value to and from it bit for bit, for comparing with the C
// library's functions on long double.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "rtl/extended.h"
#include "rtl/extended_parts.h"

#if defined(BINOMIAL_SOFT_EXTENDED)

#include <string>

#include "rtl/text_to_number.h"

namespace test_support {

inline rtl::extended DecimalLiteral(const std::string& literal) {
  constexpr int kMostDigits = 19;
  std::uint64_t digits = 0;
  int count = 0;
  int exponent = 0;  // of ten
  bool fraction = false;
  std::size_t i = 0;
  for (; i < literal.size() && literal[i] != 'e' && literal[i] != 'E'; ++i) {
    if (literal[i] == '.') {
      fraction = true;
      continue;
    }
    if (fraction) --exponent;
    if (digits == 0 && literal[i] == '0') continue;
    if (++count > kMostDigits) return rtl::StrToFloat(literal, rtl::FormatSettings{"."});
    digits = digits * 10 + static_cast<std::uint64_t>(literal[i] - '0');
  }
  if (i < literal.size()) exponent += std::atoi(literal.c_str() + i + 1);
  if (digits == 0) return 0;
  if (exponent < -kMostDigits || exponent > kMostDigits) return rtl::StrToFloat(literal, rtl::FormatSettings{"."});
  std::uint64_t power = 1;
  for (int n = 0; n < (exponent < 0 ? -exponent : exponent); ++n) power *= 10;
  return exponent < 0 ? rtl::extended(digits) / rtl::extended(power) : rtl::extended(digits) * rtl::extended(power);
}

}  // namespace test_support

namespace test_support {

// significand × 2^exponent, exactly, subnormals included: a value the format cannot hold
// exactly (more than 64 bits, bits below the smallest subnormal, beyond the largest) is no
// constant expression, and fails at run time.
constexpr rtl::extended ExactlyWithSubnormals(std::uint64_t significand, int exponent) {
  using rtl::SoftExtended;
  if (significand == 0) return SoftExtended();
  const int shift = std::countl_zero(significand);
  int biased = SoftExtended::kExponentBias + 63 + exponent - shift;
  significand <<= shift;
  if (biased >= SoftExtended::kExponentMask) throw "beyond the largest extended";
  if (biased < 1) {
    const int right = 1 - biased;
    if (right > 63 || (significand & ((std::uint64_t{1} << right) - 1)) != 0) throw "below the smallest subnormal";
    significand >>= right;
    biased = 0;
  }
  return SoftExtended::FromBits(significand, static_cast<std::uint16_t>(biased));
}

// 0xH.HHHp±E (after the "0x"): at most 64 significant bits, so that the value is exact.
constexpr rtl::extended HexadecimalLiteral(const char* digits) {
  std::uint64_t significand = 0;
  int exponent = 0;
  bool fraction = false;
  const char* c = digits;
  for (; *c != '\0' && *c != 'p' && *c != 'P'; ++c) {
    if (*c == '.') {
      fraction = true;
      continue;
    }
    const int digit = *c <= '9' ? *c - '0' : (*c | 0x20) - 'a' + 10;
    if (significand >> 60 != 0) throw "more than 64 bits";
    significand = (significand << 4) | static_cast<std::uint64_t>(digit);
    if (fraction) exponent -= 4;
  }
  if (*c != '\0') {
    const bool negative = c[1] == '-';
    int power = 0;
    for (c += (c[1] == '-' || c[1] == '+') ? 2 : 1; *c != '\0'; ++c) power = power * 10 + (*c - '0');
    exponent += negative ? -power : power;
  }
  return ExactlyWithSubnormals(significand, exponent);
}

// Only the digit zero and a point, with no exponent: 0.0_x.
constexpr bool IsZeroLiteral(const char* text) {
  for (; *text != '\0'; ++text) {
    if (*text != '0' && *text != '.') return false;
  }
  return true;
}

}  // namespace test_support

// A hexadecimal literal, and zero, are constant expressions: a table of a few thousand of
// them is then data, where a dynamic initializer of that size took the WebAssembly
// compiler minutes to optimise.
constexpr rtl::extended operator""_x(const char* text) {
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return test_support::HexadecimalLiteral(text + 2);
  if (test_support::IsZeroLiteral(text)) return rtl::extended();
  return test_support::DecimalLiteral(text);
}

// The neighbour of x toward y: one step of the significand, across the binades' and the
// subnormals' edges.
inline rtl::extended NextAfter(rtl::extended x, rtl::extended y) {
  using rtl::SoftExtended;
  if (rtl::IsNan(x) || rtl::IsNan(y)) return x + y;
  if (x == y) return y;
  if (x == 0) return y > 0 ? SoftExtended::SmallestSubnormal() : -SoftExtended::SmallestSubnormal();
  const bool away_from_zero = (y > x) == (x > 0);
  std::uint64_t significand = x.Significand();
  int biased = x.BiasedExponent();
  const auto sign = static_cast<std::uint16_t>(x.SignAndExponent() & SoftExtended::kSignBit);
  if (away_from_zero) {
    if (significand == ~std::uint64_t{0}) {
      significand = SoftExtended::kIntegerBit;
      ++biased;
    } else if (++significand == SoftExtended::kIntegerBit && biased == 0) {
      biased = 1;  // the largest subnormal's neighbour is the smallest normal
    }
  } else if (significand == SoftExtended::kIntegerBit && biased > 1) {
    significand = ~std::uint64_t{0};
    --biased;
  } else {
    if (--significand < SoftExtended::kIntegerBit && biased == 1) biased = 0;
  }
  return SoftExtended::FromBits(significand, static_cast<std::uint16_t>(sign | biased));
}

#else

#include <cmath>

constexpr long double operator""_x(long double value) { return value; }

inline long double NextAfter(long double x, long double y) { return std::nextafter(x, y); }

#endif

#if __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
#define TEST_SUPPORT_X87_LONG_DOUBLE 1

#include <cstring>
#include <ostream>

inline long double ToLongDouble(rtl::extended x) {
  const rtl::ExtendedFields fields = rtl::FieldsOf(x);
  long double value = 0;
  std::memcpy(&value, &fields.significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &fields.sign_and_exponent, 2);
  return value;
}

inline rtl::extended FromLongDouble(long double x) {
  rtl::ExtendedFields fields{};
  std::memcpy(&fields.significand, &x, 8);
  std::memcpy(&fields.sign_and_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return rtl::FromFields(fields);
}

#endif

#if defined(BINOMIAL_SOFT_EXTENDED)
#include <ios>
#include <ostream>

namespace rtl {

// For the tests' messages: as the unit's long double prints where there is one (under
// the stream's flags, std::hexfloat among them), else as its fields.
inline std::ostream& operator<<(std::ostream& out, SoftExtended x) {
#if defined(TEST_SUPPORT_X87_LONG_DOUBLE)
  return out << ToLongDouble(x);
#else
  const std::ios_base::fmtflags flags = out.flags();
  out << std::hex << "{significand 0x" << x.Significand() << ", sign and exponent 0x" << x.SignAndExponent() << "}";
  out.flags(flags);
  return out;
#endif
}

}  // namespace rtl
#endif
