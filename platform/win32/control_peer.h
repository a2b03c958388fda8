#pragma once
// What every control peer on Windows shares: a child window in its form's client area,
// with the form's font and an identifier of its own, which the form's window procedure
// finds from its handle to pass it the notifications the window sends.

#include <new>
#include <string>

#include "platform/peers.h"
#include "platform/win32/accessible_name.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/window_peer.h"

namespace platform::win32 {

class ControlWindow : public WindowPeer {
 public:
  // The peer of a control window of a form, or null.
  static ControlWindow* FromHandle(HWND window) {
    return reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }

  // A notification (WM_COMMAND) that the control's window sent its form.
  virtual void Notified(WORD /*code*/) noexcept {}

 protected:
  ~ControlWindow() = default;
};

template <class Interface>
class ControlPeer : public Interface, public ControlWindow, public peer::AccessibleControl {
 public:
  // A visible child window of window_class: it shows with its form. Throws
  // std::bad_alloc when the system has no room for another window.
  ControlPeer(peer::Form& parent, const wchar_t* window_class, DWORD style, DWORD ex_style)
      : form_(dynamic_cast<Win32Form&>(parent)) {
    // Overlapping siblings (the edit boxes over the image) paint in their z-order.
    window_ = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                              form_.Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(form_.NewControlId())),
                              GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) throw std::bad_alloc();
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<ControlWindow*>(this)));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font()), FALSE);
  }
  ~ControlPeer() override {
    if (Alive()) DestroyWindow(window_);
  }
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // Null once the form's window has taken its children with it.
  HWND Handle() const override { return Alive() ? window_ : nullptr; }

  void SetBounds(const peer::Bounds& bounds) override {
    if (!Alive()) return;
    SetWindowPos(window_, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  peer::Bounds GetBounds() const override {
    if (!Alive()) return {};
    RECT rect{};
    GetWindowRect(window_, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window_), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  }

  void Update() override {
    if (Alive()) UpdateWindow(window_);
  }

  void SetAccessibleName(const std::string& name) override {
    if (Alive()) SetAccessibleWindowName(window_, name);
  }

 protected:
  Win32Form& Form() const { return form_; }

 private:
  bool Alive() const { return IsWindow(window_) && FromHandle(window_) == this; }

  Win32Form& form_;
  HWND window_ = nullptr;
};

// A control that takes the keyboard focus.
template <class Interface>
class FocusablePeer : public ControlPeer<Interface> {
 public:
  using ControlPeer<Interface>::ControlPeer;

  void SetFocus() override { this->Form().FocusControl(this->Handle()); }
  bool Focused() const override { return this->Handle() != nullptr && GetFocus() == this->Handle(); }
};

}  // namespace platform::win32
