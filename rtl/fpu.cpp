#include "rtl/fpu.h"

namespace rtl {

void InitFloatingPointUnit() noexcept {
  std::uint16_t word = kControlWord;
  // Flags cleared first, by fnclex: under a foreign word that unmasks an exception whose
  // flag is pending, the waiting fclex (or any other waiting instruction) would raise it.
  asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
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
