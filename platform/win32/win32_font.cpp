#include "platform/win32/win32_font.h"

#include <new>

#include "platform/win32/utf16.h"

namespace platform::win32 {

namespace {

// The screen's DC with font selected, for as long as the object lives.
class ScreenDcWithFont {
 public:
  explicit ScreenDcWithFont(HFONT font) : dc_(GetDC(nullptr)), previous_(SelectObject(dc_, font)) {}
  ~ScreenDcWithFont() {
    SelectObject(dc_, previous_);
    ReleaseDC(nullptr, dc_);
  }
  ScreenDcWithFont(const ScreenDcWithFont&) = delete;
  ScreenDcWithFont& operator=(const ScreenDcWithFont&) = delete;

  HDC Dc() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace

GdiFont::GdiFont(const FontSpec& font)
    // The height means what CreateFont makes of it: > 0 the cell, < 0 the character, 0 the
    // default. The faces the program names are Japanese ones: ask for their character set.
    : handle_(CreateFontW(font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Utf16(font.face).c_str())) {
  if (handle_ == nullptr) throw std::bad_alloc();
}

GdiFont::~GdiFont() { DeleteObject(handle_); }

int LineHeight(HFONT font) {
  const ScreenDcWithFont screen(font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.Dc(), &metrics);
  return metrics.tmHeight;
}

int TextAdvance(HFONT font, const std::string& text) {
  const ScreenDcWithFont screen(font);
  const std::wstring wide = Utf16(text);
  SIZE extent{};
  GetTextExtentPoint32W(screen.Dc(), wide.c_str(), static_cast<int>(wide.size()), &extent);
  return extent.cx;
}

}  // namespace platform::win32
