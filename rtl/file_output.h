#pragma once
// Writing a whole file at once, with the operating system's reason when that fails.

#include <cstdint>
#include <span>
#include <string>

#include "rtl/errors.h"

namespace rtl {

// A file that could not be created or written: its path and the system's reason
// ("Permission denied", "No space left on device"); the message names both.
class EFileWriteError : public Exception {
 public:
  EFileWriteError(std::string path, std::string reason);
  const std::string& Path() const noexcept { return path_; }
  const std::string& Reason() const noexcept { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

// Creates the file at path (UTF-8), or empties the one that is there, and writes bytes
// to it. Raises EFileWriteError when the file cannot be opened, written or closed.
void WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace rtl
