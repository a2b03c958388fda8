#pragma once
// The text window peer in Qt: a read-only QPlainTextEdit that is a window of its own, a
// dialog-like window over its owner form, so that it stays in front of it and is
// announced by screen readers as a read-only text.

#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <string>

#include "platform/peers.h"
#include "platform/qt/native_peer.h"

namespace platform::qt {

class TextWindowWidget final : public QPlainTextEdit {
 public:
  TextWindowWidget(QWidget* owner, std::function<void()> on_close);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> on_close_;
};

class QtTextWindow final : public peer::TextWindow, public NativePeer {
 public:
  QtTextWindow(peer::Form& owner, std::function<void()> on_close);
  ~QtTextWindow() override;

  QWidget* Widget() const override { return widget_.get(); }

  void SetCaption(const std::string& caption) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void Show() override;
  bool Visible() const override;
  void Close() override;

 private:
  // Large enough for every line of the text, within the screen's available area.
  void FitToText();

  std::unique_ptr<TextWindowWidget> widget_;
};

}  // namespace platform::qt
