#include "rtl/decimal_to_extended.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "rtl/big_natural.h"
#include "rtl/extended_parts.h"

namespace rtl {
namespace {

using Limits = std::numeric_limits<extended>;

constexpr int kSignificandBits = Limits::digits;                          // 64, integer bit included
constexpr std::int64_t kLargestExponent = Limits::max_exponent - 1;      // 2^16383 <= largest finite < 2^16384
constexpr std::int64_t kSmallestExponent = Limits::min_exponent - Limits::digits;  // smallest subnormal 2^-16445

// value = 0.d1 d2 d3... × 10^position with d1 > 0, so 10^(position - 1) <= value < 10^position.
// From 10^4933 up a value lies beyond the largest finite extended (1.19e4932) rounded up.
constexpr std::int64_t kFirstOverflowingPosition = 4934;
// Below 10^-4951 a value lies under half the smallest subnormal (2^-16446 = 1.82e-4951): zero.
constexpr std::int64_t kLastVanishingPosition = -4951;

// No text in memory comes near 2^61 characters, so lengths and exponents held at that
// bound decide everything as the exact values would, and sums of three never overflow.
constexpr std::int64_t kSaturation = std::int64_t{1} << 61;

std::int64_t SaturatedLength(std::size_t length) {
  // Compared as 64 bits: where size_t has 32 (WebAssembly), no length reaches the bound.
  return static_cast<std::uint64_t>(length) >= static_cast<std::uint64_t>(kSaturation)
             ? kSaturation
             : static_cast<std::int64_t>(length);
}

std::int64_t SaturatedExponent(std::string_view digits, bool negative) {
  std::int64_t magnitude = 0;
  for (const char c : digits) {
    const int digit = c - '0';
    if (magnitude > (kSaturation - digit) / 10) return negative ? -kSaturation : kSaturation;
    magnitude = magnitude * 10 + digit;
  }
  return negative ? -magnitude : magnitude;
}

// A lower bound of floor(log2(10^power)), for |power| up to a few tens of thousands.
std::int64_t LowerBoundOfLog2OfPowerOfTen(std::int64_t power) {
  // log2(10) = 3.32192...: 3.3219 undershoots it, 3.3220 overshoots it.
  if (power >= 0) return power * 33219 / 10000 - 1;
  return -(-power * 33220 / 10000) - 2;
}

// The whole and fraction digits read as one digit string.
class DigitString {
 public:
  DigitString(std::string_view whole, std::string_view fraction) : whole_(whole), fraction_(fraction) {}
  std::size_t size() const { return whole_.size() + fraction_.size(); }
  char operator[](std::size_t i) const { return i < whole_.size() ? whole_[i] : fraction_[i - whole_.size()]; }

 private:
  std::string_view whole_;
  std::string_view fraction_;
};

std::optional<extended> Signed(extended magnitude, bool negative) { return negative ? -magnitude : magnitude; }

// Rounds numerator / denominator × 2^scale to the nearest extended, ties to even. The
// quotient is needed to 65 bits only: a leading one and two digits of long division in
// base 2^32 after it, and whether anything remains.
std::optional<extended> RoundQuotient(BigNatural numerator, BigNatural denominator, std::int64_t scale,
                                      bool negative) {
  // Bring the quotient into [1, 2); its leading bit then has the weight 2^top.
  std::int64_t top = static_cast<std::int64_t>(numerator.BitLength()) - static_cast<std::int64_t>(denominator.BitLength());
  if (top >= 0) {
    denominator.ShiftLeft(static_cast<std::size_t>(top));
  } else {
    numerator.ShiftLeft(static_cast<std::size_t>(-top));
  }
  if (numerator < denominator) {
    numerator.ShiftLeft(1);
    --top;
  }
  top += scale;
  if (top > kLargestExponent) return std::nullopt;
  // Below 2^(smallest - 1), half the smallest subnormal, everything rounds to zero.
  if (top < kSmallestExponent - 1) return Signed(0, negative);

  // quotient = 1.fraction (64 bits) + remainder / (denominator × 2^64). Shifting both by
  // the same amount keeps the quotient and gives long division a full top divisor word.
  const std::size_t fill = (32 - denominator.BitLength() % 32) % 32;
  numerator.ShiftLeft(fill);
  denominator.ShiftLeft(fill);
  numerator.Subtract(denominator);
  numerator.ShiftLeft(32);
  std::uint64_t fraction = std::uint64_t{numerator.DivideToWord(denominator)} << 32;
  numerator.ShiftLeft(32);
  fraction |= numerator.DivideToWord(denominator);
  bool sticky = !numerator.IsZero();

  // Subnormals have fewer significand bits: the lowest one stays at 2^smallest.
  const int bits = static_cast<int>(std::min<std::int64_t>(kSignificandBits, top - kSmallestExponent + 1));
  std::int64_t lowest_bit = top - bits + 1;
  std::uint64_t significand = 0;
  bool round_bit = true;  // with no significand bits, the leading one is the rounding bit
  if (bits == 0) {
    sticky = sticky || fraction != 0;
  } else {
    const int dropped = kSignificandBits - (bits - 1);  // fraction bits below the significand, 1 to 64
    significand = (std::uint64_t{1} << (bits - 1)) | (dropped == 64 ? 0 : fraction >> dropped);
    round_bit = ((fraction >> (dropped - 1)) & 1) != 0;
    sticky = sticky || (fraction & ((std::uint64_t{1} << (dropped - 1)) - 1)) != 0;
  }
  if (round_bit && (sticky || (significand & 1) != 0)) {
    if (significand == std::numeric_limits<std::uint64_t>::max()) {
      significand = std::uint64_t{1} << (kSignificandBits - 1);  // carried into the next power of two
      ++lowest_bit;
    } else {
      ++significand;
    }
  }
  if (lowest_bit + kSignificandBits - 1 > kLargestExponent) return std::nullopt;
  // The significand fits the format's 64 bits and the scaled value is representable, so
  // neither the conversion nor the scaling rounds.
  return Signed(ScaleByPowerOfTwo(static_cast<extended>(significand), static_cast<int>(lowest_bit)), negative);
}

}  // namespace

std::optional<extended> DecimalToExtended(const DecimalNumber& number) {
  const DigitString digits(number.whole, number.fraction);
  std::size_t first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  if (first == digits.size()) return Signed(0, number.negative);
  std::size_t end = digits.size();
  while (digits[end - 1] == '0') --end;

  const std::int64_t position = SaturatedLength(number.whole.size()) - SaturatedLength(first) +
                                SaturatedExponent(number.exponent, number.exponent_negative);
  if (position >= kFirstOverflowingPosition) return std::nullopt;
  if (position <= kLastVanishingPosition) return Signed(0, number.negative);

  // Every extended value and every midpoint between two neighbours from 2^lowest_top
  // up is a multiple of 2^(lowest_top - 64), never finer than 2^(smallest - 1); for a
  // negative power that is a multiple of the same power of ten. Digits below that
  // place cannot move the value across a midpoint: they only matter as "more than
  // nothing", which one nonzero digit further down says as well.
  const std::int64_t lowest_top = LowerBoundOfLog2OfPowerOfTen(position - 1);
  const std::int64_t finest_place =
      std::min<std::int64_t>(0, std::max<std::int64_t>(lowest_top - kSignificandBits, kSmallestExponent - 1));
  const std::size_t significant = end - first;
  const std::size_t needed = static_cast<std::size_t>(std::max<std::int64_t>(1, position - finest_place));
  std::string kept;
  kept.reserve(std::min(significant, needed) + 1);
  for (std::size_t i = first; i < first + std::min(significant, needed); ++i) kept += digits[i];
  if (significant > needed) kept += '1';  // stands for the nonzero digits dropped

  // value = kept × 10^power = kept × 5^power × 2^power.
  const std::int64_t power = position - static_cast<std::int64_t>(kept.size());
  BigNatural numerator = BigNatural::FromDecimalDigits(kept);
  if (power >= 0) {
    return RoundQuotient(numerator * BigNatural::PowerOfFive(static_cast<std::size_t>(power)), BigNatural(1), power,
                         number.negative);
  }
  return RoundQuotient(std::move(numerator), BigNatural::PowerOfFive(static_cast<std::size_t>(-power)), power,
                       number.negative);
}

}  // namespace rtl
