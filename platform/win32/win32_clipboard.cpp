#include "platform/win32/win32_clipboard.h"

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
// and Windows carries it into the bitmaps it makes from the DIB for them (CF_BITMAP,
// CF_DIBV5): 255 keeps the picture opaque for them all.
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
  std::uint8_t* pixel = out + sizeof(header);
  std::vector<canvas::TColor> row(static_cast<std::size_t>(width));
  for (int y = height - 1; y >= 0; --y) {
    picture.ReadRow(y, row);
    for (const canvas::TColor color : row) {
      // A colour is $00BBGGRR.
      *pixel++ = static_cast<std::uint8_t>(color >> 16);
      *pixel++ = static_cast<std::uint8_t>(color >> 8);
      *pixel++ = static_cast<std::uint8_t>(color);
      *pixel++ = 0xFF;
    }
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
