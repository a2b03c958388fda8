#pragma once
// A raster on the Windows clipboard: a device-independent bitmap (CF_DIB), 32 bits a
// pixel with the fourth byte 255 (opaque to programs that read it as alpha), bottom-up
// as DIBs are by default, which every program that pastes images reads.

#include "platform/canvas_types.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Replaces the clipboard's content with picture, pixel for pixel, on behalf of owner.
// Throws rtl::Exception when the clipboard cannot be had (another program holds it) or
// std::bad_alloc when there is no memory for the bitmap.
void PutImageOnClipboard(HWND owner, const Raster& picture);

}  // namespace platform::win32
