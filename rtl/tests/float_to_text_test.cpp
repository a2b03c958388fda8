#include "rtl/float_to_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "rtl/extended_parts.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"
#include "test_support/same_bits.h"

namespace {

using rtl::extended;

#if defined(TEST_SUPPORT_X87_LONG_DOUBLE)

// The C library's own exact conversions on the unit's long double: value to decimal with
// count significant digits in the given rounding direction, and back to nearest.
std::string GlibcDigits(extended value, int count, int rounding) {
  std::fesetround(rounding);
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", count - 1, ToLongDouble(value));
  std::fesetround(FE_TONEAREST);
  return text;
}

bool GlibcReadsBack(const std::string& text, extended value) {
  return SameBits(FromLongDouble(std::strtold(text.c_str(), nullptr)), value);
}

// The fewest significant digits with which some decimal reads back to value, by the C
// library: a decimal of that many digits that reads back lies next to the value, below
// or above it.
int FewestDigitsByGlibc(extended value) {
  for (int count = 1; count <= 25; ++count) {
    for (const int rounding : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD}) {
      if (GlibcReadsBack(GlibcDigits(value, count, rounding), value)) return count;
    }
  }
  return -1;
}

// Significant digits in a text of either form: "-0.00120" has 2, "1200" has 2, "1.5e-7" has 2.
int SignificantDigits(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c == 'e') break;
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 1;
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

#endif

struct TextCase {
  const char* name;
  extended value;
  const char* expected;
};

class FloatToShortestText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FloatToShortestText, WritesTheShortestTextInItsForm) {
  const TextCase& c = GetParam();
  EXPECT_EQ(rtl::FloatToShortestText(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToShortestText,
    ::testing::Values(
        // 5/16 and 10/32 are exact binary fractions.
        TextCase{"FiveSixteenths", 0.3125_x, "0.3125"}, TextCase{"Half", 0.5_x, "0.5"},
        // Not exact in binary, and still one digit.
        TextCase{"Tenth", 0.1_x, "0.1"}, TextCase{"ThreeTenths", 0.3_x, "0.3"},
        TextCase{"One", 1.0_x, "1"}, TextCase{"Negative", -2.5_x, "-2.5"},
        TextCase{"IntegerWithZeros", 1200.0_x, "1200"},
        TextCase{"LargestPlain", 999999999999999.0_x, "999999999999999"},
        TextCase{"PowerOfTenFifteenHasAnExponent", 1e15_x, "1e15"},
        TextCase{"SmallestPlain", 1e-5_x, "0.00001"}, TextCase{"BelowItAnExponent", 1.5e-6_x, "1.5e-6"},
        TextCase{"Zero", 0.0_x, "0"}, TextCase{"NegativeZero", -0.0_x, "-0"},
        TextCase{"Infinity", std::numeric_limits<extended>::infinity(), "INF"},
        TextCase{"NegativeInfinity", -std::numeric_limits<extended>::infinity(), "-INF"},
        TextCase{"NaN", std::numeric_limits<extended>::quiet_NaN(), "NAN"},
        // The smallest subnormal, 2^-16445 = 3.645...e-4951: every decimal between half of
        // it and one and a half of it reads back to it, and 4e-4951 is the nearest of one digit.
        TextCase{"SmallestSubnormal", std::numeric_limits<extended>::denorm_min(), "4e-4951"}),
    test_support::RowName);

struct DoubleTextCase {
  const char* name;
  double value;
  const char* expected;
};

class DoubleToShortestText : public ::testing::TestWithParam<DoubleTextCase> {};

TEST_P(DoubleToShortestText, WritesTheShortestBinary64TextInTheSameForm) {
  const DoubleTextCase& c = GetParam();
  EXPECT_EQ(rtl::DoubleToShortestText(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleToShortestText,
    ::testing::Values(
        DoubleTextCase{"FiveSixteenths", 0.3125, "0.3125"}, DoubleTextCase{"Tenth", 0.1, "0.1"},
        // 1/3 as a binary64 needs sixteen digits, not the extended's twenty.
        DoubleTextCase{"Third", 1.0 / 3.0, "0.3333333333333333"},
        DoubleTextCase{"Negative", -2.5, "-2.5"}, DoubleTextCase{"IntegerWithZeros", 1200.0, "1200"},
        DoubleTextCase{"LargestPlain", 999999999999999.0, "999999999999999"},
        DoubleTextCase{"PowerOfTenFifteenHasAnExponent", 1e15, "1e15"},
        DoubleTextCase{"SmallestPlain", 1e-5, "0.00001"}, DoubleTextCase{"BelowItAnExponent", 1.5e-6, "1.5e-6"},
        DoubleTextCase{"SeveralDigitsWithAnExponent", 1.2345e-300, "1.2345e-300"},
        DoubleTextCase{"Largest", std::numeric_limits<double>::max(), "1.7976931348623157e308"},
        DoubleTextCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
        DoubleTextCase{"Zero", 0.0, "0"}, DoubleTextCase{"NegativeZero", -0.0, "-0"},
        DoubleTextCase{"Infinity", std::numeric_limits<double>::infinity(), "INF"},
        DoubleTextCase{"NaN", std::numeric_limits<double>::quiet_NaN(), "NAN"}),
    test_support::RowName);

#if defined(TEST_SUPPORT_X87_LONG_DOUBLE)

TEST(FloatToShortestTextReadBack, NeedsTwentyOrMoreDigitsForAThird) {
  const extended third = 1.0_x / 3.0_x;
  const std::string text = rtl::FloatToShortestText(third);
  EXPECT_TRUE(SameBits(rtl::StrToFloat(text, rtl::FormatSettings{"."}), third)) << text;
  EXPECT_EQ(SignificantDigits(text), FewestDigitsByGlibc(third)) << text;
  EXPECT_GE(SignificantDigits(text), 19) << text;
  EXPECT_EQ(text.substr(0, 12), "0.3333333333");
}

TEST(FloatToShortestTextReadBack, LargestFiniteReadsBack) {
  const extended largest = std::numeric_limits<extended>::max();
  const std::string text = rtl::FloatToShortestText(largest);
  EXPECT_TRUE(SameBits(rtl::StrToFloat(text, rtl::FormatSettings{"."}), largest)) << text;
  EXPECT_EQ(SignificantDigits(text), FewestDigitsByGlibc(largest)) << text;
}

// Random values over the whole range, subnormals included: each text reads back bit for
// bit, through the program's own conversion and the C library's, and no decimal of one
// digit less does.
TEST(FloatToShortestTextReadBack, RandomValuesReadBackWithTheFewestDigits) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> exponent_of_two(-16445, 16383);
  std::uniform_int_distribution<int> digits_kept(1, 64);
  for (int i = 0; i < 3000; ++i) {
    // A significand of up to 64 bits: short ones give short decimals more often.
    const int kept = digits_kept(random);
    std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    significand &= ~std::uint64_t{0} << (64 - kept);
    // Small exponents, where probabilities live, half of the time.
    const int exponent = (i % 2 == 0) ? exponent_of_two(random) : static_cast<int>(random() % 80) - 70;
    // In [1, 2) first, exactly: the power of the second step stays within the scaling's range.
    extended value = rtl::ScaleByPowerOfTwo(rtl::ScaleByPowerOfTwo(static_cast<extended>(significand), -63), exponent);
    if (i % 7 == 0) value = -value;
    if (value == 0 || rtl::IsInf(value)) continue;

    const std::string text = rtl::FloatToShortestText(value);
    SCOPED_TRACE(text);
    ASSERT_TRUE(SameBits(rtl::StrToFloat(text, rtl::FormatSettings{"."}), value));
    ASSERT_TRUE(GlibcReadsBack(text, value));
    ASSERT_EQ(SignificantDigits(text), FewestDigitsByGlibc(value));
  }
}

#endif

}  // namespace
