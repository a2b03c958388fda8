// The user's regional settings in a browser: the decimal separator of the number format
// the browser uses for its language.

#include <string>

#include "platform/peers.h"
#include "platform/web/web_page.h"

namespace platform::peer {

std::string UserDecimalSeparator() { return web::page::DecimalSeparator(); }

}  // namespace platform::peer
