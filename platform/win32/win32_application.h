#pragma once
// The application peer on Windows: the thread's message loop with the dialog manager's
// keyboard navigation in the active form, and the system's message box for errors.
// The thread is a COM apartment for the accessibility interface.

#include <string>

#include "platform/peers.h"

namespace platform::win32 {

class Win32Application final : public peer::Application {
 public:
  Win32Application();
  ~Win32Application() override;
  Win32Application(const Win32Application&) = delete;
  Win32Application& operator=(const Win32Application&) = delete;

  std::string ExecutablePath() const override;
  void Run() override;
  void Quit() override;
  void ShowErrorBox(peer::Form* owner, const std::string& title, const std::string& text) override;

 private:
  bool com_initialized_ = false;
};

}  // namespace platform::win32
