#include "platform/win32/win32_application.h"

#include <string>

#include "platform/win32/native_peer.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/windows_api.h"
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <objbase.h>

namespace platform::win32 {

Win32Application::Win32Application() {
  // The manifest asks for version 6 of the common controls: have them registered.
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  // Screen readers reach the controls' names through COM (oleacc), in this thread's
  // apartment.
  com_initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

Win32Application::~Win32Application() {
  if (com_initialized_) CoUninitialize();
}

std::string Win32Application::ExecutablePath() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that filled the buffer may have been cut short: try a larger one.
    if (length < path.size()) {
      path.resize(length);
      return Utf8(path);
    }
    path.resize(path.size() * 2);
  }
}

void Win32Application::Run() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab, Shift+Tab, the arrow keys, Space and Enter move and press as in a dialog.
    const HWND active = GetActiveWindow();
    Win32Form* form = Win32Form::FromHandle(active);
    // Before the dialog manager, which gives keys to the focused control.
    if (form != nullptr && form->TakeCopyKey(message)) continue;
    if (form != nullptr && IsDialogMessageW(active, &message) != FALSE) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Application::Quit() { PostQuitMessage(0); }

void Win32Application::ShowErrorBox(peer::Form* owner, const std::string& title, const std::string& text) {
  // The owner is disabled while the box is up, and active again after it.
  const HWND owner_window = owner != nullptr ? dynamic_cast<NativePeer&>(*owner).Handle() : nullptr;
  MessageBoxW(owner_window, Utf16(text).c_str(), Utf16(title).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace platform::win32
