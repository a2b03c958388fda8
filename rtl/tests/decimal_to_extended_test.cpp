// Decimal texts to extended: the nearest value, ties to even, gradual underflow, overflow.
// Portable rows check values built independently (exact scaling, numeric_limits, the
// compiler's own conversion of literals); on glibc, where long double is the x87 format,
// every result is also compared bit for bit with strtold_l, over hard cases and over many
// pseudo-random texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "rtl/errors.h"
#include "rtl/extended.h"
#include "rtl/extended_parts.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

#if defined(__GLIBC__) && defined(TEST_SUPPORT_X87_LONG_DOUBLE)
#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>
#endif

namespace {

using rtl::extended;
using Limits = std::numeric_limits<extended>;

const rtl::FormatSettings kPointFormat{"."};

// Equal values and equal signs: the only way two non-NaN extended values can differ in their bits.
::testing::AssertionResult SameExtended(extended actual, extended expected) {
  if (actual == expected && rtl::SignBit(actual) == rtl::SignBit(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << std::hexfloat << actual << ", expected " << expected;
}

extended TwoTo(int power) { return rtl::ScaleByPowerOfTwo(1, power); }

// significand × 2^power, exact for a significand of at most 64 bits.
extended Scaled(std::uint64_t significand, int power) {
  return rtl::ScaleByPowerOfTwo(static_cast<extended>(significand), power);
}

std::string Repeated(char c, std::size_t count) { return std::string(count, c); }

struct ExactCase {
  const char* name;
  std::string text;
  extended expected;
};
void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

// The value above 1 by half the unit in the last place, 1 + 2^-64, written out in full.
const std::string kTieAboveOne = "1.0000000000000000000542101086242752217003726400434970855712890625";

const ExactCase kExactCases[] = {
    {"TwoTo64PlusOneTiesDownToEven", "18446744073709551617", TwoTo(64)},
    {"TwoTo64PlusThreeTiesUpToEven", "18446744073709551619", Scaled((std::uint64_t{1} << 62) + 1, 2)},
    {"JustAboveTheTieAboveTwoTo64", "18446744073709551617.000000000000000000000000001",
     Scaled((std::uint64_t{1} << 63) + 1, 1)},
    {"JustBelowTheTieAboveTwoTo64", "18446744073709551616.999999999999999999999999999", TwoTo(64)},
    {"TieAboveOneGoesToOne", kTieAboveOne, 1.0_x},
    {"JustAboveTheTieAboveOne", kTieAboveOne + "000000000000001", Scaled((std::uint64_t{1} << 63) + 1, -63)},
    {"JustBelowTheTieAboveOne", kTieAboveOne.substr(0, kTieAboveOne.size() - 1) + "4999999", 1.0_x},
    {"LargestFinite", "1.18973149535723176502e4932", Limits::max()},
    {"JustBelowTheTieAboveTheLargest", "1.189731495357231765053511589829e4932", Limits::max()},
    {"SmallestNormal", "3.3621031431120935063e-4932", Limits::min()},
    {"SmallestSubnormal", "3.6451995318824746025e-4951", Limits::denorm_min()},
    {"JustAboveHalfTheSmallestSubnormal", "1.82259976594123730126420296681e-4951", Limits::denorm_min()},
    {"JustBelowHalfTheSmallestSubnormal", "1.82259976594123730126420296680e-4951", 0.0_x},
    {"TenToTheMinus4951IsZero", "1e-4951", 0.0_x},
    {"FourPointNineTimesTenToTheMinus4951", "4.9e-4951", Limits::denorm_min()},
    {"TenToTheMinus4950IsThreeSubnormalSteps", "1e-4950", Scaled(3, -16445)},
    {"JustBelowOneAndAHalfSubnormalSteps", "5.46779929782371190379260890042e-4951", Limits::denorm_min()},
    {"JustAboveOneAndAHalfSubnormalSteps", "5.46779929782371190379260890043e-4951", Scaled(2, -16445)},
    {"ThirtyThousandDigits", "0." + Repeated('3', 30000), 1.0_x / 3},
    {"ThousandsOfLeadingZeros", "0." + Repeated('0', 5000) + "15e5001", 1.5_x},
    {"ThousandsOfLeadingZerosInTheWhole", Repeated('0', 5000) + "7.25", 7.25_x},
    {"ThousandsOfTrailingZeros", "25" + Repeated('0', 6000) + "e-6002", 0.25_x},
    {"AllDigitsOfTheLargestOrder", "1" + Repeated('0', 4932), 0xd.72cb2a95c7ef6cdp+16380_x},
    {"ExponentWithManyDigits", "1e000000000000000000001", 10.0_x},
    {"VanishingExponentWithManyDigits", "1e-99999999999999999999", 0.0_x},
    {"ZeroWithAHugeExponent", "0e99999999999999999999", 0.0_x},
    {"HugeExponentOfManyZeros", "0." + Repeated('0', 20000) + "1e20001", 1.0_x},
    {"NegativeZero", "-0", -0.0_x},
    {"NegativeUnderflowKeepsTheSign", "-1e-5000", -0.0_x},
    {"NegativeSubnormal", "-3.6451995318824746025e-4951", -Limits::denorm_min()},
};

class ExactDecimal : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactDecimal, GivesTheNearestExtendedTiesToEven) {
  EXPECT_TRUE(SameExtended(rtl::StrToFloat(GetParam().text, kPointFormat), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactDecimal, ::testing::ValuesIn(kExactCases), test_support::RowName);

#if defined(__GLIBC__) && defined(TEST_SUPPORT_X87_LONG_DOUBLE)

// glibc's strtold rounds correctly; the C locale makes its separator ".".
extended ReferenceValue(const std::string& text) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return FromLongDouble(strtold_l(text.c_str(), nullptr, c_locale));
}

// Empty when the conversion and strtold_l agree to the bit (or both overflow).
std::string Disagreement(const std::string& text) {
  const extended expected = ReferenceValue(text);
  try {
    const ::testing::AssertionResult same = SameExtended(rtl::StrToFloat(text, kPointFormat), expected);
    return same ? std::string() : same.message();
  } catch (const rtl::EConvertError& e) {
    if (rtl::IsInf(expected)) return {};
    return std::string("raised \"") + e.Message() + "\"";
  }
}

std::string Shortened(const std::string& text) {
  return text.size() <= 200 ? text : text.substr(0, 100) + "..." + text.substr(text.size() - 100);
}

TEST(AgreesWithStrtold, OnTheExactCases) {
  for (const ExactCase& c : kExactCases) EXPECT_EQ(Disagreement(c.text), "") << c.name;
}

// The decimal text of a value with the given number of fraction digits; glibc prints exactly.
std::string Fixed(extended value, int fraction_digits) {
  // Room for 4933 whole digits, the point and the 16446 fraction digits of the finest steps.
  std::vector<char> buffer(32768);
  const int size = std::snprintf(buffer.data(), buffer.size(), "%.*Lf", fraction_digits, ToLongDouble(value));
  if (size < 0 || static_cast<std::size_t>(size) >= buffer.size()) return "no room";
  return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// Half of a non-negative fixed-point decimal whose last digit is even.
std::string Half(const std::string& fixed) {
  std::string half = fixed;
  int remainder = 0;
  for (char& c : half) {
    if (c == '.') continue;
    const int value = remainder * 10 + (c - '0');
    c = static_cast<char>('0' + value / 2);
    remainder = value % 2;
  }
  return half;
}

// Sum of two non-negative fixed-point decimals with the same number of fraction digits.
std::string Sum(std::string a, std::string b) {
  const std::size_t a_point = a.find('.') == std::string::npos ? a.size() : a.find('.');
  const std::size_t b_point = b.find('.') == std::string::npos ? b.size() : b.find('.');
  if (a_point < b_point) a.insert(0, b_point - a_point, '0');
  if (b_point < a_point) b.insert(0, a_point - b_point, '0');
  int carry = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] == '.') continue;
    const int value = (a[i] - '0') + (b[i] - '0') + carry;
    a[i] = static_cast<char>('0' + value % 10);
    carry = value / 10;
  }
  return carry ? "1" + a : a;
}

// The same decimal less one unit of its last digit.
std::string LessOneInTheLastDigit(std::string fixed) {
  for (std::size_t i = fixed.size(); i-- > 0;) {
    if (fixed[i] == '.') continue;
    if (fixed[i] != '0') {
      --fixed[i];
      break;
    }
    fixed[i] = '9';
  }
  return fixed;
}

std::string WithFraction(const std::string& fixed) {
  return fixed.find('.') == std::string::npos ? fixed + "." : fixed;
}

enum Side { kBelow, kAt, kAbove };

// The decimal text of the midpoint between x (finite, not negative) and the next extended
// value up, or a hair below or above it.
std::string NearMidpointAbove(extended x, Side side) {
  // The step up from x; at the largest finite value, the step its neighbours have.
  const extended step = x == Limits::max() ? x - NextAfter(x, 0.0_x) : NextAfter(x, Limits::infinity()) - x;
  const int fraction_digits = std::max(0, 1 - rtl::BinaryExponent(step));
  const std::string midpoint = Sum(Fixed(x, fraction_digits), Half(Fixed(step, fraction_digits)));
  switch (side) {
    case kBelow: return WithFraction(LessOneInTheLastDigit(midpoint)) + "99999";
    case kAt: return midpoint;
    case kAbove: return WithFraction(midpoint) + "00001";
  }
  return midpoint;
}

struct MidpointCase {
  const char* name;
  extended x;
  Side side;
};
void PrintTo(const MidpointCase& c, std::ostream* os) { *os << c.name; }

class MidpointAgreesWithStrtold : public ::testing::TestWithParam<MidpointCase> {};

TEST_P(MidpointAgreesWithStrtold, BitForBit) {
  const std::string text = NearMidpointAbove(GetParam().x, GetParam().side);
  EXPECT_EQ(Disagreement(text), "") << Shortened(text);
  EXPECT_EQ(Disagreement("-" + text), "") << "-" << Shortened(text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MidpointAgreesWithStrtold,
    ::testing::Values(MidpointCase{"BelowHalfTheSmallestSubnormal", 0.0_x, kBelow},
                      MidpointCase{"HalfTheSmallestSubnormal", 0.0_x, kAt},
                      MidpointCase{"AboveHalfTheSmallestSubnormal", 0.0_x, kAbove},
                      MidpointCase{"OneAndAHalfSubnormalSteps", Limits::denorm_min(), kAt},
                      MidpointCase{"TwoAndAHalfSubnormalSteps", Scaled(2, -16445), kAt},
                      MidpointCase{"BelowTheTieUnderTheSmallestNormal", Limits::min() - Limits::denorm_min(), kBelow},
                      MidpointCase{"TieUnderTheSmallestNormal", Limits::min() - Limits::denorm_min(), kAt},
                      MidpointCase{"TieAboveTheSmallestNormal", Limits::min(), kAt},
                      MidpointCase{"BelowTheTieAboveTheLargest", Limits::max(), kBelow},
                      MidpointCase{"TieAboveTheLargestOverflows", Limits::max(), kAt},
                      MidpointCase{"AboveTheTieAboveTheLargest", Limits::max(), kAbove},
                      MidpointCase{"TieUnderTheLargestOddStep", NextAfter(Limits::max(), 0.0_x), kAt},
                      MidpointCase{"TieAboveTwoTo64", TwoTo(64), kAt},
                      MidpointCase{"TieAboveTwoTo64PlusTwo", Scaled((std::uint64_t{1} << 63) + 1, 1), kAt},
                      MidpointCase{"TieAboveOne", 1.0_x, kAt},
                      MidpointCase{"TieAboveTheLargestBelowOne", NextAfter(1.0_x, 0.0_x), kAt},
                      MidpointCase{"TieAboveAThird", 1.0_x / 3, kAt},
                      MidpointCase{"BelowTheTieAboveAThird", 1.0_x / 3, kBelow},
                      MidpointCase{"AboveTheTieAboveAThird", 1.0_x / 3, kAbove},
                      MidpointCase{"TieAboveTenToThe4000", 0xd.1ba8323fe558c61p+13284_x, kAt},
                      MidpointCase{"TieAboveTenToTheMinus4000", 0x9.c3d73864f3805cp-13291_x, kAt},
                      MidpointCase{"TieAboveTheLargestOddInteger", Scaled(~std::uint64_t{0}, 0), kAt}),
    test_support::RowName);

// Deterministic pseudo-random numbers (the engine's sequence is fixed by the standard).
class TextSource {
 public:
  std::uint64_t Below(std::uint64_t bound) { return engine_() % bound; }
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low + 1)));
  }
  bool OneIn(std::uint64_t n) { return Below(n) == 0; }
  std::uint64_t Bits() { return engine_(); }
  std::string Digits(std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
    return digits;
  }

 private:
  std::mt19937_64 engine_{20240611};
};

// digits × 10^exponent spelt with the point after `point_at` digits (0 to digits.size()),
// in any of the forms the conversion accepts.
std::string Spelt(TextSource& source, const std::string& digits, std::int64_t exponent) {
  const std::size_t point_at = static_cast<std::size_t>(source.Below(digits.size() + 1));
  std::string text = source.OneIn(2) ? "-" : (source.OneIn(4) ? "+" : "");
  if (source.OneIn(8)) text += std::string(static_cast<std::size_t>(source.Below(40)), '0');
  text += digits.substr(0, point_at);
  if (point_at < digits.size() || source.OneIn(4)) text += "." + digits.substr(point_at);
  if (source.OneIn(8)) text += std::string(static_cast<std::size_t>(source.Below(40)), '0');
  exponent += static_cast<std::int64_t>(digits.size() - point_at);
  if (exponent != 0 || source.OneIn(2)) {
    text += source.OneIn(2) ? "e" : "E";
    if (exponent >= 0 && source.OneIn(2)) text += "+";
    text += std::to_string(exponent);
  }
  return text;
}

// Most digits short, some as long as a long double needs, a few very long; exponents
// anywhere in the range, crowded near both ends and around 1.
std::string RandomDecimal(TextSource& source) {
  std::size_t count;
  switch (source.Below(8)) {
    case 0: count = static_cast<std::size_t>(source.Between(20, 40)); break;
    case 1: count = static_cast<std::size_t>(source.Between(41, source.OneIn(50) ? 3000 : 200)); break;
    default: count = static_cast<std::size_t>(source.Between(1, 19)); break;
  }
  std::string digits = source.Digits(count);
  if (digits[0] == '0' && !source.OneIn(10)) digits[0] = static_cast<char>('1' + source.Below(9));
  const std::int64_t order = static_cast<std::int64_t>(count);  // value ≈ 10^(order + exponent)
  std::int64_t exponent;
  switch (source.Below(6)) {
    case 0: exponent = source.Between(4925, 4935) - order; break;
    case 1: exponent = source.Between(-4955, -4925) - order; break;
    case 2: exponent = source.Between(-30, 30) - order; break;
    default: exponent = source.Between(-4960, 4940) - order; break;
  }
  return Spelt(source, digits, exponent);
}

TEST(AgreesWithStrtold, OnPseudoRandomDecimals) {
  TextSource source;
  int failures = 0;
  for (int i = 0; i < 300000 && failures < 10; ++i) {
    const std::string text = RandomDecimal(source);
    const std::string disagreement = Disagreement(text);
    if (!disagreement.empty()) {
      ADD_FAILURE() << Shortened(text) << ": " << disagreement;
      ++failures;
    }
  }
}

// A random finite extended value, not negative, anywhere in the range, subnormals included.
extended RandomExtended(TextSource& source) {
  std::uint64_t significand = source.Bits() | (std::uint64_t{1} << 63);
  const int power = static_cast<int>(source.OneIn(8) ? source.Between(-16445, -16383) : source.Between(-16445, 16383));
  if (power < -16382) significand >>= -16382 - power;  // a subnormal keeps only the bits it has room for
  return rtl::ScaleByPowerOfTwo(static_cast<extended>(significand), std::max(power - 63, -16445));
}

TEST(AgreesWithStrtold, NearPseudoRandomMidpoints) {
  TextSource source;
  int failures = 0;
  for (int i = 0; i < 2000 && failures < 10; ++i) {
    const std::string fixed = NearMidpointAbove(RandomExtended(source), static_cast<Side>(source.Below(3)));
    // Respelt with the point elsewhere: digits × 10^exponent.
    std::string digits = fixed;
    std::int64_t exponent = 0;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
      exponent = -static_cast<std::int64_t>(digits.size() - point - 1);
      digits.erase(point, 1);
    }
    const std::string text = source.OneIn(2) ? fixed : Spelt(source, digits, exponent);
    const std::string disagreement = Disagreement(text);
    if (!disagreement.empty()) {
      ADD_FAILURE() << Shortened(text) << ": " << disagreement;
      ++failures;
    }
  }
}

#endif  // defined(__GLIBC__) && defined(TEST_SUPPORT_X87_LONG_DOUBLE)

}  // namespace
