#pragma once
// What the binomial tests expect of a call or a value: each error with its exact
// message, closeness in units in the last place of extended or relative to the exact
// value, and the edge values the tests pass.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "binomial/errors.h"
#include "rtl/errors.h"
#include "test_support/extended_values.h"

namespace binomial_test {

using Call = std::function<void()>;
using CallMatcher = ::testing::Matcher<Call>;

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr rtl::extended kNaN = std::numeric_limits<rtl::extended>::quiet_NaN();

inline CallMatcher RaisesInvalidBase() {
  return ::testing::ThrowsMessage<binomial::EInvalidBase>(::testing::StrEq("Invalid value for a"));
}
inline CallMatcher RaisesInvalidBaseAndExponent() {
  return ::testing::ThrowsMessage<binomial::EInvalidBaseAndExponent>(::testing::StrEq("Invalid values for a and b"));
}
inline CallMatcher RaisesOverflow() {
  return ::testing::ThrowsMessage<rtl::EOverflow>(::testing::StrEq("浮動小数点数のオーバーフロー"));
}
inline CallMatcher RaisesInvalidOp() {
  return ::testing::ThrowsMessage<rtl::EInvalidOp>(::testing::StrEq("浮動小数点数の無効な演算"));
}
inline CallMatcher RaisesRangeError() {
  return ::testing::ThrowsMessage<rtl::ERangeError>(::testing::StrEq("範囲チェックエラー"));
}
inline CallMatcher RaisesOutOfMemory() {
  return ::testing::ThrowsMessage<rtl::EOutOfMemory>(::testing::StrEq("メモリが足りません"));
}

// |actual - expected| within `ulps` units in the last place of expected (expected > 0).
inline ::testing::AssertionResult WithinUlps(rtl::extended actual, rtl::extended expected, int ulps) {
  const rtl::extended ulp = NextAfter(expected, std::numeric_limits<rtl::extended>::infinity()) - expected;
  if (rtl::Abs(actual - expected) <= ulps * ulp) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is more than " << ulps << " ulps from " << expected;
}

// |value - exact| / exact (exact != 0).
inline double RelativeError(rtl::extended value, rtl::extended exact) {
  return static_cast<double>(rtl::Abs(value - exact) / exact);
}

}  // namespace binomial_test
