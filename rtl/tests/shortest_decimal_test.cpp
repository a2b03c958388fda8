// The fast shortest-digit generator against the exact way it stands in for: the same text
// for every value, bit for bit, over the hard cases by name and pseudo-random bit patterns
// across the whole exponent range.

#include "rtl/shortest_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "rtl/extended_parts.h"
#include "rtl/float_to_text.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using rtl::extended;
using Limits = std::numeric_limits<extended>;

// The extended value of the given sign, biased exponent and significand (integer bit included).
extended FromParts(bool negative, int biased_exponent, std::uint64_t significand) {
  return rtl::FromFields({significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased_exponent)});
}

struct HardCase {
  const char* name;
  extended value;
  // The text by hand where it is short enough to know; "" leaves it to the exact way.
  const char* expected;
};

class ShortestText : public ::testing::TestWithParam<HardCase> {};

TEST_P(ShortestText, IsTheSameTextAsTheExactWayGives) {
  const HardCase& c = GetParam();
  for (const extended value : {c.value, -c.value}) {
    const std::string exact = rtl::FloatToShortestTextByReadBack(value);
    EXPECT_EQ(rtl::FloatToShortestText(value), exact);
    if (*c.expected != '\0') {
      EXPECT_EQ(exact, (value < 0 ? "-" : "") + std::string(c.expected));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestText,
    ::testing::Values(
        // Powers of ten: exact in binary up to 10^27, the value on a decade's edge.
        HardCase{"One", 1.0_x, "1"}, HardCase{"Ten", 10.0_x, "10"}, HardCase{"TenTo17", 1e17_x, "1e17"},
        HardCase{"TenTo18", 1e18_x, "1e18"}, HardCase{"TenTo19", 1e19_x, "1e19"}, HardCase{"TenTo27", 1e27_x, "1e27"},
        HardCase{"TenTo28", 1e28_x, "1e28"}, HardCase{"Tenth", 0.1_x, "0.1"}, HardCase{"TenToMinus5", 1e-5_x, "0.00001"},
        HardCase{"TenToMinus300", 1e-300_x, "1e-300"}, HardCase{"TenTo4932", 1e4932_x, "1e4932"},
        HardCase{"TenToMinus4932", 1e-4932_x, "1e-4932"}, HardCase{"TenToMinus4950", 1e-4950_x, "1e-4950"},
        // Powers of two; 2^-29 = 1.86264514923095703125e-9 exactly, 21 digits: the two
        // decimals of 20 digits around it both read back, and it lies halfway between them:
        // the even one.
        HardCase{"TwoToMinus29", 0x1p-29_x, "1.8626451492309570312e-9"}, HardCase{"TwoTo63", 0x1p63_x, "9.223372036854775808e18"},
        HardCase{"TwoTo64", 0x1p64_x, "1.8446744073709551616e19"}, HardCase{"Half", 0.5_x, "0.5"},
        HardCase{"TwoToMinus16382", 0x1p-16382_x, ""}, HardCase{"TwoTo16383", 0x1p16383_x, ""},
        // Around 1, where the neighbour below is half as far as the one above.
        HardCase{"OneAndAUnit", 1.0_x + 0x1p-63_x, "1.0000000000000000001"},
        HardCase{"OneLessAUnit", 1.0_x - 0x1p-64_x, "0.99999999999999999995"},
        // The subnormals: the smallest, 3.645e-4951, whose neighbours' midpoints take in
        // every one-digit decimal from 2e-4951 to 5e-4951; the largest; the smallest normal.
        HardCase{"SmallestSubnormal", Limits::denorm_min(), "4e-4951"},
        HardCase{"TwoSmallestSubnormals", 2 * Limits::denorm_min(), "7e-4951"},
        HardCase{"ThreeSmallestSubnormals", 3 * Limits::denorm_min(), "1e-4950"},
        HardCase{"LargestSubnormal", FromParts(false, 0, ~std::uint64_t{0} >> 1), ""},
        HardCase{"SmallestNormal", Limits::min(), ""},
        HardCase{"LargestFinite", Limits::max(), ""},
        HardCase{"BelowLargestFinite", FromParts(false, 0x7FFE, ~std::uint64_t{0} - 1), ""},
        // A third needs 20 digits; these 21, the most any value needs.
        HardCase{"Third", 1.0_x / 3.0_x, "0.33333333333333333334"},
        HardCase{"TwentyOneDigits", 0xc.fc15436e6fd2913p-7_x, "0.101442964482770197264"},
        HardCase{"TwentyOneDigitsAbove100", 0xf.deb0ba0356e1f24p+3_x, "126.959073072931515364"},
        HardCase{"TwentyOneDigitsWithExponent", 0xe.32f63b02d00ac52p-37_x, "1.03311829148430051254e-10"}),
    test_support::RowName);

// Each band of biased exponents gets its own share of the patterns, so that the bands
// run side by side.
constexpr int kBands = 16;
constexpr int kPatternsPerBand = 16384;

class RandomPatterns : public ::testing::TestWithParam<int> {};

TEST_P(RandomPatterns, GiveTheSameTextBothWaysAndMostlyFast) {
  const int band = GetParam();
  constexpr int kExponents = 0x7FFF;  // 0 (subnormals) to 0x7FFE (the largest finite values)
  std::mt19937_64 random(20250117u + static_cast<unsigned>(band));
  std::uniform_int_distribution<int> exponent(band * kExponents / kBands, (band + 1) * kExponents / kBands - 1);
  std::uniform_int_distribution<int> kept_bits(1, 64);
  int answered_fast = 0;
  int patterns = 0;
  for (int i = 0; i < kPatternsPerBand; ++i) {
    const int biased = exponent(random);
    std::uint64_t significand = random();
    // Short significands, a quarter of the time, make short decimals and exact ones.
    if (i % 4 == 0) significand &= ~std::uint64_t{0} << (64 - kept_bits(random));
    if (biased == 0) {
      significand &= ~(std::uint64_t{1} << 63);
    } else {
      significand |= std::uint64_t{1} << 63;
    }
    if (significand == 0) continue;
    const extended value = FromParts(random() % 2 == 0, biased, significand);
    ++patterns;
    if (rtl::FastShortestDecimal(rtl::Abs(value))) ++answered_fast;
    const std::string text = rtl::FloatToShortestText(value);
    const std::string exact = rtl::FloatToShortestTextByReadBack(value);
    ASSERT_EQ(text, exact) << "biased exponent " << biased << ", significand " << std::hex << significand;
  }
  // The exact way is for the few values the fast one cannot prove.
  EXPECT_GE(answered_fast, patterns - patterns / 100);
}

INSTANTIATE_TEST_SUITE_P(Bands, RandomPatterns, ::testing::Range(0, kBands));

}  // namespace
