#include "rtl/text_to_number.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "rtl/errors.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

const rtl::FormatSettings kPoint{"."};
const rtl::FormatSettings kComma{","};

struct FloatCase {
  const char* name;
  const char* text;
  const rtl::FormatSettings* settings;
  rtl::extended expected;
};

class AcceptedFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(AcceptedFloat, GivesTheNearestExtended) {
  const FloatCase& c = GetParam();
  EXPECT_EQ(rtl::StrToFloat(c.text, *c.settings), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedFloat,
    ::testing::Values(FloatCase{"Plain", "0.5", &kPoint, 0.5_x},
                      FloatCase{"BlanksAround", " 0.25 ", &kPoint, 0.25_x},
                      FloatCase{"CommaSeparator", "0,25", &kComma, 0.25_x},
                      FloatCase{"Integer", "3", &kPoint, 3.0_x},
                      FloatCase{"Signs", "-2.5", &kPoint, -2.5_x},
                      FloatCase{"PlusSign", "+2.5", &kPoint, 2.5_x},
                      FloatCase{"TrailingSeparator", "5.", &kPoint, 5.0_x},
                      FloatCase{"LeadingSeparator", ".5", &kPoint, 0.5_x},
                      FloatCase{"Exponent", "1E3", &kPoint, 1000.0_x},
                      FloatCase{"SmallExponent", "25e-2", &kPoint, 0.25_x},
                      FloatCase{"SignedExponent", "1.5e+2", &kPoint, 150.0_x},
                      // 0.3 must be the extended nearest to 3/10, not a double widened.
                      FloatCase{"NearestExtended", "0.3", &kPoint, 0.3_x},
                      FloatCase{"LargestOrder", "1e4932", &kPoint, 0xd.72cb2a95c7ef6cdp+16380_x},
                      FloatCase{"UnderflowIsZero", "1e-5000", &kPoint, 0.0_x}),
    test_support::RowName);

struct BadText {
  const char* name;
  const char* text;
  const rtl::FormatSettings* settings;
};

class RefusedFloat : public ::testing::TestWithParam<BadText> {};

TEST_P(RefusedFloat, RaisesTheConversionErrorNamingTheText) {
  const BadText& c = GetParam();
  EXPECT_THAT([&] { rtl::StrToFloat(c.text, *c.settings); },
              ThrowsMessage<rtl::EConvertError>(StrEq("'" + std::string(c.text) + "' は浮動小数点数ではありません")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFloat,
    ::testing::Values(BadText{"Empty", "", &kPoint}, BadText{"Blanks", "   ", &kPoint},
                      BadText{"CommaUnderPoint", "0,25", &kPoint}, BadText{"PointUnderComma", "0.25", &kComma},
                      BadText{"SeparatorAlone", ".", &kPoint}, BadText{"Letters", "abc", &kPoint},
                      BadText{"TrailingGarbage", "0.5x", &kPoint}, BadText{"ExponentWithoutDigits", "1e", &kPoint},
                      BadText{"BlankAfterSign", "- 1", &kPoint}, BadText{"TwoSigns", "+-1", &kPoint},
                      BadText{"Overflow", "1e4933", &kPoint}, BadText{"Infinity", "inf", &kPoint},
                      // Half a step above the largest finite value already rounds beyond it.
                      BadText{"JustAboveTheTieAboveTheLargest", "1.189731495357231765053511589830e4932", &kPoint},
                      BadText{"HugeExponent", "1e99999999999999999999", &kPoint},
                      BadText{"NotANumber", "nan", &kPoint}, BadText{"Hexadecimal", "0x1p3", &kPoint},
                      BadText{"Tab", "\t1", &kPoint}),
    test_support::RowName);

struct IntCase {
  const char* name;
  const char* text;
  std::int32_t expected;
};

class AcceptedInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(AcceptedInt, GivesTheValue) { EXPECT_EQ(rtl::StrToInt(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedInt,
    ::testing::Values(IntCase{"Plain", "5", 5}, IntCase{"LeadingBlanks", "  7", 7}, IntCase{"Negative", "-1", -1},
                      IntCase{"Plus", "+12", 12}, IntCase{"Dollar", "$A", 10}, IntCase{"ZeroX", "0x1f", 31},
                      IntCase{"ZeroUpperX", "0XFF", 255}, IntCase{"X", "x10", 16}, IntCase{"UpperX", "X10", 16},
                      IntCase{"NegativeHex", "-$10", -16}, IntCase{"LeadingZeros", "007", 7},
                      IntCase{"Largest", "2147483647", 2147483647}, IntCase{"Smallest", "-2147483648", -2147483647 - 1},
                      IntCase{"LargestHex", "$7FFFFFFF", 2147483647}, IntCase{"SmallestHex", "-$80000000", -2147483647 - 1}),
    test_support::RowName);

class RefusedInt : public ::testing::TestWithParam<BadText> {};

TEST_P(RefusedInt, RaisesTheConversionErrorNamingTheText) {
  const std::string text = GetParam().text;
  EXPECT_THAT([&] { rtl::StrToInt(text); },
              ThrowsMessage<rtl::EConvertError>(StrEq("'" + text + "' は整数ではありません")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInt,
    ::testing::Values(BadText{"Empty", "", nullptr}, BadText{"TrailingBlank", "7 ", nullptr},
                      BadText{"Blanks", "  ", nullptr}, BadText{"Fraction", "1.5", nullptr},
                      BadText{"PrefixAlone", "$", nullptr}, BadText{"ZeroXAlone", "0x", nullptr},
                      BadText{"TooLarge", "2147483648", nullptr}, BadText{"TooSmall", "-2147483649", nullptr},
                      // The hexadecimal pattern 80000000 is 2^31, beyond the signed range.
                      BadText{"HexTooLarge", "$80000000", nullptr}, BadText{"HexWrap", "$FFFFFFFF", nullptr},
                      BadText{"ManyDigits", "99999999999999999999", nullptr}, BadText{"SignAlone", "-", nullptr},
                      BadText{"BlankAfterSign", "- 1", nullptr}, BadText{"Exponent", "1e3", nullptr},
                      BadText{"BadHexDigit", "$G", nullptr}),
    test_support::RowName);

TEST(DefaultFormatSettings, GiveTheSeparatorOfTheOneArgumentForm) {
  EXPECT_EQ(rtl::DefaultFormatSettings().DecimalSeparator, ".");
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  EXPECT_EQ(rtl::StrToFloat("0,25"), 0.25_x);
  EXPECT_THROW(rtl::StrToFloat("0.25"), rtl::EConvertError);
  rtl::DefaultFormatSettings().DecimalSeparator = ".";
  EXPECT_EQ(rtl::StrToFloat("0.25"), 0.25_x);
}

}  // namespace
