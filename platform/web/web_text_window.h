#pragma once
// The text window peer in a browser: a window of the page in front of the forms, its
// caption bar over a read-only text area (web_text_window.js).

#include <functional>
#include <string>

#include "platform/peers.h"
#include "platform/web/native_peer.h"

namespace platform::web {

class WebTextWindow final : public peer::TextWindow, public NativePeer {
 public:
  explicit WebTextWindow(std::function<void()> on_close);
  ~WebTextWindow() override;
  WebTextWindow(const WebTextWindow&) = delete;
  WebTextWindow& operator=(const WebTextWindow&) = delete;

  int Element() const override { return element_; }

  void SetCaption(const std::string& caption) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void Show() override;
  bool Visible() const override;
  void Close() override;

 private:
  int element_;
  std::function<void()> on_close_;
};

}  // namespace platform::web
