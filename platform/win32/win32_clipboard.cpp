#include "platform/win32/win32_clipboard.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "rtl/errors.h"

namespace platform::win32 {

namespace {

// Clipboard memory goes to the system once SetClipboardData has it; until then it is ours.
class GlobalMemory {
 public:
  explicit GlobalMemory(std::size_t size) : handle_(GlobalAlloc(GMEM_MOVEABLE, size)) {
    if (handle_ == nullptr) throw std::bad_alloc();
  }
  ~GlobalMemory() {
    if (handle_ != nullptr) GlobalFree(handle_);
  }
  GlobalMemory(const GlobalMemory&) = delete;
  GlobalMemory& operator=(const GlobalMemory&) = delete;

  HGLOBAL Get() const { return handle_; }
  HGLOBAL Release() {
    const HGLOBAL handle = handle_;
    handle_ = nullptr;
    return handle;
  }

 private:
  HGLOBAL handle_;
};

class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) {
    if (OpenClipboard(owner) == FALSE) throw rtl::Exception("The clipboard is in use by another program.");
  }
  ~OpenedClipboard() { CloseClipboard(); }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

// The DIB: its header, then the rows from the bottom one up, each pixel B, G, R, 255.
// The fourth byte is unused in a BI_RGB DIB, but programs that paste take it as alpha,
// and the system carries it into the bitmap it makes of the DIB for them (CF_BITMAP):
// 255 keeps the picture opaque for them all.
void WriteDib(const Raster& picture, std::uint8_t* out) {
  const int width = picture.Width();
  const int height = picture.Height();
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;  // positive: bottom-up
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
  std::memcpy(out, &header, sizeof(header));
  std::uint8_t* rows = out + sizeof(header);
  const std::size_t row_bytes = static_cast<std::size_t>(width) * 4;
  std::vector<canvas::TColor> row(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    picture.ReadRow(y, row);
    // A colour is $00BBGGRR; the pixel 0xAARRGGBB, its bytes B, G, R, A in memory.
    std::transform(row.begin(), row.end(), row.begin(), [](canvas::TColor color) {
      return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
    });
    std::memcpy(rows + static_cast<std::size_t>(height - 1 - y) * row_bytes, row.data(), row_bytes);
  }
}

}  // namespace

void PutImageOnClipboard(HWND owner, const Raster& picture) {
  const std::size_t size =
      sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4;
  GlobalMemory memory(size);
  auto* bytes = static_cast<std::uint8_t*>(GlobalLock(memory.Get()));
  if (bytes == nullptr) throw std::bad_alloc();
  WriteDib(picture, bytes);
  GlobalUnlock(memory.Get());

  const OpenedClipboard clipboard(owner);
  EmptyClipboard();
  if (SetClipboardData(CF_DIB, memory.Get()) != nullptr) memory.Release();
}

}  // namespace platform::win32
