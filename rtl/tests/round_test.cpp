/*
 * Checks that rtl::Round turns an extended value into the nearest 32-bit integer, with ties going
 * to the even one, and throws EInvalidOp when no such integer exists. A named table covers ties
 * and their closest neighbours, and two plain tests cover the ends of the range, NaN and infinity.
 */
#include "rtl/round.h"

#include <gtest/gtest.h>

#include <limits>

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

// Near 2.5 adjacent extended values lie 2^-62 apart, so these two rows are its direct neighbours;
// narrowed to double, both would become the tie 2.5 and give 2.
INSTANTIATE_TEST_SUITE_P(Cases, RoundTest,
                         ::testing::Values(RoundCase{"TwoAndHalfGoesDown", 2.5_x, 2},
                                           RoundCase{"ThreeAndHalfGoesUp", 3.5_x, 4},
                                           RoundCase{"HalfGoesToZero", 0.5_x, 0}, RoundCase{"OneAndHalf", 1.5_x, 2},
                                           RoundCase{"NegativeTie", -2.5_x, -2},
                                           RoundCase{"JustAboveHalf", 2.5_x + 0x1p-62_x, 3},
                                           RoundCase{"JustBelowHalf", 2.5_x - 0x1p-62_x, 2},
                                           RoundCase{"Largest", 2147483647.0_x, 2147483647},
                                           RoundCase{"Smallest", -2147483648.0_x, -2147483647 - 1}),
                         test_support::RowName);

TEST(Round, OutsideTheIntegerRangeIsAnInvalidOperation) {
  EXPECT_THROW(rtl::Round(2147483647.5_x + 1), rtl::EInvalidOp);
  EXPECT_THROW(rtl::Round(-2147483649.0_x), rtl::EInvalidOp);
  EXPECT_THROW(rtl::Round(std::numeric_limits<rtl::extended>::quiet_NaN()), rtl::EInvalidOp);
}

// Both ways of rounding, the inline one well inside the range and the general one near its
// ends, give the nearest with ties to even; NaN or a value beyond 32 bits is the
// invalid-operation error.
TEST(Round, InsideAndAtTheEndsOfTheRange) {
  struct Case {
    rtl::extended value;
    std::int32_t expected;
  };
  for (const Case& c :
       {Case{2.5_x, 2}, Case{3.5_x, 4}, Case{-2.5_x, -2}, Case{-3.5_x, -4}, Case{-0.5_x, 0},
        Case{0.49999999999999999995_x, 0}, Case{0.50000000000000000006_x, 1}, Case{624.9_x, 625}, Case{-0.7_x, -1},
        Case{1000000000.5_x, 1000000000}, Case{2147483646.5_x, 2147483646}, Case{2147483647.4_x, 2147483647},
        Case{-2147483648.4_x, -2147483647 - 1}, Case{-2147483648.5_x, -2147483647 - 1}}) {
    // The trace is only a label: as a double, 0.49999999999999999995 becomes 0.5.
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(rtl::Round(c.value), c.expected);
  }
  // The range is checked after rounding: 2147483647.5 ties to the even 2147483648, one too large,
  // while -2147483648.5 above ties to -2147483648, which still fits.
  for (const rtl::extended beyond : {2147483647.5_x, -2147483649.5_x, 1e30_x, -1e30_x}) {
    EXPECT_THROW(rtl::Round(beyond), rtl::EInvalidOp) << static_cast<double>(beyond);
  }
  EXPECT_THROW(rtl::Round(std::numeric_limits<rtl::extended>::quiet_NaN()), rtl::EInvalidOp);
  EXPECT_THROW(rtl::Round(std::numeric_limits<rtl::extended>::infinity()), rtl::EInvalidOp);
}

}  // namespace
