#pragma once
// The user's locale settings that the run-time library's conversions use.

namespace platform {

// Reads the user's decimal separator from the window system's regional settings into
// rtl::DefaultFormatSettings(); an unreadable setting leaves ".".
void ReadLocaleFormatSettings();

}  // namespace platform
