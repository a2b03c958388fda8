#include "rtl/soft_extended.h"

#include <algorithm>
#include <utility>

namespace rtl {
namespace {

using Bits = std::uint64_t;
constexpr Bits kIntegerBit = SoftExtended::kIntegerBit;
constexpr Bits kQuietBit = SoftExtended::kQuietBit;
constexpr int kBias = SoftExtended::kExponentBias;
constexpr int kInfinityExponent = SoftExtended::kExponentMask;

enum class Kind { kZero, kFinite, kInfinity, kNaN, kInvalid };

Kind KindOf(SoftExtended x) {
  const int exponent = x.BiasedExponent();
  const Bits significand = x.Significand();
  if (exponent == 0) return significand == 0 ? Kind::kZero : Kind::kFinite;
  if ((significand & kIntegerBit) == 0) return Kind::kInvalid;  // unnormal, pseudo-infinity, pseudo-NaN
  if (exponent < kInfinityExponent) return Kind::kFinite;
  return significand == kIntegerBit ? Kind::kInfinity : Kind::kNaN;
}

// A finite non-zero magnitude, normalised: significand × 2^(exponent - bias - 63) with
// the significand's top bit set. The exponent goes below 1 for subnormals and, in
// intermediate results, anywhere an int reaches.
struct Unpacked {
  bool negative;
  int exponent;
  Bits significand;
};

Unpacked Unpack(SoftExtended x) {
  Unpacked u{SignBit(x), x.BiasedExponent(), x.Significand()};
  if (u.exponent == 0) {
    // Subnormals (and pseudo-denormals) have the scale of exponent 1.
    const int shift = std::countl_zero(u.significand);
    u.significand <<= shift;
    u.exponent = 1 - shift;
  }
  return u;
}

std::uint16_t SignWord(bool negative) { return negative ? SoftExtended::kSignBit : 0; }

SoftExtended Zero(bool negative) { return SoftExtended::FromBits(0, SignWord(negative)); }

SoftExtended Quiet(SoftExtended nan) { return SoftExtended::FromBits(nan.Significand() | kQuietBit, nan.SignAndExponent()); }

// The unit's choice between two NaN operands: the larger significand (so a quiet one
// over a signalling one, whose quiet bit is clear), and of the same significand with two
// signs the positive one; made quiet.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
  if (!IsNan(a)) return Quiet(b);
  if (!IsNan(b)) return Quiet(a);
  if (a.Significand() != b.Significand()) return Quiet(a.Significand() > b.Significand() ? a : b);
  return Quiet(SignBit(a) ? b : a);
}

// (high, low) shifted right as one 128-bit number; any one bit shifted out sets the lowest
// bit ("sticky"), so that rounding still sees that something was there.
void ShiftRightSticky(Bits& high, Bits& low, int count) {
  if (count <= 0) return;
  if (count < 64) {
    const bool lost = (low << (64 - count)) != 0;
    low = (high << (64 - count)) | (low >> count) | (lost ? 1 : 0);
    high >>= count;
  } else if (count == 64) {
    low = high | (low != 0 ? 1 : 0);
    high = 0;
  } else if (count < 128) {
    const bool lost = (high << (128 - count)) != 0 || low != 0;
    low = (high >> (count - 64)) | (lost ? 1 : 0);
    high = 0;
  } else {
    low = (high | low) != 0 ? 1 : 0;
    high = 0;
  }
}

// Rounds (significand + extra / 2^64) × 2^(exponent - bias - 63) to the format, to
// nearest with ties to even: the one rounding of every operation. The significand's top
// bit is set. Below the normal range the exact value is first shifted down to the
// subnormal's scale and rounded there, once, as the unit does; above it, infinity.
SoftExtended RoundAndPack(bool negative, int exponent, Bits significand, Bits extra) {
  if (exponent <= 0) {
    ShiftRightSticky(significand, extra, 1 - exponent);
    exponent = 0;
  }
  const bool half = (extra >> 63) != 0;
  const bool beyond_half = (extra << 1) != 0;
  if (half && (beyond_half || (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {  // carried out of the significand: the next power of two
      significand = kIntegerBit;
      ++exponent;
    }
  }
  // A subnormal that rounded up into the integer bit is the smallest normal.
  if (exponent == 0 && (significand & kIntegerBit) != 0) exponent = 1;
  if (exponent >= kInfinityExponent) return SoftExtended::Infinity(negative);
  return SoftExtended::FromBits(significand, static_cast<std::uint16_t>(SignWord(negative) | exponent));
}

// A zero or finite operand returned as the unit stores it: a pseudo-denormal as the
// normal number it denotes.
SoftExtended Canonical(SoftExtended x) {
  if (x.BiasedExponent() == 0 && (x.Significand() & kIntegerBit) != 0)
    return SoftExtended::FromBits(x.Significand(), static_cast<std::uint16_t>(x.SignAndExponent() | 1));
  return x;
}

// a + b for finite non-zero operands.
SoftExtended AddFinite(Unpacked a, Unpacked b) {
  // Let a be the larger magnitude.
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) std::swap(a, b);
  const int distance = a.exponent - b.exponent;
  Bits b_high = b.significand;
  Bits b_low = 0;
  ShiftRightSticky(b_high, b_low, distance);

  if (a.negative == b.negative) {
    Bits sum = a.significand + b_high;
    Bits extra = b_low;
    int exponent = a.exponent;
    if (sum < a.significand) {  // carried out: one bit more, shifted back in from the top
      extra = (sum << 63) | (extra >> 1) | (extra & 1);
      sum = (sum >> 1) | kIntegerBit;
      ++exponent;
    }
    return RoundAndPack(a.negative, exponent, sum, extra);
  }

  // Opposite signs: (a.significand, 0) - (b_high, b_low) in 128 bits. When bits were
  // shifted out of b (distance of 2 and more) at most one leading bit cancels, and the
  // sticky bit stays below the rounding bit; nearer, the difference is exact.
  if (distance == 0 && a.significand == b.significand) return Zero(false);  // x - x is +0
  Bits low = 0 - b_low;
  Bits high = a.significand - b_high - (b_low != 0 ? 1 : 0);
  int exponent = a.exponent;
  if (high == 0) {
    high = low;
    low = 0;
    exponent -= 64;
  }
  const int shift = std::countl_zero(high);
  if (shift > 0) {
    high = (high << shift) | (low >> (64 - shift));
    low <<= shift;
    exponent -= shift;
  }
  return RoundAndPack(a.negative, exponent, high, low);
}

}  // namespace

SoftExtended soft_extended_detail::Add(SoftExtended a, SoftExtended b) noexcept {
  const Kind a_kind = KindOf(a);
  const Kind b_kind = KindOf(b);
  if (a_kind == Kind::kInvalid || b_kind == Kind::kInvalid) return SoftExtended::DefaultNaN();
  if (a_kind == Kind::kNaN || b_kind == Kind::kNaN) return PropagateNaN(a, b);
  if (a_kind == Kind::kInfinity) {
    if (b_kind == Kind::kInfinity && SignBit(a) != SignBit(b)) return SoftExtended::DefaultNaN();  // inf - inf
    return a;
  }
  if (b_kind == Kind::kInfinity) return b;
  if (a_kind == Kind::kZero) {
    // -0 + -0 is -0; +0 + -0 is +0 when rounding to nearest.
    if (b_kind == Kind::kZero) return Zero(SignBit(a) && SignBit(b));
    return Canonical(b);
  }
  if (b_kind == Kind::kZero) return Canonical(a);
  return AddFinite(Unpack(a), Unpack(b));
}

namespace {

// floor((high × 2^64 + low) / divisor) with the remainder, for a divisor with its top bit
// set and high < divisor (so that the quotient fits 64 bits): long division in base 2^32
// with two-digit estimates, each corrected at most twice.
Bits DivideWide(Bits high, Bits low, Bits divisor, Bits& remainder) {
  constexpr Bits kBase = Bits{1} << 32;
  constexpr Bits kLowHalf = kBase - 1;
  const Bits d1 = divisor >> 32, d0 = divisor & kLowHalf;
  const Bits n1 = low >> 32, n0 = low & kLowHalf;

  Bits q1 = high / d1;
  Bits rest = high - q1 * d1;
  while (q1 >= kBase || q1 * d0 > ((rest << 32) | n1)) {
    --q1;
    rest += d1;
    if (rest >= kBase) break;
  }
  const Bits middle = (high << 32) + n1 - q1 * divisor;  // modulo 2^64: the true value is below the divisor

  Bits q0 = middle / d1;
  rest = middle - q0 * d1;
  while (q0 >= kBase || q0 * d0 > ((rest << 32) | n0)) {
    --q0;
    rest += d1;
    if (rest >= kBase) break;
  }
  remainder = (middle << 32) + n0 - q0 * divisor;
  return (q1 << 32) | q0;
}

}  // namespace

SoftExtended soft_extended_detail::Multiply(SoftExtended a, SoftExtended b) noexcept {
  const Kind a_kind = KindOf(a);
  const Kind b_kind = KindOf(b);
  if (a_kind == Kind::kInvalid || b_kind == Kind::kInvalid) return SoftExtended::DefaultNaN();
  if (a_kind == Kind::kNaN || b_kind == Kind::kNaN) return PropagateNaN(a, b);
  const bool negative = SignBit(a) != SignBit(b);
  if (a_kind == Kind::kInfinity || b_kind == Kind::kInfinity) {
    if (a_kind == Kind::kZero || b_kind == Kind::kZero) return SoftExtended::DefaultNaN();  // 0 × inf
    return SoftExtended::Infinity(negative);
  }
  if (a_kind == Kind::kZero || b_kind == Kind::kZero) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
  const UInt128 product = Multiply64(x.significand, y.significand);
  Bits high = product.high;
  Bits low = product.low;
  int exponent = x.exponent + y.exponent - kBias + 1;
  if ((high & kIntegerBit) == 0) {
    high = (high << 1) | (low >> 63);
    low <<= 1;
    --exponent;
  }
  return RoundAndPack(negative, exponent, high, low);
}

SoftExtended soft_extended_detail::Divide(SoftExtended a, SoftExtended b) noexcept {
  const Kind a_kind = KindOf(a);
  const Kind b_kind = KindOf(b);
  if (a_kind == Kind::kInvalid || b_kind == Kind::kInvalid) return SoftExtended::DefaultNaN();
  if (a_kind == Kind::kNaN || b_kind == Kind::kNaN) return PropagateNaN(a, b);
  const bool negative = SignBit(a) != SignBit(b);
  if (a_kind == Kind::kInfinity) {
    if (b_kind == Kind::kInfinity) return SoftExtended::DefaultNaN();  // inf / inf
    return SoftExtended::Infinity(negative);
  }
  if (b_kind == Kind::kInfinity) return Zero(negative);
  if (b_kind == Kind::kZero) {
    if (a_kind == Kind::kZero) return SoftExtended::DefaultNaN();  // 0 / 0
    return SoftExtended::Infinity(negative);                      // division by zero
  }
  if (a_kind == Kind::kZero) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // A 64-bit quotient with its top bit set: the dividend x.significand × 2^63 when the
  // significand ratio is in [1, 2), × 2^64 when it is in [1/2, 1).
  int exponent = x.exponent - y.exponent + kBias;
  Bits high = x.significand;
  Bits low = 0;
  if (x.significand >= y.significand) {
    low = high << 63;
    high >>= 1;
  } else {
    --exponent;
  }
  Bits remainder = 0;
  const Bits quotient = DivideWide(high, low, y.significand, remainder);
  // Only the rounding bit and whether anything is beyond it matter: whether twice the
  // remainder reaches the divisor, and whether it is zero. It is never exactly the
  // divisor: a quotient of two 64-bit significands is never halfway between two 64-bit
  // quotients (ties come only from the subnormals' shorter significand, in RoundAndPack).
  Bits extra = 0;
  if (remainder != 0) extra = (remainder >= y.significand - remainder ? kIntegerBit : 0) | 1;
  return RoundAndPack(negative, exponent, quotient, extra);
}

namespace {

constexpr std::int64_t kIntegerIndefinite = std::numeric_limits<std::int64_t>::min();

}  // namespace

std::int64_t soft_extended_detail::ToInt64(SoftExtended x, bool round_to_nearest) noexcept {
  const Kind kind = KindOf(x);
  if (kind == Kind::kZero) return 0;
  if (kind != Kind::kFinite) return kIntegerIndefinite;
  const Unpacked u = Unpack(x);
  const int power = u.exponent - kBias;  // 2^power <= |x| < 2^(power + 1)
  if (power >= 63) return kIntegerIndefinite;  // -2^63, the only one in range, is that value too
  Bits magnitude = 0;
  Bits rest = 0;  // the fraction, in 64 bits, sticky below
  if (power >= 0) {
    magnitude = u.significand >> (63 - power);
    rest = u.significand << (power + 1);
  } else {
    rest = u.significand;
    Bits unused = 0;
    ShiftRightSticky(unused, rest, -power - 1);
  }
  if (round_to_nearest) {
    const bool half = (rest >> 63) != 0;
    if (half && ((rest << 1) != 0 || (magnitude & 1) != 0)) ++magnitude;
  }
  // A magnitude of 2^63 (rounded up from below) becomes the smallest int64: -2^63 when
  // negative, the integer indefinite when not, which is the same value.
  return u.negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

namespace {

// What an operation that maps every kind of value onto itself (scaling, Floor) gives for an
// operand that is not a finite non-zero number: the default NaN for an encoding the unit
// refuses, a NaN made quiet, a zero or an infinity as it is.
SoftExtended ValueKeepingItsKind(SoftExtended x) {
  switch (KindOf(x)) {
    case Kind::kInvalid:
      return SoftExtended::DefaultNaN();
    case Kind::kNaN:
      return Quiet(x);
    case Kind::kZero:
    case Kind::kInfinity:
    case Kind::kFinite:
      break;
  }
  return x;
}

}  // namespace

SoftExtended soft_extended_detail::Scale(SoftExtended x, int n) noexcept {
  if (KindOf(x) != Kind::kFinite) return ValueKeepingItsKind(x);
  const Unpacked u = Unpack(x);
  // Beyond ±2^17, every finite value overflows or vanishes alike; clamping keeps the sum an int.
  constexpr int kFarEnough = 1 << 17;
  return RoundAndPack(u.negative, u.exponent + std::clamp(n, -kFarEnough, kFarEnough), u.significand, 0);
}

SoftExtended Frexp(SoftExtended x, int& exponent) {
  exponent = 0;
  if (KindOf(x) != Kind::kFinite) return x;
  const Unpacked u = Unpack(x);
  exponent = u.exponent - (kBias - 1);
  return SoftExtended::FromBits(u.significand, static_cast<std::uint16_t>(SignWord(u.negative) | (kBias - 1)));
}

int BinaryExponent(SoftExtended x) {
  if (KindOf(x) != Kind::kFinite) return std::numeric_limits<int>::min();
  return Unpack(x).exponent - kBias;
}

SoftExtended Floor(SoftExtended x) {
  if (KindOf(x) != Kind::kFinite) return ValueKeepingItsKind(x);
  // From 2^63 up every value is an integer; below it the integer part fits an int64.
  if (Unpack(x).exponent - kBias >= 63) return x;
  const SoftExtended whole(TruncateToInt64(x));
  // Toward zero is one too high for a negative value with a fraction (-0.5 gives 0, then -1).
  return whole > x ? whole - 1 : whole;
}


}  // namespace rtl
