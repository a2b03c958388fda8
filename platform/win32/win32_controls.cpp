// The standard control peers on Windows: the system's own STATIC, EDIT and BUTTON
// windows, children of their form's window.

#include "platform/win32/win32_controls.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/peers.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/win32_font.h"
#include "platform/win32/window_text.h"

namespace platform::win32 {

namespace {

class Win32Label final : public ControlPeer<peer::Label> {
 public:
  // No prefix: an "&" in a caption is shown, not taken for a shortcut key.
  explicit Win32Label(peer::Form& parent) : ControlPeer(parent, L"STATIC", SS_LEFT | SS_NOPREFIX, 0) {}

  void SetCaption(const std::string& caption) override { ChangeWindowText(Handle(), caption); }

  peer::Extent TextExtent(const std::string& text) const override {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    return {TextAdvance(font, text), LineHeight(font)};
  }
};

class Win32Edit final : public FocusablePeer<peer::Edit> {
 public:
  explicit Win32Edit(peer::Form& parent)
      : FocusablePeer(parent, L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

  void SetText(const std::string& text) override { ChangeWindowText(Handle(), text); }
  std::string Text() const override { return WindowText(Handle()); }

  void Notified(WORD code) noexcept override {
    if (code == EN_SETFOCUS) Form().ControlFocused(Handle(), false);
  }
};

class Win32Button final : public FocusablePeer<peer::Button> {
 public:
  // BS_NOTIFY: the form hears when the button takes the focus, to make it the default.
  Win32Button(peer::Form& parent, std::function<void()> on_click)
      : FocusablePeer(parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0), on_click_(std::move(on_click)) {}

  void SetCaption(const std::string& caption) override { ChangeWindowText(Handle(), caption); }
  std::string Caption() const override { return WindowText(Handle()); }

  void Notified(WORD code) noexcept override {
    switch (code) {
      case BN_SETFOCUS:
        Form().ControlFocused(Handle(), true);
        break;
      // With BS_NOTIFY the second click of a double click comes as BN_DOUBLECLICKED:
      // it is a click all the same.
      case BN_CLICKED:
      case BN_DOUBLECLICKED:
        if (on_click_) on_click_();
        break;
      default:
        break;
    }
  }

 private:
  std::function<void()> on_click_;
};

}  // namespace

std::unique_ptr<peer::Label> MakeLabel(peer::Form& parent) { return std::make_unique<Win32Label>(parent); }

std::unique_ptr<peer::Edit> MakeEdit(peer::Form& parent) { return std::make_unique<Win32Edit>(parent); }

std::unique_ptr<peer::Button> MakeButton(peer::Form& parent, std::function<void()> on_click) {
  return std::make_unique<Win32Button>(parent, std::move(on_click));
}

}  // namespace platform::win32
