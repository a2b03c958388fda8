// Reads a message box of another program, for the test that drives the Windows program
// under Wine from outside: the box is found by its caption, its text is read from its
// static control, and the font that control draws with is asked whether it has a glyph
// for every character of the text (no boxes in place of Japanese).
//
// Usage: message_box_probe CAPTION
// Prints the text (UTF-8) on the first line and "glyphs: all" or "glyphs: N missing" on
// the second; exits 1 when no such box is open.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"

namespace {

// The window class of dialog boxes, message boxes among them, and the identifier of a
// message box's text.
constexpr const wchar_t* kDialogClass = L"#32770";
constexpr int kMessageBoxTextId = 0xFFFF;

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The characters of text that the font has no glyph for.
int MissingGlyphs(HFONT font, const std::wstring& text) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size());
  GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, previous);
  DeleteDC(dc);
  int missing = 0;
  for (const WORD glyph : glyphs) missing += glyph == 0xFFFF ? 1 : 0;
  return missing;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: message_box_probe CAPTION\n");
    return 2;
  }
  // The text goes out as UTF-8 bytes, with no line-end translation.
  _setmode(_fileno(stdout), _O_BINARY);
  const HWND box = FindWindowW(kDialogClass, argv[1]);
  if (box == nullptr || !IsWindowVisible(box)) {
    std::fprintf(stderr, "message_box_probe: no message box captioned as asked\n");
    return 1;
  }
  const HWND static_text = GetDlgItem(box, kMessageBoxTextId);
  const std::wstring text = WindowText(static_text);
  // A control without a font of its own draws in the system font.
  auto font = reinterpret_cast<HFONT>(SendMessageW(static_text, WM_GETFONT, 0, 0));
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  const int missing = MissingGlyphs(font, text);

  const std::string utf8 = platform::win32::Utf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  if (missing == 0) {
    std::printf("\nglyphs: all\n");
  } else {
    std::printf("\nglyphs: %d missing\n", missing);
  }
  return 0;
}
