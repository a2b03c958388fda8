/*
 * Copies the user's decimal separator into the run-time library's shared settings, leaving them
 * alone when it is empty.
 */
#include "platform/locale_settings.h"

#include "platform/peers.h"
#include "rtl/text_to_number.h"

namespace platform {

void ReadLocaleFormatSettings() {
  const std::string separator = peer::UserDecimalSeparator();
  if (!separator.empty()) rtl::DefaultFormatSettings().DecimalSeparator = separator;
}

}  // namespace platform
