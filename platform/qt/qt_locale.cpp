// The user's regional settings on Linux: the C library's locale that LC_ALL, LC_NUMERIC
// or LANG names, read without changing the locale the process runs in.

#include <langinfo.h>
#include <locale.h>

#include <string>

#include "platform/peers.h"

namespace platform::peer {

std::string UserDecimalSeparator() {
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (user == locale_t{}) return {};
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  std::string separator = radix != nullptr ? radix : "";
  freelocale(user);
  return separator;
}

}  // namespace platform::peer
