#include "platform/qt/qt_image.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <QVariant>
#include <cstddef>

namespace platform::qt {

void ImageWidget::paintEvent(QPaintEvent* /*event*/) {
  if (picture_ == nullptr) return;
  QPainter painter(this);
  // One bitmap pixel to one screen pixel: the application runs in device pixels.
  painter.drawImage(0, 0, *picture_);
}

bool ImageWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString text =
      tool_tip_source ? QString::fromStdString(tool_tip_source(help->pos().x(), help->pos().y())) : QString();
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  // Shown until the pointer leaves its column of pixels: the next column may hold
  // another k.
  QToolTip::showText(help->globalPos(), text, this, QRect(help->pos().x(), 0, 1, height()));
  return true;
}

void ImageWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_entries.empty()) {
    event->ignore();
    return;
  }
  QMenu menu(this);
  for (std::size_t i = 0; i < menu_entries.size(); ++i) {
    QAction* action = menu.addAction(QString::fromStdString(menu_entries[i].caption));
    action->setData(QVariant::fromValue(i));
    action->setEnabled(!menu_entries[i].enabled || menu_entries[i].enabled());
  }
  const QAction* chosen = menu.exec(event->globalPos());
  if (chosen == nullptr) return;
  // Run once the menu is closed, from a copy: the action may set new entries.
  const std::function<void()> action = menu_entries.at(chosen->data().value<std::size_t>()).action;
  if (action) action();
}

}  // namespace platform::qt
