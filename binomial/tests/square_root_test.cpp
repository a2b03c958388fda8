#include "binomial/square_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "test_support/extended_values.h"
#include "test_support/same_bits.h"

namespace {

using rtl::extended;

TEST(SquareRoot, OfExactSquaresAndTheEndsOfTheRange) {
  EXPECT_TRUE(SameBits(binomial::SquareRoot(0.0_x), 0.0_x));
  EXPECT_EQ(binomial::SquareRoot(25.0_x), 5.0_x);
  EXPECT_EQ(binomial::SquareRoot(2.25_x), 1.5_x);
  EXPECT_EQ(binomial::SquareRoot(0x1p-16444_x), 0x1p-8222_x);                 // a subnormal
  EXPECT_EQ(binomial::SquareRoot(0x1p-16445_x), 0xB504F333F9DE6484p-8286_x);  // √2 × 2^-8223, rounded
  EXPECT_EQ(binomial::SquareRoot(2.0_x), 0xB504F333F9DE6484p-63_x);           // down
  EXPECT_EQ(binomial::SquareRoot(3.0_x), 0xDDB3D742C265539Ep-63_x);           // up
  EXPECT_EQ(binomial::SquareRoot(std::numeric_limits<extended>::max()), 0xFFFFFFFFFFFFFFFFp8128_x);
  EXPECT_TRUE(rtl::IsNan(binomial::SquareRoot(-1.0_x)));
}

#if defined(TEST_SUPPORT_X87_LONG_DOUBLE)
// The unit's fsqrt rounds correctly: the same bits over random values of every binade,
// subnormals included, and of the variances a summary takes (N p (1 − p)).
TEST(SquareRoot, IsTheUnitsCorrectlyRoundedRootBitForBit) {
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 200000; ++i) {
    rtl::ExtendedFields fields{random() | (std::uint64_t{1} << 63), static_cast<std::uint16_t>(random() % 0x7FFE + 1)};
    if (i % 10 == 0) {  // a subnormal
      fields.significand >>= 1 + random() % 63;
      fields.sign_and_exponent = 0;
    }
    const extended x = rtl::FromFields(fields);
    const extended root = binomial::SquareRoot(x);
    ASSERT_TRUE(SameBits(root, FromLongDouble(std::sqrt(ToLongDouble(x))))) << std::hexfloat << x;
  }
}
#endif

}  // namespace
