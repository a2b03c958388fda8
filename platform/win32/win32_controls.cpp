#include "platform/win32/win32_controls.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/win32/win32_font.h"
#include "platform/win32/window_text.h"

namespace platform::win32 {

// No prefix: an "&" in a caption is shown, not taken for a shortcut key.
Win32Label::Win32Label(peer::Form& parent) : Win32Control(parent, L"STATIC", SS_LEFT | SS_NOPREFIX, 0) {}

void Win32Label::SetCaption(const std::string& caption) { ChangeWindowText(Handle(), caption); }

peer::Extent Win32Label::TextExtent(const std::string& text) const {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  return {TextAdvance(font, text), LineHeight(font)};
}

Win32Edit::Win32Edit(peer::Form& parent)
    : Win32WinControl(parent, L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

void Win32Edit::SetText(const std::string& text) { ChangeWindowText(Handle(), text); }

std::string Win32Edit::Text() const { return WindowText(Handle()); }

void Win32Edit::Notified(WORD code) noexcept {
  if (code == EN_SETFOCUS) Form().ControlFocused(Handle(), false);
}

// BS_NOTIFY: the form hears when the button takes the focus, to make it the default.
Win32Button::Win32Button(peer::Form& parent, std::function<void()> on_click)
    : Win32WinControl(parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0), on_click_(std::move(on_click)) {}

void Win32Button::SetCaption(const std::string& caption) { ChangeWindowText(Handle(), caption); }

std::string Win32Button::Caption() const { return WindowText(Handle()); }

void Win32Button::Notified(WORD code) noexcept {
  switch (code) {
    case BN_SETFOCUS: Form().ControlFocused(Handle(), true); break;
    // With BS_NOTIFY the second click of a double click comes as BN_DOUBLECLICKED:
    // it is a click all the same.
    case BN_CLICKED:
    case BN_DOUBLECLICKED:
      if (on_click_) on_click_();
      break;
    default: break;
  }
}

}  // namespace platform::win32
