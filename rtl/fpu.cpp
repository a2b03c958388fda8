#include "rtl/fpu.h"

namespace rtl {

#if defined(BINOMIAL_SOFT_EXTENDED)

// The extended arithmetic runs in integer instructions, always as the unit under
// kControlWord would: there is no unit state to set, and none to read but that one.
void InitFloatingPointUnit() noexcept {}

std::uint16_t FloatingPointControlWord() noexcept { return kControlWord; }

#else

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

#endif

}  // namespace rtl
