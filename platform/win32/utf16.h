#pragma once
// Text crosses the Windows API as UTF-16; the program keeps it in UTF-8.

#include <string>

namespace platform::win32 {

// UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::wstring Utf16(const std::string& utf8);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf8(const std::wstring& utf16);

}  // namespace platform::win32
