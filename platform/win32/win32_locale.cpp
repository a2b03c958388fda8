// The user's regional settings on Windows.

#include <iterator>
#include <string>

#include "platform/peers.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"

namespace platform::peer {

std::string UserDecimalSeparator() {
  wchar_t separator[16] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
  // The length counts the terminating null.
  if (length <= 1) return {};
  return win32::Utf8(std::wstring(separator, static_cast<std::size_t>(length - 1)));
}

}  // namespace platform::peer
