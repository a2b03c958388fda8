#pragma once
// Fonts of the windows and controls: a GDI font made from a font description, and the
// text measures the layer asks of it.

#include <string>

#include "platform/canvas_types.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Owns one HFONT.
class GdiFont {
 public:
  // Throws std::bad_alloc when GDI cannot make the font.
  explicit GdiFont(const FontSpec& font);
  ~GdiFont();
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  HFONT Handle() const { return handle_; }

 private:
  HFONT handle_;
};

// Height of a line of text (tmHeight: ascent + descent) in font, on the screen.
int LineHeight(HFONT font);
// Advance width of text in font, on the screen.
int TextAdvance(HFONT font, const std::string& text);

}  // namespace platform::win32
