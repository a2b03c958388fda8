#pragma once
// The control peers in Qt: QLabel, QLineEdit and QPushButton, each a child of its form's
// widget, named for screen readers (the accessibility service).

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>

#include "platform/peers.h"
#include "platform/qt/native_peer.h"

namespace platform::qt {

// The widget of a form peer, the parent of its controls' widgets.
QWidget* ParentWidget(peer::Form& parent);

template <class Interface, class WidgetType>
class QtControl : public Interface, public NativePeer, public peer::AccessibleControl {
 public:
  explicit QtControl(peer::Form& parent) : widget_(new WidgetType(ParentWidget(parent))) {
    // A child of a hidden form shows with the form.
    widget_->show();
  }
  ~QtControl() override { delete widget_.data(); }

  QWidget* Widget() const override { return widget_; }

  void SetBounds(const peer::Bounds& bounds) override {
    widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
  }
  peer::Bounds GetBounds() const override {
    const QRect geometry = widget_->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
  }
  void Update() override { widget_->repaint(); }
  void SetAccessibleName(const std::string& name) override { widget_->setAccessibleName(QString::fromStdString(name)); }

 protected:
  WidgetType& Typed() const { return *widget_; }

 private:
  // Null once the form's widget has taken its children with it.
  QPointer<WidgetType> widget_;
};

template <class Interface, class WidgetType>
class QtWinControl : public QtControl<Interface, WidgetType> {
 public:
  using QtControl<Interface, WidgetType>::QtControl;
  void SetFocus() override { this->Typed().setFocus(Qt::OtherFocusReason); }
  bool Focused() const override { return this->Typed().hasFocus(); }
};

class QtLabel final : public QtControl<peer::Label, QLabel> {
 public:
  explicit QtLabel(peer::Form& parent) : QtControl(parent) { Typed().setTextFormat(Qt::PlainText); }

  void SetCaption(const std::string& caption) override { Typed().setText(QString::fromStdString(caption)); }

  peer::Extent TextExtent(const std::string& text) const override {
    const QFontMetrics metrics(Typed().font());
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.ascent() + metrics.descent()};
  }
};

class QtEdit final : public QtWinControl<peer::Edit, QLineEdit> {
 public:
  using QtWinControl::QtWinControl;
  void SetText(const std::string& text) override { Typed().setText(QString::fromStdString(text)); }
  std::string Text() const override { return Typed().text().toStdString(); }
};

class QtButton final : public QtWinControl<peer::Button, QPushButton> {
 public:
  QtButton(peer::Form& parent, std::function<void()> on_click) : QtWinControl(parent) {
    // Enter and Return click the focused button, as Space does.
    Typed().setAutoDefault(true);
    QObject::connect(&Typed(), &QAbstractButton::clicked, &Typed(), [on_click = std::move(on_click)] { on_click(); });
  }
  void SetCaption(const std::string& caption) override { Typed().setText(QString::fromStdString(caption)); }
  std::string Caption() const override { return Typed().text().toStdString(); }
};

}  // namespace platform::qt
