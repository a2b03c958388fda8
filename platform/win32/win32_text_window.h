#pragma once
// The text window peer on Windows: a top-level window owned by its form (so it stays in
// front of the form and goes with it), filled by a read-only multi-line EDIT control,
// which the user selects and copies from and screen readers read as read-only text.
// Escape in it closes the window as its close box does.

#include <functional>
#include <string>

#include "platform/peers.h"
#include "platform/win32/native_peer.h"

namespace platform::win32 {

class Win32TextWindow final : public peer::TextWindow, public NativePeer {
 public:
  // Throws std::bad_alloc when the system has no room for another window.
  Win32TextWindow(peer::Form& owner, std::function<void()> on_close);
  ~Win32TextWindow() override;
  Win32TextWindow(const Win32TextWindow&) = delete;
  Win32TextWindow& operator=(const Win32TextWindow&) = delete;

  HWND Handle() const override { return IsWindow(window_) != FALSE ? window_ : nullptr; }
  // The EDIT control that fills the window.
  HWND TextControl() const { return Handle() != nullptr ? text_ : nullptr; }

  void SetCaption(const std::string& caption) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void Show() override;
  bool Visible() const override;
  void Close() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  static LRESULT CALLBACK TextProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                   DWORD_PTR data) noexcept;
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  // Large enough for every line of the text, within the screen's work area.
  void FitToText();

  HWND window_ = nullptr;
  HWND text_ = nullptr;
  std::function<void()> on_close_;
};

}  // namespace platform::win32
