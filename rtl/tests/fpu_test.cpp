#include "rtl/fpu.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace {

TEST(FloatingPointUnit, StartUpSetsExtendedPrecisionNearestAndMasksTraps) {
  std::uint16_t other = 0x027F;  // double precision: must be replaced
  asm volatile("fldcw %0" : : "m"(other));
  rtl::InitFloatingPointUnit();
  EXPECT_EQ(rtl::FloatingPointControlWord(), 0x037F);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  // With extended precision, 1 + 2^-63 is representable; in double it would round away.
  volatile long double one = 1, eps = 0x1p-63L;
  EXPECT_NE(one + eps, one);
}

}  // namespace
