#pragma once
// What a font of the window's face measures on the screen, made here with the system's
// own calls rather than the backend's: the other side of the backend tests' comparisons.

#include "platform/win32/windows_api.h"

namespace platform::win32::testing {

struct ScreenFontMeasures {
  int text_height;    // tmHeight: ascent + descent
  int caption_width;  // advance width of "N = "
};

// "ＭＳ Ｐゴシック" (Shift-JIS) of this character height (negative) or cell height.
inline ScreenFontMeasures MeasureWindowFont(int height) {
  const HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"ＭＳ Ｐゴシック");
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(screen, font);
  SIZE extent{};
  GetTextExtentPoint32W(screen, L"N = ", 4, &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return {metrics.tmHeight, extent.cx};
}

}  // namespace platform::win32::testing
