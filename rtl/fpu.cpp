#include "rtl/fpu.h"

#include <cfenv>

namespace rtl {

void InitFloatingPointUnit() {
  std::uint16_t word = kControlWord;
  asm volatile("fclex\n\tfldcw %0" : : "m"(word));
  std::fesetround(FE_TONEAREST);  // also sets SSE rounding, used by integer conversions
}

std::uint16_t FloatingPointControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace rtl
