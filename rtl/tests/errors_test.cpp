/*
 * Pins down the exception type and exact message of each raising function, then checks how
 * infinite, NaN and zero-divisor cases turn into exceptions while ordinary results pass through
 * unchanged.
 */
#include "rtl/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rtl/float_checks.h"
#include "test_support/extended_values.h"

namespace {

using ::testing::ThrowsMessage;
using ::testing::StrEq;

TEST(Errors, EachKindCarriesItsExactMessage) {
  EXPECT_THAT(rtl::RaiseOverflow, ThrowsMessage<rtl::EOverflow>(StrEq("浮動小数点数のオーバーフロー")));
  EXPECT_THAT(rtl::RaiseRangeError, ThrowsMessage<rtl::ERangeError>(StrEq("範囲チェックエラー")));
  EXPECT_THAT(rtl::RaiseOutOfMemory, ThrowsMessage<rtl::EOutOfMemory>(StrEq("メモリが足りません")));
  // ThrowsMessage calls its subject without arguments, so a raiser that takes the rejected text is
  // wrapped in a lambda.
  EXPECT_THAT([] { rtl::RaiseNotAFloat("0,25"); },
              ThrowsMessage<rtl::EConvertError>(StrEq("'0,25' は浮動小数点数ではありません")));
  EXPECT_THAT([] { rtl::RaiseNotAnInteger("7 "); },
              ThrowsMessage<rtl::EConvertError>(StrEq("'7 ' は整数ではありません")));
}

TEST(Errors, KindsAreDistinct) {
  // An overflow must not be caught as a range error, nor the other way round.
  EXPECT_THROW(rtl::RaiseOverflow(), rtl::EMathError);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_FALSE((std::is_base_of_v<rtl::ERangeError, rtl::EOverflow>));
  EXPECT_FALSE((std::is_base_of_v<rtl::EMathError, rtl::ERangeError>));
  EXPECT_THROW(rtl::RaiseRangeError(), std::exception);
}

TEST(FloatChecks, MaskedResultsBecomeErrors) {
  const rtl::extended huge = std::numeric_limits<rtl::extended>::max();
  const rtl::extended two = 2;
  EXPECT_THROW(rtl::Checked(huge * two), rtl::EOverflow);
  EXPECT_THROW(rtl::Checked(-huge * two), rtl::EOverflow);
  EXPECT_THROW(rtl::Checked(std::numeric_limits<rtl::extended>::quiet_NaN()), rtl::EInvalidOp);
  // The largest finite value must pass: only a result that has already become infinite counts as
  // overflow.
  EXPECT_EQ(rtl::Checked(huge), huge);
  EXPECT_EQ(rtl::Checked(-huge), -huge);
  EXPECT_THROW(rtl::CheckedDivide(1, 0), rtl::EZeroDivide);
  // The divisor is zero here too, but 0/0 has no defined quotient, so it must be told apart from
  // 1/0.
  EXPECT_THROW(rtl::CheckedDivide(0, 0), rtl::EInvalidOp);
  // Underflow is silent: the smallest denormal halved is zero.
  const rtl::extended tiny = std::numeric_limits<rtl::extended>::denorm_min();
  // Half the smallest denormal is a tie between 0 and that denormal, and ties go to even, giving
  // 0.
  EXPECT_EQ(rtl::Checked(tiny / two), 0.0_x);
  EXPECT_EQ(rtl::CheckedDivide(3, 2), 1.5_x);
}

}  // namespace
