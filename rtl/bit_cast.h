#pragma once
// std::bit_cast where the standard library has it; the compiler's builtin behind it where
// the library is older than its compiler (libc++ 13, which the WebAssembly build's
// emscripten ships with clang 14).

#include <bit>

namespace rtl {

// Both refuse types of different sizes or not trivially copyable.
template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace rtl
