#include "rtl/fpu.h"

#include <gtest/gtest.h>

#include <cfenv>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {

TEST(FloatingPointUnit, SetsExtendedPrecisionNearestAndMasksTrapsOverAForeignControlWord) {
  // Double precision, round toward zero, invalid, zero-divide and overflow unmasked: what
  // a library loaded into the process may leave behind.
  std::uint16_t foreign = 0x0E72;
  asm volatile("fldcw %0" : : "m"(foreign));
  rtl::InitFloatingPointUnit();
  EXPECT_EQ(rtl::FloatingPointControlWord(), 0x037F);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  // With extended precision, 1 + 2^-63 is representable; in double it would round away.
  volatile long double one = 1, eps = 0x1p-63L;
  EXPECT_NE(one + eps, one);
  // Masked: overflow gives infinity instead of a trap.
  volatile long double huge = 0x1p16000L;
  EXPECT_EQ(huge * huge, __builtin_infl());
}

TEST(FloatingPointUnit, ClearsAPendingFlagThatAForeignWordUnmasksWithoutRaisingIt) {
  // An overflow's flag stays set after masked arithmetic; a foreign word that then unmasks
  // overflow makes it pending, and the next waiting instruction would trap.
  asm volatile("fnclex");
  volatile long double huge = 0x1p16000L;
  volatile long double product = huge * huge;
  (void)product;
  std::uint16_t foreign = 0x0E72;
  asm volatile("fldcw %0" : : "m"(foreign));
  rtl::InitFloatingPointUnit();
  std::uint16_t status = 0;
  asm volatile("fnstsw %0" : "=m"(status));
  EXPECT_EQ(status & 0x3F, 0) << "exception flags left set";
  EXPECT_EQ(rtl::FloatingPointControlWord(), 0x037F);
}

#if defined(__SSE__)
TEST(FloatingPointUnit, SetsTheSseUnitToNearestWithSubnormalsAndMaskedTraps) {
  // Round up, flush to zero, denormals are zero, overflow unmasked.
  _mm_setcsr(0xDBC0);
  rtl::InitFloatingPointUnit();
  EXPECT_EQ(_mm_getcsr() & 0xFFC0u, 0x1F80u);
  volatile double tiny = 0x1p-1070;  // a subnormal double: kept, not flushed
  EXPECT_EQ(tiny * 2, 0x1p-1069);
}
#endif

}  // namespace
