#pragma once
// The image control peer on Windows: a child window of a class of its own that copies
// its picture, a DibRaster, 1:1 from the raster's DC, and the rasters it shows. Its
// tooltip is a tooltip control that asks the image for the text at the pointer, with a
// second, tracking tool for the text the program places; its context menu is the
// system's popup menu. With navigation keys it is a tab stop of the dialog manager and
// takes the arrow keys. A press of the left button on it captures the mouse for a drag;
// a finger's, once the finger has been held still for half a second.

#include <functional>
#include <string>
#include <vector>

#include "platform/peers.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_raster.h"
#include "platform/win32/windows_api.h"
// commctrl.h needs windows.h before it.
#include <commctrl.h>

namespace platform::win32 {

class Win32Image final : public Win32Control<peer::Image>,
                         public peer::DesktopImage,
                         public peer::KeyboardImage,
                         public peer::DraggableImage {
 public:
  explicit Win32Image(peer::Form& parent);
  ~Win32Image() override;
  Win32Image(const Win32Image&) = delete;
  Win32Image& operator=(const Win32Image&) = delete;

  void SetPicture(const Raster* picture) override;
  void Invalidate() override;
  void SetToolTipSource(std::function<std::string(int x, int y)> source) override;
  void SetContextMenu(std::vector<peer::MenuEntry> entries) override;
  void SetNavigationKeys(std::function<void(peer::NavigationKey)> keys) override;
  void ShowToolTipAt(int x, int y, const std::string& text) override;
  void SetPointerDrag(std::function<void(peer::PointerDrag, int x, int y)> drag) override;

 private:
  static const wchar_t* RegisteredClass();
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  // The picture from the top-left corner, unscaled; the form's background around it.
  void Paint(HWND window, HDC dc) const noexcept;
  // One tool covering the whole window, whose text the tooltip asks for each time it
  // shows (TTN_GETDISPINFO).
  TTTOOLINFOW Tool() const;
  // The tool that shows where the program places it.
  TTTOOLINFOW PlacedTool();
  void HidePlacedTip() noexcept;
  // A navigation key for the program, or the menu key; false for any other key.
  bool KeyPressed(HWND window, WPARAM key) noexcept;
  void CreateToolTip();
  std::wstring TextAt(int x, int y) const;
  void PointerMoved(int x, int y) noexcept;
  void AnswerToolTip(NMTTDISPINFOW& request) noexcept;
  void OpenContextMenu(HWND window, LPARAM lparam) noexcept;
  // The left button's press, its moves while pressed (the window captures the mouse), and
  // its release or the capture's loss, for the program's drag.
  void Drag(peer::PointerDrag what, int x, int y) noexcept;
  // The left button's press: a drag at once, or from a finger (Windows gives a finger on
  // a touch screen as the mouse) one held still for a moment first.
  void Pressed(HWND window, int x, int y) noexcept;
  // A finger's moves before the hold's time is up: one that moves away is a swipe.
  void FingerMoved(HWND window, int x, int y) noexcept;
  void FingerHeld(HWND window) noexcept;
  void StartDrag(HWND window, int x, int y) noexcept;

  const DibRaster* picture_ = nullptr;
  std::function<std::string(int x, int y)> tip_source_;
  HWND tooltip_ = nullptr;
  POINT pointer_{};
  std::wstring tip_text_;
  std::vector<peer::MenuEntry> menu_;
  std::function<void(peer::NavigationKey)> navigation_keys_;
  // Where the program last placed the tip, in client coordinates.
  POINT keyboard_point_{};
  std::wstring placed_text_;
  bool placed_tip_shown_ = false;
  std::function<void(peer::PointerDrag, int, int)> drag_;
  bool dragging_ = false;
  // A finger down on the image and not yet held for long enough, and where it came down.
  bool finger_waiting_ = false;
  POINT finger_point_{};
};

}  // namespace platform::win32
