#pragma once
// The form peer in Qt: a top-level QWidget whose client area holds the controls. It
// tells the layer when its window's screen, or that screen's resolution, changes.

#include <QMetaObject>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/peers.h"
#include "platform/qt/native_peer.h"

namespace platform::qt {

class FormWidget final : public QWidget {
 public:
  explicit FormWidget(std::function<void()> on_close) : on_close_(std::move(on_close)) {}

  // Runs once for every resize the window system reports.
  std::function<void()> on_resize;
  // Runs each time the widget is shown, once it has its window.
  std::function<void()> on_show;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::function<void()> on_close_;
};

class QtForm final : public peer::Form, public NativePeer, public peer::DesktopForm {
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
  void CopyTextToClipboard(const std::string& text) override;
  std::optional<std::string> AskSaveFileName(const peer::SaveFileRequest& request) override;
  void SetOnResolutionChanged(std::function<void(int pixels_per_inch)> handler) override;

 private:
  // From the first show on, the window's screen and that screen's resolution are
  // watched: a window has no screen of its own before it is created.
  void WatchScreen();
  // Listens to the resolution of screen, and no longer to that of the one before.
  void FollowScreen(QScreen* screen);
  void ReportResolution();
  // Turns the event loop, without user input, until the window's size changes or the
  // window system has had long enough.
  void WaitForResize(QSize old_size);

  std::unique_ptr<FormWidget> widget_;
  // The Copy key of the window, while it has a command; a child of the widget.
  QShortcut* copy_shortcut_ = nullptr;
  std::function<void(int)> on_resolution_changed_;
  QWindow* watched_window_ = nullptr;
  QMetaObject::Connection screen_resolution_connection_;
};

}  // namespace platform::qt
