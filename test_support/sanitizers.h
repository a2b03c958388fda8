#pragma once
// Whether this build runs under AddressSanitizer, whose shadow memory and reserved
// address space make caps on the address space and figures of resident size mean
// something else. GCC says so with __SANITIZE_ADDRESS__, clang through __has_feature.

namespace test_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace test_support
