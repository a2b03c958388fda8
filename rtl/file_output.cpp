#include "rtl/file_output.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace rtl {
namespace {

// The C library's text for the error the last failed call left in errno.
[[noreturn]] void RaiseFileWriteError(const std::string& path, int error) {
  throw EFileWriteError(path, error != 0 ? std::generic_category().message(error) : "unknown error");
}

}  // namespace

EFileWriteError::EFileWriteError(std::string path, std::string reason)
    : Exception("Cannot write \"" + path + "\": " + reason), path_(std::move(path)), reason_(std::move(reason)) {}

void WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  // A path made from UTF-8 opens the same file on systems whose own file names are not
  // UTF-8 (wide names on Windows).
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) RaiseFileWriteError(path, errno);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) RaiseFileWriteError(path, errno);
  // A full disk may only show when the last buffered bytes go out.
  out.close();
  if (!out) RaiseFileWriteError(path, errno);
}

}  // namespace rtl
