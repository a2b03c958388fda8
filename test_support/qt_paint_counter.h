#pragma once
// Counts the paint events a Qt widget receives from the counter's construction on.
// For tests that link Qt Widgets (through platform_qt_testing); the rest of
// test_support needs no toolkit.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace test_support {

class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;  // the widget still paints
  }

 private:
  int count_ = 0;
};

}  // namespace test_support
