#pragma once
// The form peer in Qt: a top-level QWidget whose client area holds the controls.

#include <QShortcut>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/peers.h"
#include "platform/qt/widget_peer.h"

namespace platform::qt {

class FormWidget final : public QWidget {
 public:
  explicit FormWidget(std::function<void()> on_close) : on_close_(std::move(on_close)) {}

  // Runs once for every resize the window system reports.
  std::function<void()> on_resize;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void()> on_close_;
};

class QtForm final : public peer::Form, public WidgetPeer, public peer::DesktopForm {
 public:
  explicit QtForm(std::function<void()> on_close);
  ~QtForm() override;

  QWidget* Widget() const override { return widget_.get(); }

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
  std::optional<std::string> AskSaveFileName(const peer::SaveFileRequest& request) override;

 private:
  // Turns the event loop, without user input, until the window's size changes or the
  // window system has had long enough.
  void WaitForResize(QSize old_size);

  std::unique_ptr<FormWidget> widget_;
  // The Copy key of the window, while it has a command; a child of the widget.
  QShortcut* copy_shortcut_ = nullptr;
};

}  // namespace platform::qt
