#pragma once
// The steps that work on the parts of an extended rather than on its value: taking it
// apart into significand and exponent, and scaling by a power of two. They read and
// write the bytes of the x87 format: bytes 0-7 hold the 64-bit significand with its
// explicit integer bit, bytes 8-9 the sign and the 15-bit biased exponent, all little-endian.
// A number type with the same format in software provides the same two functions.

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

// The significand and binary exponent of a finite extended, its sign left aside:
// |value| = significand × 2^exponent.
inline void Decompose(extended value, std::uint64_t& significand, int& exponent) {
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&significand, &value, 8);
  std::memcpy(&sign_and_exponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
  const int biased = sign_and_exponent & 0x7FFF;
  // A subnormal (biased exponent 0) has the scale of biased exponent 1.
  constexpr int kFractionBits = 63;
  exponent = (biased == 0 ? 1 : biased) - extended_parts::kExponentBias - kFractionBits;
}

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

}  // namespace rtl
