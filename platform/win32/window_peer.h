#pragma once
// Every Win32 peer is a WindowPeer as well: the window behind a platform object, for the
// other peers (a control's parent form) and for tests that drive the windows.

#include "platform/win32/windows_api.h"

namespace platform::win32 {

class WindowPeer {
 public:
  // Null once the window has been destroyed.
  virtual HWND Handle() const = 0;

 protected:
  ~WindowPeer() = default;
};

}  // namespace platform::win32
