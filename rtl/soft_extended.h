#pragma once
// The x87 80-bit extended format in portable integer arithmetic, for targets whose long
// double is something else (WebAssembly's is binary128). Every operation gives the bits
// the x87 unit gives with 64-bit precision, rounding to nearest (ties to even) and every
// exception masked: the same roundings, the same subnormals, the same infinities and the
// same NaNs, so that the program's results do not depend on the target.
//
// Encodings the unit does not produce are treated as the unit treats them on input: a
// pseudo-denormal (exponent field 0, integer bit set) is the number it denotes, with the
// scale of exponent field 1; an unnormal, a pseudo-infinity or a pseudo-NaN (integer bit
// clear under a non-zero exponent field) is an invalid operand: arithmetic gives the
// default NaN, comparisons are unordered, conversions give the indefinite values.

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "rtl/bit_cast.h"
#include "rtl/uint128.h"

namespace rtl {

class SoftExtended {
 public:
  // The format's fields: the significand with its explicit integer bit (bit 63), and the
  // word of the sign (bit 15) and the biased exponent (bits 0-14).
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint16_t kExponentMask = 0x7FFF;
  static constexpr int kExponentBias = 16383;

  constexpr SoftExtended() = default;  // +0

  // Integers convert exactly: every 64-bit integer fits the 64-bit significand.
  template <std::integral Integer>
  constexpr SoftExtended(Integer value) : SoftExtended(FromInteger(value)) {}
  // Exact as well; a signalling NaN is made quiet, as the unit's load does.
  constexpr SoftExtended(double value);
  // Not from a wider real type by way of double, which would round it unnoticed.
  SoftExtended(long double) = delete;

  static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t sign_and_exponent) {
    SoftExtended x;
    x.significand_ = significand;
    x.sign_and_exponent_ = sign_and_exponent;
    return x;
  }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr std::uint16_t SignAndExponent() const { return sign_and_exponent_; }
  constexpr int BiasedExponent() const { return sign_and_exponent_ & kExponentMask; }
  // A normal number: exponent field 1..32766 with the integer bit set.
  constexpr bool IsNormal() const {
    return static_cast<unsigned>(BiasedExponent() - 1) < unsigned{kExponentMask - 1} && (significand_ & kIntegerBit) != 0;
  }

  static constexpr SoftExtended Infinity(bool negative = false) {
    return FromBits(kIntegerBit, static_cast<std::uint16_t>(kExponentMask | (negative ? kSignBit : 0)));
  }
  // The "real indefinite": what every invalid operation gives.
  static constexpr SoftExtended DefaultNaN() { return FromBits(kIntegerBit | kQuietBit, kSignBit | kExponentMask); }
  static constexpr SoftExtended Largest() { return FromBits(~std::uint64_t{0}, kExponentMask - 1); }
  static constexpr SoftExtended SmallestNormal() { return FromBits(kIntegerBit, 1); }
  static constexpr SoftExtended SmallestSubnormal() { return FromBits(1, 0); }
  // significand × 2^exponent for a value that is a normal number of the format, exactly;
  // another is no constant expression.
  static constexpr SoftExtended Exactly(std::uint64_t significand, int exponent) {
    if (significand == 0) return SoftExtended();
    const int shift = std::countl_zero(significand);
    const int biased = kExponentBias + 63 + exponent - shift;
    if (biased < 1 || biased >= kExponentMask) throw "not a normal extended";
    return FromBits(significand << shift, static_cast<std::uint16_t>(biased));
  }

  // Rounded to nearest, ties to even; beyond the largest double, infinity; below the
  // smallest normal, the double subnormal it rounds to (rounded once). NaNs keep their
  // sign and the top of their payload, made quiet.
  constexpr explicit operator double() const;

  // Inline below where operands and result are normal numbers; the rest in rtl/soft_extended.cpp.
  friend inline SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator/(SoftExtended a, SoftExtended b);
  // Only the sign changes, of NaNs too.
  friend constexpr SoftExtended operator-(SoftExtended a) {
    return FromBits(a.significand_, static_cast<std::uint16_t>(a.sign_and_exponent_ ^ kSignBit));
  }
  friend constexpr SoftExtended operator+(SoftExtended a) { return a; }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // IEEE comparisons: a NaN (or an invalid encoding) is unordered, and -0 == +0.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::kEqual; }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::kLess; }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Compare(b, a) == Order::kLess; }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
    const Order order = Compare(a, b);
    return order == Order::kLess || order == Order::kEqual;
  }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

 private:
  enum class Order { kLess, kEqual, kGreater, kUnordered };

  template <std::integral Integer>
  static constexpr SoftExtended FromInteger(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      if (value < 0) return FromMagnitude(0 - static_cast<std::uint64_t>(value), true);
    }
    return FromMagnitude(static_cast<std::uint64_t>(value), false);
  }
  static constexpr SoftExtended FromMagnitude(std::uint64_t magnitude, bool negative) {
    if (magnitude == 0) return SoftExtended();
    const int shift = std::countl_zero(magnitude);
    return FromBits(magnitude << shift,
                    static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kExponentBias + 63 - shift)));
  }

  // Whether the encoding is one the unit refuses as an operand.
  constexpr bool IsInvalidEncoding() const { return BiasedExponent() != 0 && (significand_ & kIntegerBit) == 0; }
  constexpr bool IsNanEncoding() const {
    return BiasedExponent() == kExponentMask && significand_ != kIntegerBit && !IsInvalidEncoding();
  }

  static constexpr Order Compare(SoftExtended a, SoftExtended b) {
    if (a.IsInvalidEncoding() || b.IsInvalidEncoding() || a.IsNanEncoding() || b.IsNanEncoding())
      return Order::kUnordered;
    // A valid encoding without significand bits is a zero, of either sign: -0 == +0.
    const bool a_zero = a.significand_ == 0;
    const bool b_zero = b.significand_ == 0;
    const bool a_negative = (a.sign_and_exponent_ & kSignBit) != 0 && !a_zero;
    const bool b_negative = (b.sign_and_exponent_ & kSignBit) != 0 && !b_zero;
    if (a_negative != b_negative) return a_negative ? Order::kLess : Order::kGreater;
    // Same sign: order the magnitudes by (exponent, significand); a pseudo-denormal has
    // the scale of exponent field 1.
    const int a_exponent = a.BiasedExponent() == 0 ? 1 : a.BiasedExponent();
    const int b_exponent = b.BiasedExponent() == 0 ? 1 : b.BiasedExponent();
    Order magnitude = Order::kEqual;
    if (a_exponent != b_exponent) {
      magnitude = a_exponent < b_exponent ? Order::kLess : Order::kGreater;
    } else if (a.significand_ != b.significand_) {
      magnitude = a.significand_ < b.significand_ ? Order::kLess : Order::kGreater;
    }
    if (!a_negative || magnitude == Order::kEqual) return magnitude;
    return magnitude == Order::kLess ? Order::kGreater : Order::kLess;
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_and_exponent_ = 0;
};

static_assert(std::is_trivially_copyable_v<SoftExtended>, "a value type, copied as its bytes");

// Classification by the encoding; an invalid encoding counts as a NaN when its exponent
// field is all ones and as finite otherwise.
constexpr bool IsNan(SoftExtended x) {
  return x.BiasedExponent() == SoftExtended::kExponentMask && x.Significand() != SoftExtended::kIntegerBit;
}
constexpr bool IsInf(SoftExtended x) {
  return x.BiasedExponent() == SoftExtended::kExponentMask && x.Significand() == SoftExtended::kIntegerBit;
}
constexpr bool IsFinite(SoftExtended x) { return x.BiasedExponent() != SoftExtended::kExponentMask; }
constexpr bool SignBit(SoftExtended x) { return (x.SignAndExponent() & SoftExtended::kSignBit) != 0; }
// Clears the sign, of NaNs too.
constexpr SoftExtended Abs(SoftExtended x) {
  return SoftExtended::FromBits(x.Significand(), static_cast<std::uint16_t>(x.SignAndExponent() & SoftExtended::kExponentMask));
}

// x × 2^n with one rounding (to a subnormal or to infinity when the result leaves the
// normal range), as ldexp; zeros and infinities are returned as they are, NaNs made quiet.
// Inline below where x and the result are normal numbers.
inline SoftExtended ScaleByPowerOfTwo(SoftExtended x, int n);
// The fraction f in [0.5, 1) with x = f × 2^exponent, as frexp; zeros, infinities and
// NaNs are returned as they are with exponent 0.
SoftExtended Frexp(SoftExtended x, int& exponent);
// floor(log2 |x|) of a finite non-zero x, as ilogb; the int's smallest value otherwise.
int BinaryExponent(SoftExtended x);

// The largest integer not above x, as floor: zeros (of either sign), infinities and
// integers are returned as they are, NaNs made quiet.
SoftExtended Floor(SoftExtended x);

// To a 64-bit integer, toward zero or to nearest (ties to even). A NaN, an infinity or a
// value outside the 64-bit range gives the unit's "integer indefinite", the smallest int64.
// Inline below for a normal x of magnitude from 1 to below 2^63.
inline std::int64_t TruncateToInt64(SoftExtended x);
inline std::int64_t RoundToInt64(SoftExtended x);

}  // namespace rtl

// The format's limits, as those of the unit's long double.
template <>
class std::numeric_limits<rtl::SoftExtended> {
 public:
  using T = rtl::SoftExtended;
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool has_denorm_loss = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;
  static constexpr T min() noexcept { return T::SmallestNormal(); }
  static constexpr T max() noexcept { return T::Largest(); }
  static constexpr T lowest() noexcept { return -T::Largest(); }
  static constexpr T epsilon() noexcept { return T::FromBits(T::kIntegerBit, T::kExponentBias - 63); }
  static constexpr T round_error() noexcept { return T::FromBits(T::kIntegerBit, T::kExponentBias - 1); }
  static constexpr T infinity() noexcept { return T::Infinity(); }
  // The same NaNs as the unit's long double gives here: positive, quiet or signalling.
  static constexpr T quiet_NaN() noexcept { return T::FromBits(T::kIntegerBit | T::kQuietBit, T::kExponentMask); }
  static constexpr T signaling_NaN() noexcept {
    return T::FromBits(T::kIntegerBit | (T::kQuietBit >> 1), T::kExponentMask);
  }
  static constexpr T denorm_min() noexcept { return T::SmallestSubnormal(); }
};

namespace rtl {

// ---- Inline definitions ----

constexpr SoftExtended::SoftExtended(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const auto sign = static_cast<std::uint16_t>((bits >> 63) != 0 ? kSignBit : 0);
  const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  constexpr int kDoubleBias = 1023;
  if (exponent == 0x7FF) {
    significand_ = fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | (fraction << 11);
    sign_and_exponent_ = static_cast<std::uint16_t>(sign | kExponentMask);
  } else if (exponent == 0) {
    // A double subnormal, fraction × 2^-1074, is a normal extended.
    if (fraction == 0) {
      sign_and_exponent_ = sign;
      return;
    }
    const int shift = std::countl_zero(fraction);
    significand_ = fraction << shift;
    sign_and_exponent_ = static_cast<std::uint16_t>(sign | (kExponentBias + 63 - 1074 - shift));
  } else {
    significand_ = (kIntegerBit | (fraction << 11));
    sign_and_exponent_ = static_cast<std::uint16_t>(sign | (exponent - kDoubleBias + kExponentBias));
  }
}

constexpr SoftExtended::operator double() const {
  const std::uint64_t sign = (sign_and_exponent_ & kSignBit) != 0 ? std::uint64_t{1} << 63 : 0;
  constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << 52;
  constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
  // The double's "real indefinite".
  if (IsInvalidEncoding()) return BitCast<double>((std::uint64_t{1} << 63) | kDoubleInfinity | kDoubleQuietBit);
  if (BiasedExponent() == kExponentMask) {
    if (significand_ == kIntegerBit) return BitCast<double>(sign | kDoubleInfinity);
    // The top of the payload, made quiet.
    return BitCast<double>(sign | kDoubleInfinity | kDoubleQuietBit | ((significand_ & ~kIntegerBit) >> 11));
  }
  if (significand_ == 0) return BitCast<double>(sign);
  // Normalise (a subnormal extended is far below every double, but rounds the same way).
  std::uint64_t significand = significand_;
  int exponent = BiasedExponent() == 0 ? 1 : BiasedExponent();
  const int leading = std::countl_zero(significand);
  significand <<= leading;
  exponent -= leading;
  // value = significand × 2^(exponent - bias - 63); the double's biased exponent:
  const int double_exponent = exponent - kExponentBias + 1023;
  if (double_exponent > 2046) return BitCast<double>(sign | kDoubleInfinity);
  // Keep 53 bits of a normal double, fewer of a subnormal one (the rest rounds once).
  const int dropped = double_exponent >= 1 ? 11 : 11 + 1 - double_exponent;
  std::uint64_t kept = 0;
  bool half = false;
  bool beyond_half = false;
  if (dropped < 64) {
    kept = significand >> dropped;
    const std::uint64_t rest = significand << (64 - dropped);
    half = (rest >> 63) != 0;
    beyond_half = (rest << 1) != 0;
  } else if (dropped == 64) {
    half = true;  // the leading bit
    beyond_half = (significand << 1) != 0;
  }
  if (half && (beyond_half || (kept & 1) != 0)) ++kept;
  // kept carries the leading one at bit 52 (or has rounded up into it, or, from 2^53 at
  // a carry, into the next exponent): adding it to the exponent field below counts it.
  const std::uint64_t exponent_field = double_exponent >= 1 ? static_cast<std::uint64_t>(double_exponent - 1) << 52 : 0;
  return BitCast<double>(sign | (exponent_field + kept));
}

// ---- The operations' common path, inline ----
//
// Nearly every operation of the program has normal operands and a normal result. For
// them the general code's special cases (zeros, subnormals, infinities, NaNs, invalid
// encodings, overflow) do not arise, and the steps left are done here, inline, with the
// same bits as the general code, to which everything else goes. Out of line, each
// operation passed and returned its operands through memory and sorted them by kind
// first: in WebAssembly that was most of the cost of Exp.

namespace soft_extended_detail {

// The general operations, for every operand (rtl/soft_extended.cpp). Declared noexcept
// so that a call to them from where an object with a destructor lives stays a plain call
// in WebAssembly, where other calls there go through JavaScript.
SoftExtended Add(SoftExtended a, SoftExtended b) noexcept;
SoftExtended Multiply(SoftExtended a, SoftExtended b) noexcept;
SoftExtended Divide(SoftExtended a, SoftExtended b) noexcept;
SoftExtended Scale(SoftExtended x, int n) noexcept;
std::int64_t ToInt64(SoftExtended x, bool round_to_nearest) noexcept;

// (significand + extra / 2^64) at a normal exponent field, the significand's top bit
// set, rounded to nearest with ties to even. A carry out of the largest normal exponent
// gives exponent field 32767 with the integer bit alone: infinity, as it should.
constexpr SoftExtended RoundNormal(std::uint16_t sign, int exponent, std::uint64_t significand, std::uint64_t extra) {
  if ((extra >> 63) != 0 && ((extra << 1) != 0 || (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = SoftExtended::kIntegerBit;
      ++exponent;
    }
  }
  return SoftExtended::FromBits(significand, static_cast<std::uint16_t>(sign | exponent));
}

// A normal x of magnitude 2^power, power from 0 to 62, to an integer: its integer part, or
// that rounded to nearest with ties to even, with x's sign. A magnitude that rounds up to
// 2^63 gives the smallest int64 for either sign, as the general code does.
template <bool kRoundToNearest>
constexpr std::int64_t ToInt64Normal(SoftExtended x, int power) {
  std::uint64_t magnitude = x.Significand() >> (63 - power);
  if constexpr (kRoundToNearest) {
    const std::uint64_t fraction = x.Significand() << (power + 1);
    if ((fraction >> 63) != 0 && ((fraction << 1) != 0 || (magnitude & 1) != 0)) ++magnitude;
  }
  return SignBit(x) ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace soft_extended_detail

inline std::int64_t TruncateToInt64(SoftExtended x) {
  const int power = x.BiasedExponent() - SoftExtended::kExponentBias;
  if (x.IsNormal() && power >= 0 && power < 63) return soft_extended_detail::ToInt64Normal<false>(x, power);
  return soft_extended_detail::ToInt64(x, false);
}

inline std::int64_t RoundToInt64(SoftExtended x) {
  const int power = x.BiasedExponent() - SoftExtended::kExponentBias;
  if (x.IsNormal() && power >= 0 && power < 63) return soft_extended_detail::ToInt64Normal<true>(x, power);
  return soft_extended_detail::ToInt64(x, true);
}

[[gnu::always_inline]] inline SoftExtended operator+(SoftExtended a, SoftExtended b) {
  using namespace soft_extended_detail;
  constexpr int kLargestNormal = SoftExtended::kExponentMask - 1;
  if (a.IsNormal() && b.IsNormal()) {
    // a the larger magnitude: its sign is the result's.
    if (a.BiasedExponent() < b.BiasedExponent() ||
        (a.BiasedExponent() == b.BiasedExponent() && a.Significand() < b.Significand())) {
      const SoftExtended larger = b;
      b = a;
      a = larger;
    }
    const int distance = a.BiasedExponent() - b.BiasedExponent();
    // b below a quarter of a's last place: a ± b rounds to a, also where a is a power of
    // two and the places below it are half as wide. (The tails of a table, beside 1.)
    if (distance > 65) return a;
    if (distance < 64) {
      // b aligned to a, exactly, in two words.
      const std::uint64_t b_high = distance == 0 ? b.Significand() : b.Significand() >> distance;
      const std::uint64_t b_low = distance == 0 ? 0 : b.Significand() << (64 - distance);
      const auto sign = static_cast<std::uint16_t>(a.SignAndExponent() & SoftExtended::kSignBit);
      int exponent = a.BiasedExponent();
      if (SignBit(a) == SignBit(b)) {
        std::uint64_t sum = a.Significand() + b_high;
        std::uint64_t extra = b_low;
        if (sum < a.Significand()) {  // carried out: shifted back in from the top, the lost bit kept sticky
          extra = (sum << 63) | (extra >> 1) | (extra & 1);
          sum = (sum >> 1) | SoftExtended::kIntegerBit;
          ++exponent;
        }
        if (exponent <= kLargestNormal) return RoundNormal(sign, exponent, sum, extra);
      } else {
        std::uint64_t low = 0 - b_low;
        std::uint64_t high = a.Significand() - b_high - (b_low != 0 ? 1 : 0);
        // A zero difference, or one that cancels the whole top word, goes the general way.
        if (high != 0) {
          const int shift = std::countl_zero(high);
          if (shift > 0) {
            high = (high << shift) | (low >> (64 - shift));
            low <<= shift;
            exponent -= shift;
          }
          if (exponent >= 1) return RoundNormal(sign, exponent, high, low);
        }
      }
    }
  }
  return soft_extended_detail::Add(a, b);
}

// Subtraction is addition of the negated operand, but a NaN b keeps its own sign.
[[gnu::always_inline]] inline SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + (IsNan(b) ? b : -b); }

[[gnu::always_inline]] inline SoftExtended operator*(SoftExtended a, SoftExtended b) {
  using namespace soft_extended_detail;
  if (a.IsNormal() && b.IsNormal()) {
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    const UInt128 product = Multiply64(a.Significand(), b.Significand());
    std::uint64_t high = product.high;
    std::uint64_t low = product.low;
    int exponent = a.BiasedExponent() + b.BiasedExponent() - SoftExtended::kExponentBias + 1;
    if ((high & SoftExtended::kIntegerBit) == 0) {
      high = (high << 1) | (low >> 63);
      low <<= 1;
      --exponent;
    }
    const auto sign = static_cast<std::uint16_t>((a.SignAndExponent() ^ b.SignAndExponent()) & SoftExtended::kSignBit);
    if (exponent >= 1 && exponent < SoftExtended::kExponentMask) return RoundNormal(sign, exponent, high, low);
  }
  return soft_extended_detail::Multiply(a, b);
}

inline SoftExtended operator/(SoftExtended a, SoftExtended b) { return soft_extended_detail::Divide(a, b); }

inline SoftExtended ScaleByPowerOfTwo(SoftExtended x, int n) {
  using namespace soft_extended_detail;
  // Within the normal range the scaling is exact: only the exponent field changes.
  if (x.IsNormal() && n > -SoftExtended::kExponentMask && n < SoftExtended::kExponentMask) {
    const int exponent = x.BiasedExponent() + n;
    if (exponent >= 1 && exponent < SoftExtended::kExponentMask)
      return SoftExtended::FromBits(x.Significand(), static_cast<std::uint16_t>((x.SignAndExponent() & SoftExtended::kSignBit) | exponent));
  }
  return soft_extended_detail::Scale(x, n);
}

}  // namespace rtl
