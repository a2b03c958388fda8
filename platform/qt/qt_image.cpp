#include "platform/qt/qt_image.h"

#include <QAction>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QPointingDevice>
#include <QStyleHints>
#include <QToolTip>
#include <QVariant>
#include <cstddef>
#include <limits>
#include <optional>

namespace platform::qt {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {
  touch_hold_.setSingleShot(true);
  connect(&touch_hold_, &QTimer::timeout, this, [this] {
    touch_drags_ = true;
    SendDrag(peer::PointerDrag::kPress, touch_at_);
  });
}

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

void ImageWidget::SetNavigationKeys(std::function<void(peer::NavigationKey)> keys) {
  navigation_keys_ = std::move(keys);
  keyboard_pos_ = {};
  if (!navigation_keys_) {
    // Clicks leave the focus where it was, with or without keys: Enter still presses
    // the button that has it.
    setFocusPolicy(Qt::NoFocus);
    return;
  }
  setFocusPolicy(Qt::TabFocus);
  // After the last tab stop of the window's focus chain.
  QWidget* last = nullptr;
  for (QWidget* widget = window()->nextInFocusChain(); widget != window(); widget = widget->nextInFocusChain()) {
    if (widget != this && (widget->focusPolicy() & Qt::TabFocus) != 0) last = widget;
  }
  if (last != nullptr) QWidget::setTabOrder(last, this);
}

void ImageWidget::ShowToolTipAt(QPoint pos, const QString& text) {
  if (text.isEmpty()) {
    QToolTip::hideText();
    placed_tip_shown_ = false;
    keyboard_pos_ = {};
    return;
  }
  keyboard_pos_ = pos;
  placed_tip_shown_ = true;
  // Shown until the focus moves (Qt hides a tip then) or the pointer leaves the column;
  // not timed out while the user reads it.
  QToolTip::showText(mapToGlobal(pos), text, this, QRect(pos.x(), 0, 1, height()), std::numeric_limits<int>::max());
}

void ImageWidget::keyPressEvent(QKeyEvent* event) {
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
    QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, keyboard_pos_, mapToGlobal(keyboard_pos_));
    contextMenuEvent(&menu_event);
    return;
  }
  std::optional<peer::NavigationKey> key;
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Left: key = peer::NavigationKey::kLeft; break;
      case Qt::Key_Right: key = peer::NavigationKey::kRight; break;
      case Qt::Key_PageUp: key = peer::NavigationKey::kPageUp; break;
      case Qt::Key_PageDown: key = peer::NavigationKey::kPageDown; break;
      case Qt::Key_Home: key = peer::NavigationKey::kHome; break;
      case Qt::Key_End: key = peer::NavigationKey::kEnd; break;
      case Qt::Key_Escape: key = peer::NavigationKey::kEscape; break;
      default: break;
    }
  } else if (modifiers == Qt::ShiftModifier) {
    switch (event->key()) {
      case Qt::Key_Left: key = peer::NavigationKey::kShiftLeft; break;
      case Qt::Key_Right: key = peer::NavigationKey::kShiftRight; break;
      case Qt::Key_Home: key = peer::NavigationKey::kShiftHome; break;
      case Qt::Key_End: key = peer::NavigationKey::kShiftEnd; break;
      default: break;
    }
  }
  if (!key || !navigation_keys_) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A copy: the keys may be replaced while they run.
  const std::function<void(peer::NavigationKey)> keys = navigation_keys_;
  keys(*key);
}

void ImageWidget::focusOutEvent(QFocusEvent* event) {
  // The keyboard's tip goes with the focus, taken off the screen here rather than left to
  // the tooltip's own timers; a context menu opened over the chart keeps it.
  if (placed_tip_shown_ && event->reason() != Qt::PopupFocusReason) {
    QToolTip::hideText();
    placed_tip_shown_ = false;
  }
  QWidget::focusOutEvent(event);
}

void ImageWidget::Drag(peer::PointerDrag what, QMouseEvent* event) {
  // The main button's alone (a mouse's left, a pen's tip, a finger); moves come only while
  // a button is down.
  const bool main_button =
      what == peer::PointerDrag::kMove ? (event->buttons() & Qt::LeftButton) != 0 : event->button() == Qt::LeftButton;
  if (!main_button) return;
  // Qt gives a finger on a touchscreen as the mouse, from that device.
  const QPointingDevice* device = event->pointingDevice();
  if (device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen) {
    TouchDrag(what, event->position().toPoint());
  } else {
    SendDrag(what, event->position().toPoint());
  }
}

void ImageWidget::TouchDrag(peer::PointerDrag what, QPoint at) {
  const QStyleHints* hints = QGuiApplication::styleHints();
  switch (what) {
    case peer::PointerDrag::kPress:
      touch_drags_ = false;
      touch_at_ = at;
      touch_hold_.start(hints->mousePressAndHoldInterval());
      break;
    case peer::PointerDrag::kMove:
      if (touch_drags_) {
        SendDrag(what, at);
      } else if ((at - touch_at_).manhattanLength() > hints->startDragDistance()) {
        // Moved before the time was up: a swipe, not a hold.
        touch_hold_.stop();
      }
      break;
    case peer::PointerDrag::kRelease:
      touch_hold_.stop();
      if (touch_drags_) {
        touch_drags_ = false;
        SendDrag(what, at);
      }
      break;
  }
}

void ImageWidget::SendDrag(peer::PointerDrag what, QPoint at) {
  if (!pointer_drag) return;
  // A copy: the handler may be replaced while it runs.
  const std::function<void(peer::PointerDrag, int, int)> drag = pointer_drag;
  drag(what, at.x(), at.y());
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
  Drag(peer::PointerDrag::kPress, event);
  QWidget::mousePressEvent(event);
}

void ImageWidget::mouseMoveEvent(QMouseEvent* event) {
  Drag(peer::PointerDrag::kMove, event);
  QWidget::mouseMoveEvent(event);
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
  Drag(peer::PointerDrag::kRelease, event);
  QWidget::mouseReleaseEvent(event);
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
    if (menu_entries[i].checked) {
      action->setCheckable(true);
      action->setChecked(menu_entries[i].checked());
    }
  }
  // From the keyboard (the menu key, Shift+F10) at the keyboard's place on the image.
  const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(keyboard_pos_) : event->globalPos();
  const QAction* chosen = menu.exec(at);
  if (chosen == nullptr) return;
  // Run once the menu is closed, from a copy: the action may set new entries.
  const std::function<void()> action = menu_entries.at(chosen->data().value<std::size_t>()).action;
  if (action) action();
}

}  // namespace platform::qt
