#pragma once
// Every Win32 peer is a NativePeer as well: the window behind a platform object, for the
// other peers (a control's parent form) and for tests that drive the windows. A control's
// window leads back to its peer, which hears the notifications the window sends its form.

#include "platform/win32/windows_api.h"

namespace platform::win32 {

class NativePeer {
 public:
  // Null once the window has been destroyed.
  virtual HWND Handle() const = 0;

 protected:
  ~NativePeer() = default;
};

// The peer of a control's window: the form's window procedure finds it from the
// window's handle to pass it the notifications (WM_COMMAND) the window sends.
class ControlWindow : public NativePeer {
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

}  // namespace platform::win32
