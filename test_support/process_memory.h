#pragma once
// The memory of this process as Linux counts it: its address space and resident size
// (/proc/self/statm), the resident high-water mark (/proc/self/status, which
// /proc/self/clear_refs resets) and peak (getrusage), and the resident pages of one
// block (mincore), all in bytes. Linux only.

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace test_support {

inline std::uint64_t PageBytes() { return static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)); }

// The address space in use: every mapping, resident or not.
inline std::uint64_t AddressSpaceBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * PageBytes();
}

// The resident size now.
inline std::uint64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size_pages = 0;
  std::uint64_t resident_pages = 0;
  statm >> size_pages >> resident_pages;
  return resident_pages * PageBytes();
}

// The largest resident size of the process's whole life (ru_maxrss, in KiB).
inline std::uint64_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024u;
}

// The largest resident size since the last ResetResidentHighWaterMark (VmHWM).
inline std::uint64_t ResidentHighWaterMarkBytes() {
  std::ifstream status("/proc/self/status");
  std::string name;
  std::uint64_t kib = 0;
  while (status >> name) {
    if (name == "VmHWM:") {
      status >> kib;
      return kib * 1024u;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Sets the high-water mark back to the present resident size.
inline void ResetResidentHighWaterMark() { std::ofstream("/proc/self/clear_refs") << "5"; }

// How much of [block, block + bytes) is resident, counted in whole pages: exact for
// that block whatever else the process has touched before or beside it. Throws
// std::system_error where the range is not mapped.
inline std::uint64_t ResidentBytesOf(const void* block, std::size_t bytes) {
  if (bytes == 0) return 0;
  const std::uint64_t page = PageBytes();
  const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(block) + bytes;
  const auto length = static_cast<std::size_t>(end - start);
  std::vector<unsigned char> in_core(static_cast<std::size_t>((length + page - 1) / page));
  if (mincore(reinterpret_cast<void*>(start), length, in_core.data()) != 0) {
    throw std::system_error(errno, std::generic_category(), "mincore");
  }
  std::uint64_t resident_pages = 0;
  for (const unsigned char flags : in_core) resident_pages += flags & 1u;
  return resident_pages * page;
}

}  // namespace test_support
