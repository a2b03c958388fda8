#include "rtl/round.h"

#include <gtest/gtest.h>

#include "rtl/errors.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

struct RoundCase {
  const char* name;
  rtl::extended value;
  std::int32_t expected;
};

class RoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, NearestWithTiesToEven) { EXPECT_EQ(rtl::Round(GetParam().value), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTest,
    ::testing::Values(RoundCase{"TwoAndHalfGoesDown", 2.5_x, 2}, RoundCase{"ThreeAndHalfGoesUp", 3.5_x, 4},
                      RoundCase{"HalfGoesToZero", 0.5_x, 0}, RoundCase{"OneAndHalf", 1.5_x, 2},
                      RoundCase{"NegativeTie", -2.5_x, -2}, RoundCase{"JustAboveHalf", 2.5_x + 0x1p-62_x, 3},
                      RoundCase{"JustBelowHalf", 2.5_x - 0x1p-62_x, 2},
                      RoundCase{"Largest", 2147483647.0_x, 2147483647},
                      RoundCase{"Smallest", -2147483648.0_x, -2147483647 - 1}),
    test_support::RowName);

TEST(Round, OutsideTheIntegerRangeIsAnInvalidOperation) {
  EXPECT_THROW(rtl::Round(2147483647.5_x + 1), rtl::EInvalidOp);
  EXPECT_THROW(rtl::Round(-2147483649.0_x), rtl::EInvalidOp);
  EXPECT_THROW(rtl::Round(std::numeric_limits<rtl::extended>::quiet_NaN()), rtl::EInvalidOp);
}

}  // namespace
