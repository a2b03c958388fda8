#include "rtl/shortest_decimal.h"

#include <array>
#include <bit>
#include <cstring>

#include "rtl/uint128.h"

namespace rtl {
namespace {

constexpr int kMaxDigits = 21;  // tell any two extended values apart
constexpr int kSmallestExponent = 1 - 16383 - 63;  // of the subnormals and the smallest normals

// 10^-k = significand × 2^exponent, significand in [2^127, 2^128).
struct PowerOfTen {
  UInt128 significand;
  int exponent = 0;
};

struct TableEntry {
  std::uint64_t high;
  std::uint64_t low;
  int exponent;
};

// Every 27th power: 10^-k for k = kFirstK + 27 i.
constexpr int kFirstK = -4968;
constexpr int kStep = 27;
constexpr TableEntry kPowersOfTen[] = {
#include "rtl/powers_of_ten.inc"
};

constexpr std::array<std::uint64_t, 20> kPowersOfTenUpTo19 = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// 10^-k from the table entry at or above k times 10^r = 5^r × 2^r (r < 27, 5^r below 2^63),
// rounded to nearest: within two units of the significand's last place of the exact power.
PowerOfTen PowerOfTenFor(int k) {
  const auto index = static_cast<std::size_t>((k - kFirstK + kStep - 1) / kStep);
  const TableEntry& entry = kPowersOfTen[index];
  const int r = kFirstK + static_cast<int>(index) * kStep - k;
  std::uint64_t five_to_r = 1;
  for (int i = 0; i < r; ++i) five_to_r *= 5;
  const UInt192 product = Multiply128By64({entry.high, entry.low}, five_to_r);
  // Keep the top 128 bits, rounded to nearest.
  const int length = 128 + static_cast<int>(std::bit_width(product.words[2]));  // the product is above 2^127
  const int shift = length - 128;
  UInt128 significand;
  ShiftRightTo128(product, shift, significand);
  if (shift > 0) {
    const std::uint64_t below = shift == 64 ? product.words[0] : product.words[0] << (64 - shift);
    const bool round_up = (below >> 63) != 0;
    if (round_up) {
      significand = significand + UInt128{0, 1};
      if (significand == UInt128{}) return {{std::uint64_t{1} << 63, 0}, entry.exponent + r + shift + 1};
    }
  }
  return {significand, entry.exponent + r + shift};
}

// floor(log10(2^x)) for the binary exponents of extended values (checked over all of them
// by rtl/make_powers_of_ten.py).
int FloorLog10OfPowerOfTwo(int x) {
  return static_cast<int>((static_cast<std::int64_t>(x) * 1292913986) >> 32);
}

}  // namespace

Decimal NextUp(Decimal decimal) {
  for (auto it = decimal.digits.rbegin(); it != decimal.digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return decimal;
    }
    *it = '0';
  }
  decimal.digits.insert(decimal.digits.begin(), '1');
  decimal.digits.pop_back();
  ++decimal.exponent;
  return decimal;
}

std::optional<Decimal> FastShortestDecimal(extended value) {
  std::uint64_t m = 0;
  int e = 0;
  Decompose(value, m, e);
  if (m == 0) return std::nullopt;

  // v' = value × 10^-k in [10^17, 10^18.31): below 2^64, with 64 bits of fraction.
  const int k = FloorLog10OfPowerOfTwo(static_cast<int>(std::bit_width(m)) - 1 + e) - 17;
  const PowerOfTen power = PowerOfTenFor(k);
  // v' × 2^64 = m × 10^-k × 2^(e + 64) = m × C × 2^-shift.
  const int shift = -(e + power.exponent + 64);
  if (shift < 2 || shift > 189) return std::nullopt;  // never, for values of the format
  UInt128 scaled;
  if (!ShiftRightTo128(Multiply128By64(power.significand, m), shift, scaled)) return std::nullopt;
  // The distances to the midpoints with the neighbours, v' × 2^64 × 2^-65 (2^-66 below a
  // power of two, whose lower neighbour is nearer), on the same scale.
  const UInt192 c{{power.significand.low, power.significand.high, 0}};
  UInt128 upper_gap;
  ShiftRightTo128(c, shift + 1, upper_gap);
  const bool lower_gap_halved = m == std::uint64_t{1} << 63 && e > kSmallestExponent;
  UInt128 lower_gap;
  ShiftRightTo128(c, shift + (lower_gap_halved ? 2 : 1), lower_gap);
  // Each of the three is within 2 units of its exact value (the power's 2 units of its
  // last place times m × 2^-shift, which is below 1/3, and 1 for the truncation); each
  // fraction digit multiplies the errors by ten. Whether a midpoint itself reads back
  // (it does when m is even) never matters: a midpoint within the errors gives no answer.

  const std::uint64_t whole = scaled.high;
  std::uint64_t fraction = scaled.low;
  int count_of_whole = 1;
  while (count_of_whole < 20 && whole >= kPowersOfTenUpTo19[static_cast<std::size_t>(count_of_whole)]) ++count_of_whole;

  Decimal below{std::string(), count_of_whole - 1 + k};
  std::uint64_t remainder = whole;
  std::uint64_t error = 2;
  for (int count = 1; count <= kMaxDigits; ++count) {
    // rest: v' minus the decimal of count digits below it, and one unit of that digit,
    // in units of 2^-64 of the last whole digit (2^-64 × 10^-f after f fraction digits).
    UInt128 rest;
    UInt128 unit;
    int digit = 0;
    if (count <= count_of_whole) {
      const std::uint64_t place = kPowersOfTenUpTo19[static_cast<std::size_t>(count_of_whole - count)];
      digit = static_cast<int>(remainder / place);
      remainder %= place;
      rest = {remainder, fraction};
      unit = {place, 0};
    } else {
      const UInt128 tenfold = Multiply64(fraction, 10);
      digit = static_cast<int>(tenfold.high);
      fraction = tenfold.low;
      rest = {0, fraction};
      unit = {1, 0};
      upper_gap = MultiplySmall(upper_gap, 10);
      lower_gap = MultiplySmall(lower_gap, 10);
      error *= 10;
    }
    below.digits.push_back(static_cast<char>('0' + digit));

    // Both sides of a comparison may err by error: nearer than that, nothing is proven.
    const UInt128 tolerance{0, 2 * error + 1};
    // v' within the errors of a decimal of count digits: that one is the nearest, and it
    // lies among those that read back, whose gaps are some 10^16 times wider.
    if (rest <= tolerance) return below;
    const UInt128 to_above = unit - rest;
    if (to_above <= tolerance) return NextUp(below);

    const auto decides = [&](UInt128 a, UInt128 b) { return a > b ? a - b > tolerance : b - a > tolerance; };
    if (!decides(rest, lower_gap) || !decides(to_above, upper_gap)) return std::nullopt;
    const bool below_reads_back = rest < lower_gap;
    const bool above_reads_back = to_above < upper_gap;
    if (below_reads_back && above_reads_back) {
      const UInt128 half{unit.high >> 1, (unit.low >> 1) | (unit.high << 63)};
      if (!decides(rest, half)) return std::nullopt;
      return rest < half ? below : NextUp(below);
    }
    if (below_reads_back) return below;
    if (above_reads_back) return NextUp(below);
  }
  return std::nullopt;
}

}  // namespace rtl
