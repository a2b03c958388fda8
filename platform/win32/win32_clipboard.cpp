#include "platform/win32/win32_clipboard.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

#include "platform/win32/utf16.h"
#include "rtl/errors.h"

namespace platform::win32 {

namespace {

class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : opened_(OpenClipboard(owner) != FALSE) {}
  ~OpenedClipboard() {
    if (opened_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;

  bool Opened() const { return opened_; }

 private:
  bool opened_;
};

constexpr const char* kClipboardInUse = "The clipboard is in use by another program.";

}  // namespace

void ClipboardImage::Offer(HWND owner, const Raster& picture) {
  // The clipboard first: while another program holds it, the user is told, and what an
  // earlier Copy offered stays what a paste gives.
  const OpenedClipboard clipboard(owner);
  if (!clipboard.Opened()) throw rtl::Exception(kClipboardInUse);

  const int width = picture.Width();
  const int height = picture.Height();
  const std::size_t row_pixels = static_cast<std::size_t>(width);
  rows_.resize(row_pixels * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Bottom-up: the picture's top row is the DIB's last.
    const std::span<canvas::TColor> row(rows_.data() + static_cast<std::size_t>(height - 1 - y) * row_pixels,
                                        row_pixels);
    picture.ReadRow(y, row);
    // A colour is $00BBGGRR; the pixel 0xAARRGGBB, its bytes B, G, R, A in memory. The
    // fourth byte is unused in a BI_RGB DIB, but programs that paste take it as alpha,
    // and the system carries it into the bitmap it makes of the DIB for them (CF_BITMAP):
    // 255 keeps the picture opaque for them all.
    std::transform(row.begin(), row.end(), row.begin(), [](canvas::TColor color) {
      return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
    });
  }
  width_ = width;
  height_ = height;

  // Emptying tells the last owner, which may be this one, that its offer is gone.
  EmptyClipboard();
  // No data: the system asks for it with WM_RENDERFORMAT when a program pastes.
  SetClipboardData(CF_DIB, nullptr);
  offered_ = true;
}

bool ClipboardImage::PutDib() const noexcept {
  const std::size_t pixel_bytes = rows_.size() * sizeof(std::uint32_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + pixel_bytes);
  if (memory == nullptr) return false;
  auto* bytes = static_cast<std::uint8_t*>(GlobalLock(memory));
  if (bytes == nullptr) {
    GlobalFree(memory);
    return false;
  }
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width_;
  header.biHeight = height_;  // positive: bottom-up
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(pixel_bytes);
  std::memcpy(bytes, &header, sizeof(header));
  std::memcpy(bytes + sizeof(header), rows_.data(), pixel_bytes);
  GlobalUnlock(memory);
  // The memory is the system's once it has it.
  if (SetClipboardData(CF_DIB, memory) != nullptr) return true;
  GlobalFree(memory);
  return false;
}

void ClipboardImage::RenderFormat(UINT format) noexcept {
  if (format == CF_DIB && offered_) PutDib();
}

void ClipboardImage::RenderAllFormats(HWND owner) noexcept {
  if (!offered_) return;
  const OpenedClipboard clipboard(owner);
  // Another program may have taken the clipboard meanwhile: then nothing is ours to render.
  if (clipboard.Opened() && GetClipboardOwner() == owner) PutDib();
}

void PutTextOnClipboard(HWND owner, const std::string& text) {
  std::string windows_lines;
  windows_lines.reserve(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  for (const char c : text) {
    if (c == '\n') windows_lines += '\r';
    windows_lines += c;
  }
  const std::wstring wide = Utf16(windows_lines);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);  // with its terminating null
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) throw std::bad_alloc();
  void* chars = GlobalLock(memory);
  if (chars == nullptr) {
    GlobalFree(memory);
    throw std::bad_alloc();
  }
  std::memcpy(chars, wide.c_str(), bytes);
  GlobalUnlock(memory);

  const OpenedClipboard clipboard(owner);
  if (!clipboard.Opened()) {
    GlobalFree(memory);
    throw rtl::Exception(kClipboardInUse);
  }
  // Emptying also tells this window that an image it offered is no longer there to render.
  EmptyClipboard();
  // The memory is the system's once it has it.
  if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
    GlobalFree(memory);
    throw std::bad_alloc();
  }
}

}  // namespace platform::win32
