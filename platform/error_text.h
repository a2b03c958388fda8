#pragma once
// The two text rules of the error dialog: the message's full stop and the
// application title taken from the executable's file name. Pure functions.

#include <exception>
#include <string>
#include <string_view>

namespace platform {

// The message of an error as the dialog shows it: the run-time library's own text, the
// out-of-memory message for memory exhausted elsewhere, or what() of any other error.
std::string MessageOf(const std::exception& error);

// Appends "." when the last character of message is greater than "." in byte order;
// for a multi-byte last character its first byte counts. Empty text stays empty.
std::string WithFullStop(std::string_view message);

// The executable's file name without its directory, cut at its first ".", every
// character after the first in lower case: "C:\Apps\ABC.exe" gives "Abc".
std::string ApplicationTitle(std::string_view executable_path);

}  // namespace platform
