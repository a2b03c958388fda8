// SoftExtended against the x87 unit itself: every operation on both, compared bit for
// bit, over hard cases by name and over a few hundred thousand operands from a fixed seed.
#include "rtl/soft_extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rtl/fpu.h"

namespace {

using rtl::SoftExtended;
using std::int64_t;
using std::uint16_t;
using std::uint64_t;

static_assert(std::numeric_limits<long double>::digits == 64, "the reference is the x87 unit's long double");

// ---- The two sides and their bits ----

// The ten bytes of the format: the significand, then the sign and exponent word.
struct Bits80 {
  uint64_t significand;
  uint16_t sign_and_exponent;
  bool operator==(const Bits80&) const = default;
};

std::string Hex(Bits80 bits) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", bits.sign_and_exponent,
                static_cast<unsigned long long>(bits.significand));
  return text;
}

Bits80 BitsOf(long double x) {
  Bits80 bits{};
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.sign_and_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof bits.sign_and_exponent);
  return bits;
}
Bits80 BitsOf(SoftExtended x) { return {x.Significand(), x.SignAndExponent()}; }

// The bits pass through volatile storage: a compiler that built the value while compiling
// would make the encodings the unit never produces (an unnormal, a pseudo-denormal) into
// others of its own choosing.
long double Hardware(uint64_t significand, uint16_t sign_and_exponent) {
  const volatile uint64_t opaque_significand = significand;
  const volatile uint16_t opaque_sign_and_exponent = sign_and_exponent;
  const uint64_t low = opaque_significand;
  const uint16_t high = opaque_sign_and_exponent;
  long double x = 0;
  std::memcpy(&x, &low, sizeof low);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &high, sizeof high);
  return x;
}
SoftExtended Soft(long double x) {
  const Bits80 bits = BitsOf(x);
  return SoftExtended::FromBits(bits.significand, bits.sign_and_exponent);
}

uint64_t DoubleBits(double x) {
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
double DoubleFromBits(uint64_t bits) {
  double x = 0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };
constexpr Operation kOperations[] = {Operation::kAdd, Operation::kSubtract, Operation::kMultiply, Operation::kDivide};
const char* Symbol(Operation operation) {
  switch (operation) {
    case Operation::kAdd: return "+";
    case Operation::kSubtract: return "-";
    case Operation::kMultiply: return "*";
    case Operation::kDivide: return "/";
  }
  return "?";
}

// Computed by the unit when the test runs: the operands come out of volatile storage, so
// the compiler can neither fold the operation nor do it at another precision.
long double OnTheUnit(Operation operation, long double a, long double b) {
  volatile long double x = a;
  volatile long double y = b;
  volatile long double result = 0;
  switch (operation) {
    case Operation::kAdd: result = x + y; break;
    case Operation::kSubtract: result = x - y; break;
    case Operation::kMultiply: result = x * y; break;
    case Operation::kDivide: result = x / y; break;
  }
  return result;
}

SoftExtended InSoftware(Operation operation, SoftExtended a, SoftExtended b) {
  switch (operation) {
    case Operation::kAdd: return a + b;
    case Operation::kSubtract: return a - b;
    case Operation::kMultiply: return a * b;
    case Operation::kDivide: return a / b;
  }
  return SoftExtended();
}

// The compound assignments go the same way as the operators, on half the random cases.
SoftExtended InSoftwareCompound(Operation operation, SoftExtended a, SoftExtended b) {
  switch (operation) {
    case Operation::kAdd: return a += b;
    case Operation::kSubtract: return a -= b;
    case Operation::kMultiply: return a *= b;
    case Operation::kDivide: return a /= b;
  }
  return SoftExtended();
}

// Empty when both sides agree, else what each gave.
std::string Mismatch(Operation operation, long double a, long double b, bool compound = false) {
  const Bits80 unit = BitsOf(OnTheUnit(operation, a, b));
  const Bits80 soft = BitsOf(compound ? InSoftwareCompound(operation, Soft(a), Soft(b)) : InSoftware(operation, Soft(a), Soft(b)));
  if (unit == soft) return "";
  return Hex(BitsOf(a)) + " " + Symbol(operation) + " " + Hex(BitsOf(b)) + ": unit " + Hex(unit) + ", soft " + Hex(soft);
}

// ---- Named values ----

const long double kMinSubnormal = Hardware(1, 0);                                  // 2^-16445
const long double kMaxSubnormal = Hardware(0x7FFFFFFFFFFFFFFF, 0);                 // (2^63 - 1) × 2^-16445
const long double kMinNormal = Hardware(0x8000000000000000, 1);                    // 2^-16382
const long double kLargest = Hardware(0xFFFFFFFFFFFFFFFF, 0x7FFE);                 // (2 - 2^-63) × 2^16383
const long double kInfinity = Hardware(0x8000000000000000, 0x7FFF);
const long double kIndefinite = Hardware(0xC000000000000000, 0xFFFF);              // the default NaN
const long double kQuietNaN = Hardware(0xC000000000000123, 0x7FFF);
const long double kQuietNaNLarger = Hardware(0xC000000000000456, 0xFFFF);
const long double kSignallingNaN = Hardware(0x8000000000000789, 0x7FFF);
const long double kSignallingNaNLarger = Hardware(0xA000000000000001, 0xFFFF);
const long double kUnnormal = Hardware(0x4000000000000000, 0x3FFF);                // integer bit clear
const long double kPseudoDenormal = Hardware(0x8000000000000001, 0);              // denotes a normal
const long double kPseudoInfinity = Hardware(0, 0x7FFF);
const long double kPseudoNaN = Hardware(0x4000000000000001, 0x7FFF);
const long double kUlpOfOne = 0x1p-63L;

class SoftExtendedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program's unit: 64-bit precision, to nearest, every exception masked.
    rtl::InitFloatingPointUnit();
    ASSERT_EQ(rtl::FloatingPointControlWord(), rtl::kControlWord);
  }
};

// ---- Arithmetic: hard cases by name ----

struct ArithmeticCase {
  Operation operation;
  long double a;
  long double b;
  const char* why;
};

const ArithmeticCase kArithmeticCases[] = {
    // Ties to even in the last bit.
    {Operation::kAdd, 1, 0x1p-64L, "half an ulp above 1: a tie, stays at the even 1"},
    {Operation::kAdd, 1 + kUlpOfOne, 0x1p-64L, "a tie from the odd 1 + 2^-63: up to 1 + 2^-62"},
    {Operation::kAdd, 1, 0x1.0000000000000002p-64L, "just beyond the tie (sticky far below): up"},
    {Operation::kAdd, 1, 0x1.fffffffffffffffep-65L, "just short of the tie: stays at 1"},
    {Operation::kSubtract, 1, 0x1p-65L, "1 - 2^-65: a tie between 1 - 2^-64 (odd) and 1: 1"},
    {Operation::kSubtract, 1, 0x1.0000000000000002p-65L, "beyond that tie downwards: 1 - 2^-64"},
    {Operation::kSubtract, 0x1p64L, 0x1.8p-1L, "2^64 - 0.75, the subtrahend 65 bits down: to the nearer 2^64 - 1"},
    {Operation::kAdd, 0x1p63L, 0x1.8p-1L, "2^63 + 0.75: an ulp of 1, rounds to 2^63 + 1"},
    {Operation::kAdd, 1, 0x1p-200L, "an addend far below the significand: only sticky, stays at 1"},
    {Operation::kSubtract, 1, 0x1.fffffffffffffffep-66L, "66 places down, below a quarter ulp of a power of two: 1"},
    {Operation::kAdd, 2 - kUlpOfOne, 0x1.fffffffffffffffep-66L, "66 places down, below a quarter ulp: stays"},
    {Operation::kSubtract, 1, 0x1p-200L, "the same taken away: 1 - tiny rounds back to 1"},
    // Carries out of the significand.
    {Operation::kAdd, 2 - kUlpOfOne, kUlpOfOne, "all ones plus one ulp: 2 exactly"},
    {Operation::kAdd, 2 - kUlpOfOne, 0x1p-64L, "all ones plus half an ulp, a tie from odd: carries to 2"},
    {Operation::kAdd, 1 + kUlpOfOne, 1, "a carry out from equal exponents drops a one, a tie: to the even 2"},
    {Operation::kAdd, 1 + kUlpOfOne, 1 + 0x1p-62L, "the same tie from odd: up to 2 + 2^-61"},
    {Operation::kMultiply, 1 + kUlpOfOne, 2 - 0x1p-62L, "2 - 2^-125: the product rounds up to 2, carrying"},
    {Operation::kMultiply, 1 + kUlpOfOne, 1 + kUlpOfOne, "1 + 2^-62 + 2^-126: the low product only sticky"},
    {Operation::kMultiply, 1 + kUlpOfOne, 1 - 0x1p-64L, "1 + 2^-64 - 2^-127: just short of a tie, down to 1"},
    {Operation::kDivide, 1, 3, "1/3: the remainder below half, rounds down"},
    {Operation::kDivide, 2, 3, "2/3: the remainder above half, rounds up"},
    {Operation::kDivide, 1, 1 + kUlpOfOne, "a quotient just below 1, in the lower binade"},
    {Operation::kDivide, 2 - kUlpOfOne, 1 - 0x1p-64L, "(2 - 2^-63)/(1 - 2^-64): a quotient just below 2"},
    // Cancellation.
    {Operation::kSubtract, 1, 1 - 0x1p-64L, "cancellation to 2^-64, exact"},
    {Operation::kSubtract, 1 + kUlpOfOne, 1, "cancellation to one ulp"},
    {Operation::kAdd, 0x1p-16000L, -0x1.0000000000000002p-16000L, "cancellation at a small exponent, exact"},
    {Operation::kSubtract, 0x1.2345p10L, 0x1.2345p10L, "x - x: +0 when rounding to nearest"},
    {Operation::kSubtract, -0x1.2345p10L, -0x1.2345p10L, "-x - -x: +0 as well"},
    {Operation::kAdd, -0x1.2345p10L, 0x1.2345p10L, "-x + x: +0"},
    // Signed zeros.
    {Operation::kAdd, -0.0L, -0.0L, "-0 + -0 is -0"},
    {Operation::kAdd, -0.0L, 0.0L, "-0 + +0 is +0"},
    {Operation::kSubtract, -0.0L, 0.0L, "-0 - +0 is -0"},
    {Operation::kSubtract, -0.0L, -0.0L, "-0 - -0 is +0"},
    {Operation::kAdd, -0.0L, 5, "-0 + 5: 5"},
    {Operation::kMultiply, -0.0L, 5, "-0 × 5: -0"},
    {Operation::kMultiply, -2, 0.0L, "-2 × +0: -0"},
    {Operation::kDivide, -0.0L, 7, "-0 / 7: -0"},
    {Operation::kDivide, 0.0L, -kInfinity, "+0 / -inf: -0"},
    {Operation::kDivide, 7, -kInfinity, "7 / -inf: -0"},
    // The subnormal boundary, from above and from below.
    {Operation::kSubtract, kMinNormal, kMinSubnormal, "the smallest normal less a subnormal ulp: the largest subnormal"},
    {Operation::kAdd, kMaxSubnormal, kMinSubnormal, "the largest subnormal plus an ulp: the smallest normal"},
    {Operation::kAdd, kMinSubnormal, kMinSubnormal, "two smallest subnormals"},
    {Operation::kSubtract, kMaxSubnormal, kMaxSubnormal, "subnormal cancellation: +0"},
    {Operation::kMultiply, kMinNormal, 1 - 0x1p-64L, "(2^63 - 1/2) subnormal ulps, a tie from odd: up to the smallest normal"},
    {Operation::kMultiply, kMinNormal, 1 - 0x1p-63L, "2^63 - 1 subnormal ulps: the largest subnormal, exact"},
    {Operation::kMultiply, Hardware(0x8000000000000001, 1), 0x1.fffffffffffffffap-1L,
     "(2^63 - 1/2 - 3·2^-64) subnormal ulps, just short of the tie: the largest subnormal"},
    {Operation::kMultiply, kMinNormal, 0.5, "half the smallest normal: a subnormal, exact"},
    {Operation::kMultiply, kMinSubnormal, 0.5, "half the smallest subnormal, a tie: 0, the even one"},
    {Operation::kMultiply, 3 * kMinSubnormal, 0.5, "1.5 subnormal ulps, a tie: 2, the even one"},
    {Operation::kMultiply, 5 * kMinSubnormal, 0.5, "2.5 subnormal ulps, a tie: 2"},
    {Operation::kMultiply, kMinSubnormal, 0.75, "three quarters of the smallest subnormal: up to it"},
    {Operation::kMultiply, kMinSubnormal, 0.25, "a quarter of it: 0"},
    {Operation::kMultiply, kMinSubnormal, 0x1.0000000000000004p-1L, "just above half of it, the excess far below the last place: up to it"},
    {Operation::kDivide, kMinSubnormal, 2 - kUlpOfOne, "the same by division: up to the smallest subnormal"},
    {Operation::kDivide, kMinSubnormal, 0x1.0000000000000002p1L, "just below half of it: 0"},
    {Operation::kMultiply, -kMinSubnormal, 0.5, "a negative tie to 0: -0"},
    {Operation::kMultiply, 0x1.fffffffffffffffep-8000L, 0x1.8p-8420L, "deep in the subnormals: rounded once at the subnormal's precision"},
    {Operation::kMultiply, 0x1p-8222L, 0x1p-8222L, "2^-16444 from two normals: a subnormal, exact"},
    {Operation::kMultiply, kMinSubnormal, kMinSubnormal, "subnormal × subnormal: 0"},
    {Operation::kMultiply, kMaxSubnormal, 0x1p64L, "a subnormal operand scaled up into the normals"},
    {Operation::kDivide, kMinNormal, 1 + kUlpOfOne, "just below the smallest normal: rounds to the largest subnormal"},
    {Operation::kDivide, kMinSubnormal, 2, "half the smallest subnormal by division, a tie: 0"},
    {Operation::kDivide, 3 * kMinSubnormal, 2, "1.5 ulps by division: 2"},
    {Operation::kDivide, kMinSubnormal, 1.5, "two thirds of the smallest subnormal: up to it"},
    {Operation::kDivide, kMaxSubnormal, 0x1p-64L, "a subnormal dividend with a normal quotient"},
    {Operation::kDivide, 1, kMaxSubnormal, "a subnormal divisor"},
    // Overflow.
    {Operation::kAdd, kLargest, 0x1p16319L, "the largest plus half its ulp, a tie from odd: overflows to infinity"},
    {Operation::kAdd, kLargest, 0x1.fffffffffffffffep16318L, "the largest plus just under half an ulp: stays"},
    {Operation::kSubtract, -kLargest, 0x1p16319L, "the same overflow downwards: -infinity"},
    {Operation::kAdd, kLargest, kLargest, "the largest doubled: infinity"},
    {Operation::kMultiply, 0x1p16383L, 2 - kUlpOfOne, "the largest, exact"},
    {Operation::kMultiply, 0x1p16383L, 2, "2^16384: infinity"},
    {Operation::kMultiply, kLargest, 1 + kUlpOfOne, "past the largest: infinity"},
    {Operation::kMultiply, 0x1p-16000L, 0x1p16000L, "extreme exponents meet at 1"},
    {Operation::kDivide, kLargest, 0.5, "infinity by division"},
    {Operation::kDivide, kLargest, 1 - 0x1p-64L, "the largest divided just above itself: rounds up to infinity"},
    {Operation::kDivide, kMinSubnormal, kLargest, "the smallest by the largest: 0"},
    {Operation::kDivide, 1, kMinSubnormal, "1 / smallest subnormal: infinity"},
    // Infinities and invalid operations.
    {Operation::kSubtract, kInfinity, kInfinity, "inf - inf: the default NaN"},
    {Operation::kAdd, -kInfinity, kInfinity, "-inf + inf: the default NaN"},
    {Operation::kAdd, kInfinity, kInfinity, "inf + inf: inf"},
    {Operation::kSubtract, 1, kInfinity, "1 - inf: -inf"},
    {Operation::kMultiply, 0.0L, kInfinity, "0 × inf: the default NaN"},
    {Operation::kMultiply, -kInfinity, -0.0L, "-inf × -0: the default NaN"},
    {Operation::kMultiply, -kInfinity, kMinSubnormal, "-inf × the smallest subnormal: -inf"},
    {Operation::kDivide, 0.0L, 0.0L, "0/0: the default NaN"},
    {Operation::kDivide, kInfinity, -kInfinity, "inf/inf: the default NaN"},
    {Operation::kDivide, 1, 0.0L, "1/0: inf"},
    {Operation::kDivide, -1, 0.0L, "-1/0: -inf"},
    {Operation::kDivide, 1, -0.0L, "1/-0: -inf"},
    {Operation::kDivide, kInfinity, 0.0L, "inf/0: inf"},
    // NaN operands.
    {Operation::kAdd, kQuietNaN, 1, "a quiet NaN passes through"},
    {Operation::kMultiply, 1, kSignallingNaN, "a signalling NaN comes out quiet"},
    {Operation::kSubtract, 1, kQuietNaNLarger, "a NaN subtrahend keeps its sign"},
    {Operation::kAdd, kQuietNaN, kQuietNaNLarger, "two quiet NaNs: the larger significand"},
    {Operation::kDivide, kQuietNaNLarger, kQuietNaN, "the same in the other order"},
    {Operation::kAdd, kSignallingNaN, kSignallingNaNLarger, "two signalling NaNs: the larger significand, made quiet"},
    {Operation::kMultiply, kQuietNaN, kSignallingNaNLarger, "a quiet and a signalling NaN: the quiet one, whatever the significands"},
    {Operation::kMultiply, kSignallingNaNLarger, kQuietNaN, "the same in the other order"},
    {Operation::kAdd, kQuietNaN, -kQuietNaN, "equal significands, opposite signs: the positive one"},
    {Operation::kSubtract, -kQuietNaN, kQuietNaN, "the same through a subtraction"},
    {Operation::kMultiply, kIndefinite, kQuietNaN, "the default NaN is a NaN like any other"},
    {Operation::kSubtract, kInfinity, kQuietNaN, "NaN before the infinities' own rules"},
    {Operation::kMultiply, 0.0L, kSignallingNaN, "NaN before 0 × something"},
    // Encodings the unit does not produce.
    {Operation::kAdd, kUnnormal, 1, "an unnormal operand: the default NaN"},
    {Operation::kAdd, kUnnormal, kQuietNaN, "an unnormal beats a NaN: the default NaN"},
    {Operation::kMultiply, kPseudoInfinity, 1, "a pseudo-infinity: the default NaN"},
    {Operation::kDivide, kQuietNaN, kPseudoNaN, "a pseudo-NaN: the default NaN"},
    {Operation::kAdd, kPseudoDenormal, 0.0L, "a pseudo-denormal plus 0: stored as the normal it denotes"},
    {Operation::kMultiply, kPseudoDenormal, 1, "a pseudo-denormal times 1: the same"},
    {Operation::kAdd, kPseudoDenormal, kMinSubnormal, "a pseudo-denormal in a sum"},
};

TEST_F(SoftExtendedTest, ArithmeticMatchesTheUnitOnHardCases) {
  for (const ArithmeticCase& row : kArithmeticCases) {
    EXPECT_EQ(Mismatch(row.operation, row.a, row.b), "") << row.why;
  }
}

// Every special and boundary value against every other, under every operation.
TEST_F(SoftExtendedTest, ArithmeticMatchesTheUnitOnEveryPairOfSpecialValues) {
  std::vector<long double> values = {0.0L, kMinSubnormal, kMaxSubnormal, kMinNormal, 1, 1 + kUlpOfOne, 2 - kUlpOfOne,
                                     3, kLargest, kInfinity, kIndefinite, kQuietNaN, kQuietNaNLarger, kSignallingNaN,
                                     kSignallingNaNLarger, kUnnormal, kPseudoDenormal, kPseudoInfinity, kPseudoNaN};
  const std::size_t positives = values.size();
  for (std::size_t i = 0; i < positives; ++i) values.push_back(-values[i]);
  for (const Operation operation : kOperations) {
    for (const long double a : values) {
      for (const long double b : values) EXPECT_EQ(Mismatch(operation, a, b), "");
    }
  }
}

// ---- Arithmetic: random operands ----

// Operands from a fixed seed, bit patterns across the whole format.
class OperandSource {
 public:
  uint64_t Next() { return random_(); }
  int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
  bool Coin() { return (Next() & 1) != 0; }

  // A significand with structure as often as without: runs of ones and zeros at the
  // bottom reach the carries and ties that uniform bits almost never do.
  uint64_t Significand() {
    const uint64_t bits = Next();
    switch (Below(6)) {
      case 0: return bits & ~((uint64_t{1} << Below(64)) - 1);  // trailing zeros
      case 1: return bits | ((uint64_t{1} << Below(64)) - 1);   // trailing ones
      case 2: return (uint64_t{1} << Below(64)) | (uint64_t{1} << Below(64));  // two bits
      default: return bits;
    }
  }

  long double Finite(int exponent, bool negative) {
    const uint16_t sign = negative ? 0x8000 : 0;
    if (exponent <= 0) {  // a subnormal at that scale, or a zero
      const int shift = 1 - exponent;
      const uint64_t significand = shift >= 64 ? 0 : (Significand() | (uint64_t{1} << 63)) >> shift;
      return Hardware(significand, sign);
    }
    return Hardware(Significand() | (uint64_t{1} << 63), static_cast<uint16_t>(sign | exponent));
  }

  // Any value: mostly finite with the exponent anywhere, sometimes near the ends of the
  // range or the exponent of 1, and zeros, infinities, NaNs and invalid encodings.
  long double Any() {
    const bool negative = Coin();
    const int kind = Below(100);
    if (kind < 60) return Finite(1 + Below(0x7FFE), negative);
    if (kind < 72) return Finite(1 + Below(80), negative);
    if (kind < 78) return Finite(0x7FFE - Below(80), negative);
    if (kind < 84) return Finite(16383 - 70 + Below(140), negative);
    if (kind < 90) return Finite(-Below(64), negative);  // subnormals
    const uint16_t sign = negative ? 0x8000 : 0;
    if (kind < 92) return Hardware(0, sign);
    if (kind < 94) return Hardware(uint64_t{1} << 63, static_cast<uint16_t>(sign | 0x7FFF));
    if (kind < 98) {
      const uint64_t payload = Significand() | (uint64_t{1} << 63);
      return Hardware(payload == uint64_t{1} << 63 ? payload | 1 : payload, static_cast<uint16_t>(sign | 0x7FFF));
    }
    const int exponent = Below(3) == 0 ? 0x7FFF : Below(0x7FFF);
    const uint64_t significand = Next();
    // Integer bit clear under a non-zero exponent, or set under a zero one.
    return exponent == 0 ? Hardware(significand | (uint64_t{1} << 63), sign)
                         : Hardware(significand & ~(uint64_t{1} << 63), static_cast<uint16_t>(sign | exponent));
  }

  // A finite value near x, so that sums cancel and quotients and products sit near the
  // rounding points: the same or a close exponent, the significand a few units away
  // or sharing its top bits, either sign.
  long double Near(long double x) {
    const Bits80 bits = BitsOf(x);
    int exponent = bits.sign_and_exponent & 0x7FFF;
    if (exponent == 0x7FFF) return Any();
    const int spread = Below(4);
    if (spread == 1) exponent += Below(5) - 2;
    if (spread == 2) exponent += Below(141) - 70;
    uint64_t significand = bits.significand;
    switch (Below(3)) {
      case 0: significand += Next() >> (64 - Below(64) - 1) >> 1; break;   // a few units up
      case 1: significand -= Next() >> (64 - Below(64) - 1) >> 1; break;   // a few units down
      default: significand ^= Next() >> Below(64); break;                  // the top bits shared
    }
    const uint16_t sign = Coin() ? 0x8000 : 0;
    if (exponent <= 0) return Hardware((significand | (uint64_t{1} << 63)) >> std::min(63, 1 - exponent), sign);
    if (exponent >= 0x7FFF) exponent = 0x7FFE;
    return Hardware(significand | (uint64_t{1} << 63), static_cast<uint16_t>(sign | exponent));
  }

  // A b for a such that a op b lands near the bottom of the normal range, in the
  // subnormals or near overflow.
  long double Aimed(Operation operation, long double a) {
    const int a_exponent = BitsOf(a).sign_and_exponent & 0x7FFF;
    const int target = Coin() ? Below(70) - 66 : 0x7FFE - 2 + Below(4);
    int exponent = 0;
    switch (operation) {
      case Operation::kMultiply: exponent = target - a_exponent + 16383; break;
      case Operation::kDivide: exponent = a_exponent - target + 16383; break;
      default: exponent = a_exponent - Below(3); break;  // sums: a close exponent, cancelling or carrying
    }
    if (exponent >= 0x7FFF) exponent = 0x7FFE;
    if (exponent < -70) exponent = -70;
    return Finite(exponent, Coin());
  }

 private:
  std::mt19937_64 random_{20240531};
};

constexpr int kRandomCasesPerKind = 120000;

TEST_F(SoftExtendedTest, ArithmeticMatchesTheUnitOnRandomOperands) {
  OperandSource source;
  for (const Operation operation : kOperations) {
    int failures = 0;
    for (int i = 0; i < kRandomCasesPerKind; ++i) {
      const long double a = source.Any();
      const long double b_any = source.Any();
      const long double b_near = source.Near(a);
      const long double a_aim = source.Finite(1 + source.Below(0x7FFE), source.Coin());
      const long double b_aim = source.Aimed(operation, a_aim);
      const bool compound = (i & 1) != 0;
      for (const auto& [x, y] : {std::pair{a, b_any}, std::pair{a, b_near}, std::pair{b_near, a}, std::pair{a_aim, b_aim}}) {
        const std::string mismatch = Mismatch(operation, x, y, compound);
        if (!mismatch.empty() && ++failures <= 10) ADD_FAILURE() << mismatch;
      }
    }
    EXPECT_EQ(failures, 0) << Symbol(operation);
  }
}

// ---- Negation, comparisons and classification ----

// Each comparison as the unit makes it: false for every relation when unordered.
struct Relations {
  bool equal, not_equal, less, less_equal, greater, greater_equal;
  bool operator==(const Relations&) const = default;
};
Relations OnTheUnit(long double a, long double b) {
  volatile long double x = a;
  volatile long double y = b;
  return {x == y, x != y, x < y, x <= y, x > y, x >= y};
}
Relations InSoftware(SoftExtended a, SoftExtended b) { return {a == b, a != b, a < b, a <= b, a > b, a >= b}; }

TEST_F(SoftExtendedTest, ComparisonsMatchTheUnit) {
  // Hard cases: -0 == +0; NaNs and invalid encodings unordered, even with themselves;
  // a pseudo-denormal equal to the normal it denotes; subnormals against normals.
  const long double values[] = {0.0L, -0.0L, kMinSubnormal, kMaxSubnormal, kMinNormal, 1, 1 + kUlpOfOne, kLargest,
                                kInfinity, -kInfinity, -1, -kLargest, kQuietNaN, kSignallingNaN, kIndefinite, kUnnormal,
                                kPseudoDenormal, Hardware(0x8000000000000001, 1), kPseudoInfinity, kPseudoNaN};
  for (const long double a : values) {
    for (const long double b : values) {
      EXPECT_EQ(OnTheUnit(a, b), InSoftware(Soft(a), Soft(b))) << Hex(BitsOf(a)) << " vs " << Hex(BitsOf(b));
    }
  }
  OperandSource source;
  int failures = 0;
  for (int i = 0; i < 200000; ++i) {
    const long double a = source.Any();
    const long double b = (i & 1) != 0 ? source.Any() : source.Near(a);
    if (OnTheUnit(a, b) != InSoftware(Soft(a), Soft(b)) && ++failures <= 10)
      ADD_FAILURE() << Hex(BitsOf(a)) << " vs " << Hex(BitsOf(b));
  }
  EXPECT_EQ(failures, 0);
}

TEST_F(SoftExtendedTest, NegationAbsAndClassificationMatchTheUnit) {
  OperandSource source;
  for (int i = 0; i < 100000; ++i) {
    volatile long double x = source.Any();
    const SoftExtended soft = Soft(x);
    const long double negated = -x;
    const long double absolute = std::fabs(x);
    ASSERT_EQ(BitsOf(-soft), BitsOf(negated)) << Hex(BitsOf(x));
    ASSERT_EQ(BitsOf(Abs(soft)), BitsOf(absolute)) << Hex(BitsOf(x));
    ASSERT_EQ(rtl::SignBit(soft), std::signbit(x)) << Hex(BitsOf(x));
    // The C library classifies the invalid encodings its own way; the encoding decides here.
    if (soft.BiasedExponent() != 0 && (soft.Significand() >> 63) == 0) continue;
    ASSERT_EQ(rtl::IsNan(soft), std::isnan(x)) << Hex(BitsOf(x));
    ASSERT_EQ(rtl::IsInf(soft), std::isinf(x)) << Hex(BitsOf(x));
    ASSERT_EQ(rtl::IsFinite(soft), std::isfinite(x)) << Hex(BitsOf(x));
  }
}

TEST(SoftExtended, ClassifiesInvalidEncodingsByTheirExponentField) {
  EXPECT_TRUE(rtl::IsNan(Soft(kPseudoInfinity)));
  EXPECT_TRUE(rtl::IsNan(Soft(kPseudoNaN)));
  EXPECT_TRUE(rtl::IsFinite(Soft(kUnnormal)));
  EXPECT_FALSE(rtl::IsNan(Soft(kUnnormal)));
}

// ---- Conversions ----

double ToDoubleOnTheUnit(long double x) {
  volatile long double in = x;
  volatile double out = static_cast<double>(in);
  return out;
}

TEST_F(SoftExtendedTest, ToDoubleMatchesTheUnit) {
  const long double kDoubleUlpOfOne = 0x1p-52L;
  const long double kHalfDoubleUlpOfMax = 0x1p970L;  // DBL_MAX's last bit is 2^971
  const long double kDoubleMinSubnormal = 0x1p-1074L;
  const long double cases[] = {
      1 + kDoubleUlpOfOne / 2,                          // a tie from even: 1
      1 + 3 * kDoubleUlpOfOne / 2,                      // a tie from odd: up
      1 + kDoubleUlpOfOne / 2 + kUlpOfOne,              // just beyond a tie: up
      1 + kDoubleUlpOfOne / 2 - kUlpOfOne,              // just short of it: 1
      2 - 0x1p-54L,                                     // rounds up across the binade: 2
      DBL_MAX + kHalfDoubleUlpOfMax,                    // a tie from the odd DBL_MAX: infinity
      DBL_MAX + kHalfDoubleUlpOfMax - 0x1p960L,         // an extended ulp short of it: DBL_MAX
      0x1p1024L,                                        // beyond the range: infinity
      -kLargest,                                        // far beyond it: -infinity
      DBL_MIN * (1 - 0x1p-54L),                         // a subnormal double rounding up to DBL_MIN
      DBL_MIN - kDoubleMinSubnormal / 2,                // a tie from odd (all ones): up to DBL_MIN
      kDoubleMinSubnormal / 2,                          // half the smallest double subnormal, a tie: 0
      -kDoubleMinSubnormal / 2,                         // the same: -0
      kDoubleMinSubnormal * 3 / 2,                      // 1.5 of it, a tie: 2, the even one
      kDoubleMinSubnormal * 3 / 4,                      // above half: the smallest subnormal
      kDoubleMinSubnormal / 2 + 0x1p-1130L,             // just above half: up
      kDoubleMinSubnormal * 0x1.fffffffffffffffep-2L,   // just below half: 0
      kMinNormal,                                       // extended subnormals and the like: 0
      kMinSubnormal,
      -0.0L,
      kInfinity,
      -kInfinity,
      kQuietNaN,                                        // NaNs: the top of the payload, quiet
      kSignallingNaNLarger,
      Hardware(0xFFFFFFFFFFFFFFFF, 0x7FFF),
      kIndefinite,
      kUnnormal,                                        // invalid encodings: the double's indefinite
      kPseudoNaN,
      kPseudoDenormal,
  };
  for (const long double x : cases) {
    EXPECT_EQ(DoubleBits(ToDoubleOnTheUnit(x)), DoubleBits(static_cast<double>(Soft(x)))) << Hex(BitsOf(x));
  }
  OperandSource source;
  int failures = 0;
  for (int i = 0; i < 300000; ++i) {
    // Half the values within reach of the double range and its subnormals.
    const long double x = (i & 1) != 0 ? source.Any() : source.Finite(16383 - 1140 + source.Below(2200), source.Coin());
    if (DoubleBits(ToDoubleOnTheUnit(x)) != DoubleBits(static_cast<double>(Soft(x))) && ++failures <= 10)
      ADD_FAILURE() << Hex(BitsOf(x));
  }
  EXPECT_EQ(failures, 0);
}

long double FromDoubleOnTheUnit(double x) {
  volatile double in = x;
  volatile long double out = in;
  return out;
}

TEST_F(SoftExtendedTest, FromDoubleMatchesTheUnit) {
  const uint64_t cases[] = {
      0, uint64_t{1} << 63,                      // ±0
      1, 0x000FFFFFFFFFFFFF,                     // the smallest and largest double subnormals
      0x0010000000000000, 0x7FEFFFFFFFFFFFFF,    // DBL_MIN, DBL_MAX
      0x3FF0000000000001,                        // 1 + 2^-52
      0x7FF0000000000000, 0xFFF0000000000000,    // ±infinity
      0x7FF8000000000000, 0xFFF8000000000000,    // quiet NaNs
      0x7FF0000000000001, 0xFFF4000000000000,    // signalling NaNs: made quiet
      0x7FFFFFFFFFFFFFFF,                        // a NaN with every payload bit
  };
  for (const uint64_t bits : cases) {
    const double x = DoubleFromBits(bits);
    EXPECT_EQ(BitsOf(FromDoubleOnTheUnit(x)), BitsOf(SoftExtended(x))) << std::hex << bits;
  }
  static_assert(rtl::IsInf(SoftExtended(std::numeric_limits<double>::infinity())), "usable in constant expressions");
  OperandSource source;
  for (int i = 0; i < 200000; ++i) {
    const uint64_t bits = source.Next();
    ASSERT_EQ(BitsOf(FromDoubleOnTheUnit(DoubleFromBits(bits))), BitsOf(SoftExtended(DoubleFromBits(bits))))
        << std::hex << bits;
  }
}

template <typename Integer>
long double FromIntegerOnTheUnit(Integer value) {
  volatile Integer in = value;
  volatile long double out = static_cast<long double>(in);
  return out;
}

TEST_F(SoftExtendedTest, FromIntegersMatchesTheUnit) {
  const int64_t signed_cases[] = {0, 1, -1, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                                  std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
  for (const int64_t value : signed_cases) {
    EXPECT_EQ(BitsOf(FromIntegerOnTheUnit(value)), BitsOf(SoftExtended(value))) << value;
  }
  EXPECT_EQ(BitsOf(FromIntegerOnTheUnit(~uint64_t{0})), BitsOf(SoftExtended(~uint64_t{0})));
  static_assert(SoftExtended(-3) < SoftExtended(2), "usable in constant expressions");
  OperandSource source;
  for (int i = 0; i < 100000; ++i) {
    const uint64_t bits = source.Next() >> source.Below(64);
    const auto as_signed = static_cast<int64_t>(source.Coin() ? bits : 0 - bits);
    const auto as_int32 = static_cast<int32_t>(as_signed);
    ASSERT_EQ(BitsOf(FromIntegerOnTheUnit(bits)), BitsOf(SoftExtended(bits))) << bits;
    ASSERT_EQ(BitsOf(FromIntegerOnTheUnit(as_signed)), BitsOf(SoftExtended(as_signed))) << as_signed;
    ASSERT_EQ(BitsOf(FromIntegerOnTheUnit(as_int32)), BitsOf(SoftExtended(as_int32))) << as_int32;
  }
}

// The unit's conversions (fistp): out of range or NaN gives the smallest int64.
int64_t RoundedOnTheUnit(long double x) {
  volatile long double in = x;
  return std::llrint(in);
}
int64_t TruncatedOnTheUnit(long double x) {
  volatile long double in = x;
  // truncl is exact, and the unit's conversion of the integer gives the same as a
  // truncating one, also where the value does not fit.
  return std::llrint(std::trunc(in));
}

TEST_F(SoftExtendedTest, ToInt64MatchesTheUnit) {
  const long double cases[] = {
      0.5L, 1.5L, 2.5L, -0.5L, -1.5L, -2.5L,       // ties: to even
      0.5L + 0x1p-64L, -0.5L - 0x1p-64L, 0.49999999999999999999L,
      0x1p62L + 0.5L, 0x1p62L + 1.5L,               // ties at the edge of the significand
      0x1p63L - 1, -0x1p63L, 0x1p63L,               // the ends of the range, and beyond
      -0x1p63L - 1, 0x1p64L, -kLargest,
      0x1p63L - 0.5L,                               // rounds up out of the range
      kMinSubnormal, -kMinSubnormal, -0.0L, 0.0L,
      kInfinity, -kInfinity, kQuietNaN, kSignallingNaN, kIndefinite, kUnnormal, kPseudoDenormal,
  };
  for (const long double x : cases) {
    EXPECT_EQ(RoundedOnTheUnit(x), rtl::RoundToInt64(Soft(x))) << Hex(BitsOf(x));
    EXPECT_EQ(TruncatedOnTheUnit(x), rtl::TruncateToInt64(Soft(x))) << Hex(BitsOf(x));
  }
  OperandSource source;
  int failures = 0;
  for (int i = 0; i < 200000; ++i) {
    // Mostly values from 2^-3 to 2^65, where the fraction and the range matter.
    const long double x = (i % 4) == 0 ? source.Any() : source.Finite(16383 - 3 + source.Below(68), source.Coin());
    if ((RoundedOnTheUnit(x) != rtl::RoundToInt64(Soft(x)) || TruncatedOnTheUnit(x) != rtl::TruncateToInt64(Soft(x))) &&
        ++failures <= 10)
      ADD_FAILURE() << Hex(BitsOf(x));
  }
  EXPECT_EQ(failures, 0);
}

long double FlooredOnTheUnit(long double x) {
  volatile long double in = x;
  volatile long double out = std::floor(in);
  return out;
}

TEST_F(SoftExtendedTest, FloorMatchesTheUnit) {
  const long double cases[] = {
      0.5L, -0.5L, 1.5L, -1.5L, 1, -1, 0.0L, -0.0L,    // halves and integers; zeros keep their sign
      1 - 0x1p-64L, -1 + 0x1p-64L, 1 + kUlpOfOne,       // just inside and outside the integers
      kMinSubnormal, -kMinSubnormal, -kMinNormal,       // the tiniest values: 0, and -1 below zero
      0x1p62L + 0.5L, -0x1p62L - 0.5L, 0x1p63L - 0.5L,  // the last fractions the format holds
      -0x1p63L + 0.5L, 0x1p63L, -0x1p63L, -0x1p63L - 1, // integers from 2^63 up, as they are
      kLargest, -kLargest, kInfinity, -kInfinity, kQuietNaN, kSignallingNaN, kIndefinite,
  };
  for (const long double x : cases) {
    EXPECT_EQ(BitsOf(FlooredOnTheUnit(x)), BitsOf(rtl::Floor(Soft(x)))) << Hex(BitsOf(x));
  }
  OperandSource source;
  int failures = 0;
  for (int i = 0; i < 200000; ++i) {
    // Mostly values from 2^-3 to 2^65, where the fraction matters.
    const long double x = (i % 4) == 0 ? source.Any() : source.Finite(16383 - 3 + source.Below(68), source.Coin());
    const SoftExtended soft = Soft(x);
    // The C library's way with the invalid encodings is its own.
    if (soft.BiasedExponent() != 0 && (soft.Significand() >> 63) == 0) continue;
    if (BitsOf(FlooredOnTheUnit(x)) != BitsOf(rtl::Floor(soft)) && ++failures <= 10) ADD_FAILURE() << Hex(BitsOf(x));
  }
  EXPECT_EQ(failures, 0);
}

// ---- Scaling and splitting ----

long double ScaledOnTheUnit(long double x, int n) {
  volatile long double in = x;
  volatile long double out = std::ldexp(in, n);
  return out;
}

TEST_F(SoftExtendedTest, ScaleByPowerOfTwoMatchesTheUnit) {
  struct Case {
    long double x;
    int n;
  };
  const Case cases[] = {
      {1, 16383}, {1, 16384}, {kLargest, 1}, {kLargest, -1},  // to the largest power, to infinity
      {1, -16445}, {1, -16446}, {1.5L, -16446}, {3, -16447},   // the smallest subnormal; half (a tie: 0),
                                                               // three quarters (up), 1.5 of it (a tie: 2)
      {0x1.0000000000000002p0L, -16383},                       // rounds once, at the subnormal's precision
      {2 - kUlpOfOne, -16383},                                 // rounds up to the smallest normal
      {kMinSubnormal, 16445}, {kMaxSubnormal, 1},              // subnormals scaled up
      {1, std::numeric_limits<int>::max()}, {1, std::numeric_limits<int>::min()},
      {-0.0L, 5}, {kInfinity, -100000}, {kQuietNaN, 3}, {kPseudoDenormal, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BitsOf(ScaledOnTheUnit(c.x, c.n)), BitsOf(rtl::ScaleByPowerOfTwo(Soft(c.x), c.n)))
        << Hex(BitsOf(c.x)) << " n " << c.n;
  }
  OperandSource source;
  int failures = 0;
  for (int i = 0; i < 200000; ++i) {
    const long double x = source.Any();
    if (IsNan(Soft(x))) continue;  // the C library's way with NaNs is its own
    // Half the scales anywhere, half landing near the subnormals or near overflow.
    const int x_exponent = BitsOf(x).sign_and_exponent & 0x7FFF;
    const int target = source.Coin() ? source.Below(70) - 66 : 0x7FFE - 2 + source.Below(4);
    const int n = (i & 1) != 0 ? source.Below(70000) - 35000 : target - x_exponent;
    if (BitsOf(ScaledOnTheUnit(x, n)) != BitsOf(rtl::ScaleByPowerOfTwo(Soft(x), n)) && ++failures <= 10)
      ADD_FAILURE() << Hex(BitsOf(x)) << " n " << n;
  }
  EXPECT_EQ(failures, 0);
}

TEST_F(SoftExtendedTest, FrexpAndBinaryExponentMatchTheCLibrary) {
  OperandSource source;
  for (int i = 0; i < 100000; ++i) {
    const long double x = source.Any();
    const SoftExtended soft = Soft(x);
    if (IsNan(soft) || (soft.BiasedExponent() != 0 && (soft.Significand() >> 63) == 0)) continue;
    int exponent = 0;
    volatile long double in = x;
    const long double fraction = std::frexp(in, &exponent);
    int soft_exponent = -1;
    ASSERT_EQ(BitsOf(fraction), BitsOf(rtl::Frexp(soft, soft_exponent))) << Hex(BitsOf(x));
    ASSERT_EQ(exponent, soft_exponent) << Hex(BitsOf(x));
    if (rtl::IsFinite(soft) && soft != SoftExtended()) {
      ASSERT_EQ(std::ilogb(in), rtl::BinaryExponent(soft)) << Hex(BitsOf(x));
    }
  }
  EXPECT_EQ(rtl::BinaryExponent(SoftExtended()), std::numeric_limits<int>::min());
}

// ---- Limits and exact constants ----

TEST(SoftExtended, LimitsAreTheUnitsLongDouble) {
  using Soft = std::numeric_limits<SoftExtended>;
  using Unit = std::numeric_limits<long double>;
  EXPECT_EQ(BitsOf(Soft::min()), BitsOf(Unit::min()));
  EXPECT_EQ(BitsOf(Soft::max()), BitsOf(Unit::max()));
  EXPECT_EQ(BitsOf(Soft::lowest()), BitsOf(Unit::lowest()));
  EXPECT_EQ(BitsOf(Soft::epsilon()), BitsOf(Unit::epsilon()));
  EXPECT_EQ(BitsOf(Soft::round_error()), BitsOf(Unit::round_error()));
  EXPECT_EQ(BitsOf(Soft::infinity()), BitsOf(Unit::infinity()));
  EXPECT_EQ(BitsOf(Soft::quiet_NaN()), BitsOf(Unit::quiet_NaN()));
  EXPECT_EQ(BitsOf(Soft::signaling_NaN()), BitsOf(Unit::signaling_NaN()));
  EXPECT_EQ(BitsOf(Soft::denorm_min()), BitsOf(Unit::denorm_min()));
  EXPECT_EQ(Soft::digits, Unit::digits);
  EXPECT_EQ(Soft::digits10, Unit::digits10);
  EXPECT_EQ(Soft::max_digits10, Unit::max_digits10);
  EXPECT_EQ(Soft::min_exponent, Unit::min_exponent);
  EXPECT_EQ(Soft::min_exponent10, Unit::min_exponent10);
  EXPECT_EQ(Soft::max_exponent, Unit::max_exponent);
  EXPECT_EQ(Soft::max_exponent10, Unit::max_exponent10);
  EXPECT_EQ(Soft::has_denorm, Unit::has_denorm);
  EXPECT_EQ(Soft::round_style, Unit::round_style);
  EXPECT_EQ(Soft::is_iec559, Unit::is_iec559);
}

TEST(SoftExtended, ExactlyIsTheSignificandTimesThePower) {
  const struct {
    uint64_t significand;
    int exponent;
    long double expected;
  } cases[] = {
      {0xB504F333F9DE6484, -63, 0xB504F333F9DE6484p-63L}, {0xC000000000000000, 0, 0xC000000000000000p0L},
      {3, -1, 1.5L},  {1, -16382, 0x1p-16382L},            {~uint64_t{0}, 16320, kLargest},
      {0, 5, 0.0L},
  };
  for (const auto& c : cases) EXPECT_EQ(BitsOf(SoftExtended::Exactly(c.significand, c.exponent)), BitsOf(c.expected));
  // Not a normal number: no constant.
  EXPECT_ANY_THROW(SoftExtended::Exactly(1, -16383));
  EXPECT_ANY_THROW(SoftExtended::Exactly(1, 16384));
}

}  // namespace
