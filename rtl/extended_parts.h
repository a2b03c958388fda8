#pragma once
// The steps that work on the parts of an extended rather than on its value: its fields,
// taking it apart into significand and exponent, and scaling by a power of two. Of the
// x87 format: a 64-bit significand with its explicit integer bit, and a word of the sign
// and the 15-bit biased exponent. The unit's long double holds them in its bytes 0-7 and
// 8-9, little-endian; SoftExtended holds them as its members and has its own
// ScaleByPowerOfTwo and BinaryExponent (rtl/soft_extended.h).

#include <bit>
#include <cstdint>
#include <cstring>

#include "rtl/extended.h"

namespace rtl {

namespace extended_parts {

constexpr int kExponentBias = 16383;
constexpr int kLowestSubnormalExponent = -16445;  // 2^-16445, the smallest subnormal
constexpr int kHighestExponent = 16383;

}  // namespace extended_parts

struct ExtendedFields {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  bool operator==(const ExtendedFields&) const = default;
};

// An extended's fields, and the extended of given fields.
#if defined(BINOMIAL_SOFT_EXTENDED)
inline ExtendedFields FieldsOf(extended value) { return {value.Significand(), value.SignAndExponent()}; }
inline extended FromFields(ExtendedFields fields) {
  return SoftExtended::FromBits(fields.significand, fields.sign_and_exponent);
}
#else
inline ExtendedFields FieldsOf(extended value) {
  ExtendedFields fields{};
  std::memcpy(&fields.significand, &value, 8);
  std::memcpy(&fields.sign_and_exponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
  return fields;
}
inline extended FromFields(ExtendedFields fields) {
  extended value = 0;
  std::memcpy(&value, &fields.significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &fields.sign_and_exponent, 2);
  return value;
}
#endif

// Bit for bit the same value: the significand, the exponent and the sign (the padding
// of a long double's 16-byte slot aside). Tells -0 from 0 and two NaNs apart, which ==
// does not.
inline bool SameBits(extended a, extended b) { return FieldsOf(a) == FieldsOf(b); }

// The significand and binary exponent of a finite extended, its sign left aside:
// |value| = significand × 2^exponent.
inline void Decompose(extended value, std::uint64_t& significand, int& exponent) {
  const ExtendedFields fields = FieldsOf(value);
  significand = fields.significand;
  const int biased = fields.sign_and_exponent & 0x7FFF;
  // A subnormal (biased exponent 0) has the scale of biased exponent 1.
  constexpr int kFractionBits = 63;
  exponent = (biased == 0 ? 1 : biased) - extended_parts::kExponentBias - kFractionBits;
}

#if !defined(BINOMIAL_SOFT_EXTENDED)

// floor(log2 |x|) of a finite nonzero x, subnormals included.
inline int BinaryExponent(extended x) {
  std::uint64_t significand = 0;
  int exponent = 0;
  Decompose(x, significand, exponent);
  return static_cast<int>(std::bit_width(significand)) - 1 + exponent;
}

// x * 2^n for n from -16445 (the smallest subnormal power) to 16383, rounded once as the
// unit rounds a product: exact while the result is a normal number, rounded onto the
// subnormal grid below it, an infinity beyond the largest.
inline extended ScaleByPowerOfTwo(extended x, int n) {
  std::uint64_t significand = std::uint64_t{1} << 63;
  std::uint16_t biased = 0;
  if (n >= 1 - extended_parts::kExponentBias)
    biased = static_cast<std::uint16_t>(n + extended_parts::kExponentBias);
  else
    significand = std::uint64_t{1} << (n - extended_parts::kLowestSubnormalExponent);
  // Left unset: its ten bytes are written below. Set to 0, it took a ten-byte store of
  // the unit's before the two that overwrite it, which slowed every Exp by about a tenth.
  extended power;
  std::memcpy(&power, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&power) + 8, &biased, 2);
  return x * power;
}

#endif

}  // namespace rtl
