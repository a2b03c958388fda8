#include "platform/qt/qt_text_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace platform::qt {

TextWindowWidget::TextWindowWidget(QWidget* owner, std::function<void()> on_close)
    : QPlainTextEdit(owner), on_close_(std::move(on_close)) {
  // A window of its own over the owner, not a child drawn inside it.
  setWindowFlags(Qt::Dialog);
  setReadOnly(true);
  // The keyboard moves a caret and selects too, as it does in any text a user reads.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TextWindowWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    close();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TextWindowWidget::closeEvent(QCloseEvent* event) {
  QPlainTextEdit::closeEvent(event);
  if (on_close_) on_close_();
}

QtTextWindow::QtTextWindow(peer::Form& owner, std::function<void()> on_close)
    : widget_(std::make_unique<TextWindowWidget>(dynamic_cast<NativePeer&>(owner).Widget(), std::move(on_close))) {}

QtTextWindow::~QtTextWindow() = default;

void QtTextWindow::SetCaption(const std::string& caption) {
  widget_->setWindowTitle(QString::fromStdString(caption));
  widget_->setAccessibleName(QString::fromStdString(caption));
}

void QtTextWindow::SetText(const std::string& text) {
  widget_->setPlainText(QString::fromStdString(text));
  FitToText();
}

std::string QtTextWindow::Text() const { return widget_->toPlainText().toStdString(); }

void QtTextWindow::Show() {
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
  widget_->setFocus();
}

bool QtTextWindow::Visible() const { return widget_->isVisible(); }

void QtTextWindow::Close() {
  if (widget_->isVisible()) widget_->close();
}

void QtTextWindow::FitToText() {
  const QFontMetrics metrics(widget_->font());
  const QStringList lines = widget_->toPlainText().split('\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  // The document's margins and the frame on both sides, with a few characters to spare
  // for the text layout's own padding and the caret, and a quarter of the lines' height
  // for lines that take a taller font's glyphs (μ, σ from a fallback font).
  const int margins = 2 * static_cast<int>(widget_->document()->documentMargin()) + 2 * widget_->frameWidth();
  const int lines_height = static_cast<int>(lines.size()) * metrics.lineSpacing();
  QSize size(width + margins + 4 * metrics.averageCharWidth(), lines_height + lines_height / 4 + margins);
  const QScreen* screen = widget_->screen();
  if (screen != nullptr) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  widget_->resize(size);
}

}  // namespace platform::qt
