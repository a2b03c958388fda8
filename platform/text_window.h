#pragma once
// TTextWindow: a secondary window beside a form that shows a text for reading, not modal
// (peer::TextWindow): the user selects and copies from it, screen readers read it, and
// Escape or its close box hides it. It goes with its owner form, which it must not outlive.

#include <functional>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/peers.h"

namespace platform {

class TTextWindow {
 public:
  explicit TTextWindow(TForm& owner);
  ~TTextWindow();
  TTextWindow(const TTextWindow&) = delete;
  TTextWindow& operator=(const TTextWindow&) = delete;

  void SetCaption(const std::string& caption);
  // Lines separated by "\n"; the window sizes itself to them.
  void SetText(const std::string& text);
  std::string Text() const;
  // Shows the window, or raises the one shown, with the focus.
  void Show();
  bool Visible() const;
  void Close();

  // Runs after the window has been closed, by Close() or by the user; null: nothing.
  std::function<void()> OnClose;

  peer::TextWindow& Peer() const { return *peer_; }

 private:
  std::unique_ptr<peer::TextWindow> peer_;
};

}  // namespace platform
