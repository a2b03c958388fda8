#pragma once
// The two steps of Exp and Ln that work on the parts of an extended rather than on its
// value: splitting off the binary exponent and scaling by a power of two. They read and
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

// floor(log2 |x|) of a finite nonzero x, subnormals included.
inline int BinaryExponent(extended x) {
  std::uint64_t significand = 0;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&significand, &x, 8);
  std::memcpy(&sign_and_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  const int biased = sign_and_exponent & 0x7FFF;
  if (biased != 0) return biased - extended_parts::kExponentBias;
  // Subnormal: the value is significand * 2^-16445.
  return static_cast<int>(std::bit_width(significand)) - 1 + extended_parts::kLowestSubnormalExponent;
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
  extended power = 0;
  std::memcpy(&power, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&power) + 8, &biased, 2);
  return x * power;
}

}  // namespace rtl
