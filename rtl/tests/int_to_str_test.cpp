/*
 * Runs rtl::IntToStr on a table of 32-bit values, one test per row, and compares the whole text,
 * sign included.
 */
#include "rtl/int_to_str.h"

#include <gtest/gtest.h>

#include <limits>

#include "test_support/row_name.h"

namespace {

struct IntToStrCase {
  const char* name;
  std::int32_t value;
  const char* expected;
};

class IntToStrTest : public ::testing::TestWithParam<IntToStrCase> {};

TEST_P(IntToStrTest, WritesDecimalWithoutGrouping) { EXPECT_EQ(rtl::IntToStr(GetParam().value), GetParam().expected); }

// The smallest value has no positive counterpart in 32 bits, so a conversion that negates its
// input first would overflow there.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntToStrTest,
    ::testing::Values(IntToStrCase{"Zero", 0, "0"}, IntToStrCase{"MinusOne", -1, "-1"},
                      IntToStrCase{"Five", 5, "5"}, IntToStrCase{"NoGrouping", 16378, "16378"},
                      IntToStrCase{"Largest", std::numeric_limits<std::int32_t>::max(), "2147483647"},
                      IntToStrCase{"Smallest", std::numeric_limits<std::int32_t>::min(), "-2147483648"}),
    test_support::RowName);

}  // namespace
