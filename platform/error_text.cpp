/*
 * Picks an error's message by its dynamic type, ends it with a full stop by comparing bytes, and
 * cuts a title out of a path. Nothing is shared between calls.
 */
#include "platform/error_text.h"

#include <new>

#include "rtl/errors.h"

namespace platform {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80.
bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string MessageOf(const std::exception& error) {
  if (const auto* own = dynamic_cast<const rtl::Exception*>(&error)) return own->Message();
  // Memory exhausted outside the run-time library's own allocations: the same message.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return rtl::messages::kOutOfMemory;
  return error.what();
}

std::string WithFullStop(std::string_view message) {
  std::string text(message);
  if (text.empty()) return text;
  // The lead byte of a multi-byte character stands for the whole character.
  std::size_t last = text.size() - 1;
  while (last > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[last]))) --last;
  // Compared unsigned, so a lead byte such as 0xC3 ranks above "." (0x2E) where char is signed
  // too. "Failed" gets a stop; "Failed!" does not, as "!" is 0x21.
  if (static_cast<unsigned char>(text[last]) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

std::string ApplicationTitle(std::string_view executable_path) {
  const std::size_t separator = executable_path.find_last_of("/\\");
  std::string_view name =
      separator == std::string_view::npos ? executable_path : executable_path.substr(separator + 1);
  // Without a "." find gives npos and substr keeps the whole name.
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (std::size_t i = 1; i < title.size(); ++i) title[i] = AsciiLower(title[i]);
  return title;
}

}  // namespace platform
