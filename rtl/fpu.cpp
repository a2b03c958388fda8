#include "rtl/fpu.h"

namespace rtl {

void InitFloatingPointUnit() noexcept {
  std::uint16_t word = kControlWord;
  // fclex first: loading a word that unmasks a pending exception would raise it.
  asm volatile("fclex\n\tfldcw %0" : : "m"(word));
#if defined(__SSE__)
  std::uint32_t sse_word = kSseControlWord;
  asm volatile("ldmxcsr %0" : : "m"(sse_word));
#endif
}

std::uint16_t FloatingPointControlWord() noexcept {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace rtl
