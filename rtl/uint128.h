#pragma once
// Unsigned 128-bit integers from two 64-bit words, and the few products and shifts the
// shortest-digit generator needs, in portable C++: the compilers of 32-bit x86 and
// WebAssembly have no 128-bit type, so products go through 32-bit halves.

#include <compare>
#include <cstdint>

namespace rtl {

struct UInt128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend constexpr bool operator==(const UInt128&, const UInt128&) = default;
  friend constexpr std::strong_ordering operator<=>(const UInt128& a, const UInt128& b) {
    if (a.high != b.high) return a.high <=> b.high;
    return a.low <=> b.low;
  }
};

// Wrapping, as unsigned arithmetic does; callers keep their values in range.
constexpr UInt128 operator+(UInt128 a, UInt128 b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1u : 0u), low};
}
constexpr UInt128 operator-(UInt128 a, UInt128 b) {
  return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low};
}

// The whole product of two 64-bit words.
[[gnu::always_inline]] constexpr UInt128 Multiply64(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_low = a & 0xFFFFFFFFu;
  const std::uint64_t a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFFu;
  const std::uint64_t b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t high_high = a_high * b_high;
  // The middle column: three terms below 2^32 each, their sum and its carry.
  const std::uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFFu) + (low_high & 0xFFFFFFFFu);
  return {high_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32), (middle << 32) | (low_low & 0xFFFFFFFFu)};
}

// value × factor for a small factor, the result below 2^128.
constexpr UInt128 MultiplySmall(UInt128 value, std::uint64_t factor) {
  const UInt128 low = Multiply64(value.low, factor);
  return {value.high * factor + low.high, low.low};
}

// A 192-bit product: words from the least significant.
struct UInt192 {
  std::uint64_t words[3] = {};
};

constexpr UInt192 Multiply128By64(UInt128 a, std::uint64_t b) {
  const UInt128 low = Multiply64(a.low, b);
  const UInt128 high = Multiply64(a.high, b);
  const UInt128 upper = high + UInt128{0, low.high};
  return {{low.low, upper.low, upper.high}};
}

// floor(value / 2^shift) for shift up to 191, and whether it fits 128 bits.
constexpr bool ShiftRightTo128(const UInt192& value, int shift, UInt128& result) {
  std::uint64_t words[4] = {value.words[0], value.words[1], value.words[2], 0};
  const int whole = shift / 64;
  const int bits = shift % 64;
  std::uint64_t shifted[3] = {};
  for (int i = 0; i + whole < 3; ++i) {
    const std::uint64_t lower = words[i + whole];
    const std::uint64_t upper = words[i + whole + 1];
    shifted[i] = bits == 0 ? lower : (lower >> bits) | (upper << (64 - bits));
  }
  result = {shifted[1], shifted[0]};
  return shifted[2] == 0;
}

}  // namespace rtl
