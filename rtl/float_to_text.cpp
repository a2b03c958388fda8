#include "rtl/float_to_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "rtl/big_natural.h"
#include "rtl/errors.h"
#include "rtl/extended_parts.h"
#include "rtl/shortest_decimal.h"
#include "rtl/text_to_number.h"

namespace rtl {
namespace {

// Twenty-one significant digits tell any two extended values apart (64 bits of
// significand need ceil(1 + 64 log10 2) of them); one more decides the rounding.
constexpr std::size_t kMaxDigits = 21;
constexpr std::size_t kExpandedDigits = kMaxDigits + 1;

// The first decimal digits of a positive value, exactly: value = 0.d1 d2 d3 ... × 10^(exponent + 1),
// that is d1.d2 d3 ... × 10^exponent with d1 not zero.
struct DigitExpansion {
  std::array<int, kExpandedDigits> digits{};
  int exponent = 0;
  // Whether a non-zero digit follows the ones held.
  bool more = false;
};

void MultiplyByPowerOfTen(BigNatural& number, int power) {
  number = number * BigNatural::PowerOfFive(static_cast<std::size_t>(power));
  number.ShiftLeft(static_cast<std::size_t>(power));
}

DigitExpansion Expand(extended magnitude) {
  std::uint64_t significand = 0;
  int binary_exponent = 0;
  Decompose(magnitude, significand, binary_exponent);

  // magnitude = numerator / denominator exactly.
  BigNatural numerator(significand);
  BigNatural denominator(1);
  if (binary_exponent > 0) numerator.ShiftLeft(static_cast<std::size_t>(binary_exponent));
  if (binary_exponent < 0) denominator.ShiftLeft(static_cast<std::size_t>(-binary_exponent));

  // Scale by 10^-exponent into [1, 10): first by an estimate from the binary
  // exponent, which can be one off either way, then exactly.
  DigitExpansion expansion;
  const int floor_log2 = static_cast<int>(std::bit_width(significand)) - 1 + binary_exponent;
  expansion.exponent = static_cast<int>(std::floor(floor_log2 * 0.30102999566398119521));
  if (expansion.exponent > 0) MultiplyByPowerOfTen(denominator, expansion.exponent);
  if (expansion.exponent < 0) MultiplyByPowerOfTen(numerator, -expansion.exponent);
  BigNatural ten_denominators = denominator;
  ten_denominators.MultiplyAdd(10, 0);
  while (numerator >= ten_denominators) {
    denominator = ten_denominators;
    ten_denominators.MultiplyAdd(10, 0);
    ++expansion.exponent;
  }
  while (numerator < denominator) {
    numerator.MultiplyAdd(10, 0);
    --expansion.exponent;
  }

  // Long division one decimal digit at a time, which needs the divisor's top bit set;
  // shifting both sides alike keeps every quotient.
  const std::size_t shift = (32 - denominator.BitLength() % 32) % 32;
  numerator.ShiftLeft(shift);
  denominator.ShiftLeft(shift);
  for (int& digit : expansion.digits) {
    digit = static_cast<int>(numerator.DivideToWord(denominator));
    numerator.MultiplyAdd(10, 0);
  }
  expansion.more = !numerator.IsZero();
  return expansion;
}

// The digits cut after count of them (toward zero).
Decimal Truncated(const DigitExpansion& expansion, std::size_t count) {
  Decimal decimal{std::string(), expansion.exponent};
  for (std::size_t i = 0; i < count; ++i) decimal.digits.push_back(static_cast<char>('0' + expansion.digits[i]));
  return decimal;
}

// Trailing zeros add nothing: 1.50 is 1.5.
std::string_view Significant(const std::string& digits) {
  std::string_view view(digits);
  while (view.size() > 1 && view.back() == '0') view.remove_suffix(1);
  return view;
}

std::string Format(bool negative, const Decimal& decimal) {
  const std::string_view digits = Significant(decimal.digits);
  std::string text = negative ? "-" : "";
  const int exponent = decimal.exponent;
  constexpr int kSmallestPlain = -5;  // 1e-5
  constexpr int kLargestPlain = 14;   // below 1e15
  if (exponent >= kSmallestPlain && exponent <= kLargestPlain) {
    if (exponent < 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
      return text;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      text += digits;
      text.append(whole - digits.size(), '0');
      return text;
    }
    text += digits.substr(0, whole);
    text += '.';
    text += digits.substr(whole);
    return text;
  }
  text += digits.front();
  if (digits.size() > 1) {
    text += '.';
    text += digits.substr(1);
  }
  text += 'e';
  text += std::to_string(exponent);
  return text;
}

bool ReadsBack(const std::string& text, extended value) {
  try {
    return SameBits(StrToFloat(text, FormatSettings{"."}), value);
  } catch (const EConvertError&) {
    // Rounded up beyond the largest extended.
    return false;
  }
}

std::string SpecialText(bool negative, bool nan) {
  if (nan) return "NAN";
  return negative ? "-INF" : "INF";
}

// The two decimals of count digits on either side of the value, the nearer first (of two
// as near, the even one); any decimal of that many digits that reads back lies between
// them, so one of them does too. Where the value itself has no more digits, both are it.
struct Neighbours {
  Decimal nearer;
  Decimal farther;
  bool exact = false;
};

Neighbours NeighboursAt(const DigitExpansion& expansion, std::size_t count) {
  const Decimal below = Truncated(expansion, count);
  bool exact = !expansion.more;
  for (std::size_t i = count; i < kExpandedDigits; ++i) exact = exact && expansion.digits[i] == 0;
  if (exact) return {below, below, true};
  const Decimal above = NextUp(below);

  const int next = expansion.digits[count];
  bool rest_beyond_half = expansion.more;
  for (std::size_t i = count + 1; i < kExpandedDigits; ++i)
    rest_beyond_half = rest_beyond_half || expansion.digits[i] != 0;
  const bool last_even = (expansion.digits[count - 1] % 2) == 0;
  const bool above_nearer = next > 5 || (next == 5 && (rest_beyond_half || !last_even));
  return above_nearer ? Neighbours{above, below} : Neighbours{below, above};
}

// The decimal of count digits next to the value that reads_back takes for it, the nearer
// one where both do; nothing where neither does. Written with the sign.
template <typename ReadsBack>
std::optional<std::string> ReadingBackAt(const DigitExpansion& expansion, std::size_t count, bool negative,
                                         const ReadsBack& reads_back) {
  const Neighbours neighbours = NeighboursAt(expansion, count);
  std::string nearer = Format(negative, neighbours.nearer);
  if (neighbours.exact || reads_back(nearer)) return nearer;
  std::string farther = Format(negative, neighbours.farther);
  if (reads_back(farther)) return farther;
  return std::nullopt;
}

// The decimal of the fewest digits around a positive magnitude that reads_back takes for
// the value, of two such the nearer, written with the sign. The decimals that read back
// are those between two bounds around the value, so where one of count digits does, one
// of count + 1 digits does too (the same decimal with a zero more, or one nearer the
// value): the fewest digits are found by bisection, with five or so read-backs instead of
// one or two for every count.
template <typename ReadsBack>
std::string ShortestReadingBack(extended magnitude, bool negative, const ReadsBack& reads_back) {
  const DigitExpansion expansion = Expand(magnitude);
  // Nothing of fewer than `fewest` digits reads back; `found` is the answer at `most` digits.
  std::size_t fewest = 1;
  std::size_t most = kMaxDigits + 1;
  std::optional<std::string> found;
  while (fewest < most) {
    const std::size_t count = fewest + (most - fewest) / 2;
    if (std::optional<std::string> text = ReadingBackAt(expansion, count, negative, reads_back)) {
      most = count;
      found = std::move(text);
    } else {
      fewest = count + 1;
    }
  }
  if (found) return *found;
  // Twenty-one digits always read back; should none, the nearer of them.
  return Format(negative, NeighboursAt(expansion, kMaxDigits).nearer);
}

}  // namespace

std::string DoubleToShortestText(double value) {
  if (!std::isfinite(value)) return SpecialText(std::signbit(value), std::isnan(value));
  const bool negative = std::signbit(value);
  if (value == 0) return negative ? "-0" : "0";
#if defined(__cpp_lib_to_chars)
  // The shortest digits that read back, of two the nearer: "3.125e-01".
  char buffer[32];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  Decimal decimal;
  for (const char c : text.substr(0, e))
    if (c != '.') decimal.digits.push_back(c);
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), decimal.exponent);
  return Format(negative, decimal);
#else
  // A standard library without to_chars for floating point (the WebAssembly build's): the
  // same digits from the exact expansion (a double is exactly an extended), each candidate
  // read back as a double.
  return ShortestReadingBack(static_cast<extended>(std::fabs(value)), negative,
                             [value](const std::string& text) { return std::strtod(text.c_str(), nullptr) == value; });
#endif
}

std::string FloatToShortestTextByReadBack(extended value) {
  if (!IsFinite(value)) return SpecialText(value < 0, IsNan(value));
  const bool negative = SignBit(value);
  if (value == 0) return negative ? "-0" : "0";
  return ShortestReadingBack(Abs(value), negative, [value](const std::string& text) { return ReadsBack(text, value); });
}

std::string FloatToShortestText(extended value) {
  if (IsFinite(value) && value != 0) {
    if (const std::optional<Decimal> decimal = FastShortestDecimal(Abs(value))) {
      return Format(SignBit(value), *decimal);
    }
  }
  return FloatToShortestTextByReadBack(value);
}

}  // namespace rtl
