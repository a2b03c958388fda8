#include "platform/qt/qt_form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPalette>
#include <QResizeEvent>
#include <QShowEvent>
#include <QString>
#include <QTimer>

#include "platform/qt/native_peer.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_save_dialog.h"

namespace platform::qt {

namespace {

// Long enough for any window manager to maximise; without one nothing happens at all.
constexpr int kWindowStateTimeoutMs = 2000;

}  // namespace

void FormWidget::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (on_close_) on_close_();
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (on_resize) on_resize();
}

void FormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (on_show) on_show();
}

QtForm::QtForm(std::function<void()> on_close) : widget_(std::make_unique<FormWidget>(std::move(on_close))) {
  widget_->setAutoFillBackground(true);
  widget_->on_show = [this] { WatchScreen(); };
}

QtForm::~QtForm() = default;

void QtForm::SetCaption(const std::string& caption) { widget_->setWindowTitle(QString::fromStdString(caption)); }

std::string QtForm::Caption() const { return widget_->windowTitle().toStdString(); }

// A top-level widget's pos() is that of its outer frame, its size that of the client area.
void QtForm::SetOuterPosition(int left, int top) { widget_->move(left, top); }

peer::Position QtForm::OuterPosition() const { return {widget_->x(), widget_->y()}; }

void QtForm::SetClientSize(int width, int height) { widget_->resize(width, height); }

peer::Extent QtForm::ClientSize() const { return {widget_->width(), widget_->height()}; }

void QtForm::SetColor(TColor color) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(color, palette));
  widget_->setPalette(palette);
}

void QtForm::SetFont(const FontSpec& font) {
  const QFont window_font = ToQFont(font);
  widget_->setFont(window_font);
  // The controls take it too, each told: once the window has gone onto another screen,
  // Qt holds the font a child had inherited as the child's own and passes no new one on.
  for (QWidget* control : widget_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isWindow()) control->setFont(window_font);
  }
}

int QtForm::TextHeight() const {
  const QFontMetrics metrics(widget_->font());
  return metrics.ascent() + metrics.descent();
}

void QtForm::SetWindowState(TWindowState state) {
  if (state == WindowState()) return;
  if (!widget_->isVisible()) {
    // Takes effect when the window is shown.
    widget_->setWindowState(state == wsMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
    return;
  }
  const QSize old_size = widget_->size();
  if (state == wsMaximized) {
    widget_->showMaximized();
  } else {
    widget_->showNormal();
  }
  WaitForResize(old_size);
}

TWindowState QtForm::WindowState() const { return widget_->isMaximized() ? wsMaximized : wsNormal; }

void QtForm::WaitForResize(QSize old_size) {
  // The window system answers showMaximized() later, with a resize event.
  if (widget_->size() != old_size) return;
  QEventLoop loop;
  QTimer timeout;
  timeout.setSingleShot(true);
  QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
  widget_->on_resize = [&] {
    if (widget_->size() != old_size) loop.quit();
  };
  timeout.start(kWindowStateTimeoutMs);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  widget_->on_resize = nullptr;
}

void QtForm::SetTabOrder(const std::vector<peer::WinControl*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(dynamic_cast<NativePeer&>(*order[i - 1]).Widget(),
                         dynamic_cast<NativePeer&>(*order[i]).Widget());
  }
}

void QtForm::Show() { widget_->show(); }

bool QtForm::Visible() const { return widget_->isVisible(); }

void QtForm::Close() { widget_->close(); }

void QtForm::Update() { widget_->repaint(); }

void QtForm::SetCopyCommand(std::function<void()> command) {
  delete copy_shortcut_;
  copy_shortcut_ = nullptr;
  if (!command) return;
  // The platform's Copy keys anywhere in the window; an edit box with the focus takes
  // them first for its own text.
  copy_shortcut_ = new QShortcut(QKeySequence::Copy, widget_.get());
  copy_shortcut_->setContext(Qt::WindowShortcut);
  QObject::connect(copy_shortcut_, &QShortcut::activated, copy_shortcut_, std::move(command));
}

void QtForm::CopyImageToClipboard(const Raster& picture) { PutImageOnClipboard(picture); }

void QtForm::CopyTextToClipboard(const std::string& text) { PutTextOnClipboard(text); }

std::optional<std::string> QtForm::AskSaveFileName(const peer::SaveFileRequest& request) {
  return ShowSaveFileDialog(widget_.get(), request);
}

void QtForm::SetOnResolutionChanged(std::function<void(int pixels_per_inch)> handler) {
  on_resolution_changed_ = std::move(handler);
}

void QtForm::WatchScreen() {
  QWindow* window = widget_->windowHandle();
  if (window == nullptr || window == watched_window_) return;
  watched_window_ = window;
  // Queued: the layout follows once Qt has moved the widgets onto the new screen. The
  // screen is asked for then: the one the signal named may have gone in between.
  QObject::connect(
      window, &QWindow::screenChanged, widget_.get(),
      [this] {
        FollowScreen(widget_->screen());
        ReportResolution();
      },
      Qt::QueuedConnection);
  FollowScreen(window->screen());
}

void QtForm::FollowScreen(QScreen* screen) {
  QObject::disconnect(screen_resolution_connection_);
  if (screen == nullptr) return;
  screen_resolution_connection_ =
      QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, widget_.get(), [this] { ReportResolution(); });
}

void QtForm::ReportResolution() {
  const QScreen* screen = widget_->screen();
  // Font heights scale with the vertical resolution, as at start (qt_screen.cpp).
  if (screen != nullptr && on_resolution_changed_) on_resolution_changed_(qRound(screen->logicalDotsPerInchY()));
}

}  // namespace platform::qt
