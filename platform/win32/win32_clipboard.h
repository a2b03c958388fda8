#pragma once
// A raster on the Windows clipboard: a device-independent bitmap (CF_DIB), 32 bits a
// pixel with the fourth byte 255 (opaque to programs that read it as alpha), bottom-up
// as DIBs are by default, which every program that pastes images reads. Text on it:
// UTF-16 (CF_UNICODETEXT), its lines ending in "\r\n".

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The image a window has put on the clipboard, rendered when a program asks for it (the
// system's delayed rendering), as Qt does on Linux: the copy itself only takes the
// picture's pixels, so that pasting gives the picture as it was copied; the megabytes
// of the DIB go to the system when a program pastes, or when the window goes.
class ClipboardImage {
 public:
  // Replaces the clipboard's content with picture, pixel for pixel, on behalf of owner.
  // Throws rtl::Exception when the clipboard cannot be had (another program holds it),
  // leaving an earlier offer as it was, or std::bad_alloc when there is no memory for the
  // pixels.
  void Offer(HWND owner, const Raster& picture);

  // The owner's answers to the system: WM_RENDERFORMAT (a program pastes),
  // WM_RENDERALLFORMATS (the owner is going; the image stays on the clipboard for good),
  // WM_DESTROYCLIPBOARD (the clipboard was emptied: nothing to render any more).
  void RenderFormat(UINT format) noexcept;
  void RenderAllFormats(HWND owner) noexcept;
  void ClipboardEmptied() noexcept { offered_ = false; }

 private:
  bool PutDib() const noexcept;

  // The DIB's rows as they go to the clipboard, bottom-up; kept from copy to copy, so
  // that copying the same picture again touches no fresh memory.
  std::vector<std::uint32_t> rows_;
  int width_ = 0;
  int height_ = 0;
  bool offered_ = false;
};

// Replaces the clipboard's content with text (UTF-8, lines ending in "\n") on behalf of
// owner, its lines ending in "\r\n" as programs that paste text on Windows expect. Put at
// once: a table of a few hundred kilobytes, not the megabytes of an image. Throws
// rtl::Exception when the clipboard cannot be had or std::bad_alloc without memory.
void PutTextOnClipboard(HWND owner, const std::string& text);

}  // namespace platform::win32
