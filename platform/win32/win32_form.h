#pragma once
// The form peer on Windows: a top-level window of the form's own window class whose
// client area holds the controls as child windows. Its window procedure serves the
// controls as a dialog's does: their notifications, the default push button that
// follows the keyboard focus, the focus kept while the window is inactive, and the
// background of the labels. Around them: the Copy key, the clipboard and the save dialog.
// The manifest declares the program aware of each monitor's resolution, so the window
// is told when it moves onto a screen of another one (WM_DPICHANGED).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/peers.h"
#include "platform/win32/native_peer.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_font.h"

namespace platform::win32 {

class Win32Form final : public peer::Form, public NativePeer, public peer::DesktopForm {
 public:
  // Creates the window, hidden, at the system's default place and size. Throws
  // std::bad_alloc when the system has no room for another window.
  Win32Form(const std::string& class_name, std::function<void()> on_close);
  ~Win32Form() override;
  Win32Form(const Win32Form&) = delete;
  Win32Form& operator=(const Win32Form&) = delete;

  // The form that owns window, or null when window is not a form's.
  static Win32Form* FromHandle(HWND window);

  HWND Handle() const override { return window_; }

  // For the controls: the font they take, an identifier for a new one, and the
  // keyboard focus.
  HFONT Font() const;
  int NewControlId() { return next_control_id_++; }
  // Gives control the focus now if the window is shown, else when it is activated.
  void FocusControl(HWND control);
  // A control has taken the focus; a push button then becomes the default button.
  void ControlFocused(HWND control, bool is_push_button);

  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetOuterPosition(int left, int top) override;
  peer::Position OuterPosition() const override;
  void SetClientSize(int width, int height) override;
  peer::Extent ClientSize() const override;
  void SetColor(TColor color) override;
  void SetFont(const FontSpec& font) override;
  int TextHeight() const override;
  void SetWindowState(TWindowState state) override;
  TWindowState WindowState() const override;
  void SetTabOrder(const std::vector<peer::WinControl*>& order) override;
  void Show() override;
  bool Visible() const override;
  void Close() override;
  void Update() override;

  void SetCopyCommand(std::function<void()> command) override;
  void CopyImageToClipboard(const Raster& picture) override;
  void CopyTextToClipboard(const std::string& text) override;
  std::optional<std::string> AskSaveFileName(const peer::SaveFileRequest& request) override;
  void SetOnResolutionChanged(std::function<void(int pixels_per_inch)> handler) override;
  // The message loop's look at a key before the dialog manager's: Ctrl+C gives the
  // Copy command unless the focused control copies for itself. True when taken.
  bool TakeCopyKey(const MSG& message);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  LRESULT OnCommand(WPARAM wparam, LPARAM lparam) noexcept;
  LRESULT OnActivate(HWND window, WPARAM wparam, LPARAM lparam) noexcept;
  // The window is on a screen of another resolution now: the layer lays the form out
  // again, then the window takes the place the system suggests, and its size where the
  // layer has set none.
  void OnResolutionChanged(int pixels_per_inch, const RECT& suggested) noexcept;
  // Hands the focus back to the control that had it; false when there is none.
  bool RestoreFocus() noexcept;
  void ReleaseBrush();

  HWND window_ = nullptr;
  std::function<void()> on_close_;
  std::function<void()> copy_command_;
  ClipboardImage clipboard_image_;
  std::function<void(int)> on_resolution_changed_;
  std::unique_ptr<GdiFont> font_;
  COLORREF background_color_;
  HBRUSH background_brush_;
  bool owns_brush_ = false;
  // The state the window takes when it is shown; a hidden window has no other.
  TWindowState shown_state_ = wsNormal;
  HWND focus_control_ = nullptr;
  HWND default_button_ = nullptr;
  // The dialog manager sends IDOK (1) for Enter and IDCANCEL (2) for Esc: the controls'
  // identifiers start well above them.
  int next_control_id_ = 100;
  // While the window's resolution changes: the new one, and whether the layer has set
  // the client size for it.
  UINT changing_to_pixels_per_inch_ = 0;
  bool client_size_set_ = false;
};

}  // namespace platform::win32
