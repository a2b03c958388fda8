#pragma once
// The application peer: the QApplication, its event loop and the error box.

#include <QApplication>
#include <memory>
#include <string>

#include "platform/peers.h"

namespace platform::qt {

class QtApplication final : public peer::Application {
 public:
  QtApplication();
  std::string ExecutablePath() const override;
  void Run() override;
  void Quit() override;
  void ShowErrorBox(peer::Form* owner, const std::string& title, const std::string& text) override;

 private:
  std::unique_ptr<QApplication> owned_;
};

}  // namespace platform::qt
