#include "rtl/big_natural.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using rtl::BigNatural;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

BigNatural Shifted(BigNatural number, std::size_t bits) {
  number.ShiftLeft(bits);
  return number;
}

BigNatural Less(BigNatural number, const BigNatural& smaller) {
  number.Subtract(smaller);
  return number;
}

// Within 64 bits, native integers give the expected side.
TEST(BigNatural, AgreesWithNativeArithmeticWithin64Bits) {
  EXPECT_EQ(BigNatural::FromDecimalDigits("18446744073709551615"), BigNatural(kAllOnes));
  EXPECT_EQ(BigNatural::FromDecimalDigits("000000000000123"), BigNatural(123));
  EXPECT_TRUE(BigNatural::FromDecimalDigits("").IsZero());
  EXPECT_TRUE(BigNatural::FromDecimalDigits("0000000000").IsZero());
  EXPECT_EQ(BigNatural::PowerOfFive(0), BigNatural(1));
  EXPECT_EQ(BigNatural::PowerOfFive(27), BigNatural(7450580596923828125u));
  EXPECT_EQ(BigNatural(0xFFFFFFFFu) * BigNatural(0xFFFFFFFFu), BigNatural(0xFFFFFFFEu * std::uint64_t{0x100000000} + 1));
  EXPECT_EQ(Shifted(BigNatural(0x1234), 40), BigNatural(std::uint64_t{0x1234} << 40));
  EXPECT_EQ(Less(BigNatural(std::uint64_t{1} << 32), BigNatural(1)), BigNatural(0xFFFFFFFFu));
  EXPECT_TRUE(Less(BigNatural(kAllOnes), BigNatural(kAllOnes)).IsZero());
  EXPECT_EQ(BigNatural().BitLength(), 0u);
  EXPECT_EQ(BigNatural(1).BitLength(), 1u);
  EXPECT_EQ(BigNatural(std::uint64_t{1} << 32).BitLength(), 33u);
  EXPECT_LT(BigNatural(0xFFFFFFFFu), BigNatural(std::uint64_t{1} << 32));
  BigNatural value(0xFFFFFFFFu);
  value.MultiplyAdd(0xFFFFFFFFu, 0xFFFFFFFFu);
  EXPECT_EQ(value, BigNatural(0xFFFFFFFFu * std::uint64_t{0x100000000}));
}

// 10^n is 5^n shifted by n: the digit reader and the powers of five must meet, far
// beyond one word and beyond the largest power of five held ready (5^16384).
TEST(BigNatural, PowersOfTenReadAsDigitsEqualPowersOfFiveShifted) {
  for (const std::size_t n : {1u, 9u, 10u, 31u, 1000u, 16384u, 20000u, 40000u}) {
    EXPECT_EQ(BigNatural::FromDecimalDigits("1" + std::string(n, '0')), Shifted(BigNatural::PowerOfFive(n), n)) << n;
  }
}

// A numerator built as divisor × digit + remainder must give back that digit and leave
// that remainder, also for divisors whose lower words make the first estimate too large.
TEST(BigNatural, DivideToWordGivesTheDigitAndLeavesTheRemainder) {
  std::mt19937_64 engine(7);
  const auto word = [&] { return static_cast<std::uint32_t>(engine() >> 32); };
  for (int i = 0; i < 5000; ++i) {
    // The top word has its high bit set; the lower words are random or all ones.
    BigNatural divisor(0x80000000u | word());
    const bool lower_all_ones = engine() % 2 == 0;
    for (std::uint64_t w = engine() % 6; w > 0; --w) {
      divisor.ShiftLeft(32);
      divisor.MultiplyAdd(1, lower_all_ones ? 0xFFFFFFFFu : word());
    }
    const std::uint32_t digit = engine() % 4 == 0 ? 0xFFFFFFFEu : word() % 0xFFFFFFFFu;
    BigNatural numerator = divisor;
    BigNatural remainder;
    if (engine() % 2 == 0) {
      // A remainder of one word: numerator = divisor × digit + remainder.
      const std::uint32_t small = word() & 0x7FFFFFFFu;
      numerator.MultiplyAdd(digit, small);
      remainder = BigNatural(small);
    } else {
      // A remainder just below the divisor: numerator = divisor × (digit + 1) - k.
      const BigNatural k(1 + engine() % 1000);
      numerator.MultiplyAdd(digit + 1, 0);
      numerator.Subtract(k);
      remainder = divisor;
      remainder.Subtract(k);
    }
    ASSERT_EQ(numerator.DivideToWord(divisor), digit) << "case " << i;
    ASSERT_EQ(numerator, remainder) << "case " << i;
  }
}

}  // namespace
