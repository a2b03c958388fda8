#pragma once
// The control peers on Windows: the system's STATIC, EDIT and BUTTON windows, children
// of their form's window, with the form's font and an identifier of their own, named for
// screen readers (the accessibility service).

#include <functional>
#include <new>
#include <string>

#include "platform/peers.h"
#include "platform/win32/accessible_name.h"
#include "platform/win32/native_peer.h"
#include "platform/win32/win32_form.h"

namespace platform::win32 {

template <class Interface>
class Win32Control : public Interface, public ControlWindow, public peer::AccessibleControl {
 public:
  // A visible child window of window_class: it shows with its form. Throws
  // std::bad_alloc when the system has no room for another window.
  Win32Control(peer::Form& parent, const wchar_t* window_class, DWORD style, DWORD ex_style)
      : form_(dynamic_cast<Win32Form&>(parent)) {
    // Overlapping siblings (the edit boxes over the image) paint in their z-order.
    window_ = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                              form_.Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(form_.NewControlId())),
                              GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) throw std::bad_alloc();
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<ControlWindow*>(this)));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font()), FALSE);
  }
  ~Win32Control() override {
    if (Alive()) DestroyWindow(window_);
  }
  Win32Control(const Win32Control&) = delete;
  Win32Control& operator=(const Win32Control&) = delete;

  // Null once the form's window has taken its children with it.
  HWND Handle() const override { return Alive() ? window_ : nullptr; }

  void SetBounds(const peer::Bounds& bounds) override {
    if (!Alive()) return;
    SetWindowPos(window_, nullptr, bounds.left, bounds.top, bounds.width, bounds.height, SWP_NOZORDER | SWP_NOACTIVATE);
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
class Win32WinControl : public Win32Control<Interface> {
 public:
  using Win32Control<Interface>::Win32Control;

  void SetFocus() override { this->Form().FocusControl(this->Handle()); }
  bool Focused() const override { return this->Handle() != nullptr && GetFocus() == this->Handle(); }
};

class Win32Label final : public Win32Control<peer::Label> {
 public:
  explicit Win32Label(peer::Form& parent);
  void SetCaption(const std::string& caption) override;
  peer::Extent TextExtent(const std::string& text) const override;
};

class Win32Edit final : public Win32WinControl<peer::Edit> {
 public:
  explicit Win32Edit(peer::Form& parent);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void Notified(WORD code) noexcept override;
};

// Space and Enter press the focused button, as the dialog manager has them.
class Win32Button final : public Win32WinControl<peer::Button> {
 public:
  Win32Button(peer::Form& parent, std::function<void()> on_click);
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void Notified(WORD code) noexcept override;

 private:
  std::function<void()> on_click_;
};

}  // namespace platform::win32
