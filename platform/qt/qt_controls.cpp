// The control peers in Qt: QLabel, QLineEdit, QPushButton and a widget that paints a
// QImageRaster, each a child of its form's widget.

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QToolTip>
#include <QVariant>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/peers.h"
#include "platform/qt/qimage_raster.h"
#include "platform/qt/widget_peer.h"

namespace platform::qt {

namespace {

QWidget* ParentWidget(peer::Form& parent) { return dynamic_cast<WidgetPeer&>(parent).Widget(); }

template <class Interface, class WidgetType>
class QtControl : public Interface, public WidgetPeer, public peer::AccessibleControl {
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
  void SetAccessibleName(const std::string& name) override {
    widget_->setAccessibleName(QString::fromStdString(name));
  }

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

class ImageWidget final : public QWidget {
 public:
  using QWidget::QWidget;
  void SetPicture(const QImage* picture) {
    picture_ = picture;
    update();
  }

  std::function<std::string(int x, int y)> tool_tip_source;
  std::vector<peer::MenuEntry> menu_entries;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (picture_ == nullptr) return;
    QPainter painter(this);
    // One bitmap pixel to one screen pixel: the application runs in device pixels.
    painter.drawImage(0, 0, *picture_);
  }

  bool event(QEvent* event) override {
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

  void contextMenuEvent(QContextMenuEvent* event) override {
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

 private:
  const QImage* picture_ = nullptr;
};

class QtImage final : public QtControl<peer::Image, ImageWidget>, public peer::DesktopImage {
 public:
  using QtControl::QtControl;
  void SetPicture(const Raster* picture) override {
    const auto* raster = dynamic_cast<const QImageRaster*>(picture);
    Typed().SetPicture(raster != nullptr ? &raster->Image() : nullptr);
  }
  void Invalidate() override { Typed().update(); }
  void SetToolTipSource(std::function<std::string(int x, int y)> source) override {
    Typed().tool_tip_source = std::move(source);
  }
  void SetContextMenu(std::vector<peer::MenuEntry> entries) override {
    Typed().menu_entries = std::move(entries);
    // The context-menu key and the right click reach the widget only if it asks for them.
    Typed().setContextMenuPolicy(Typed().menu_entries.empty() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
  }
};

}  // namespace

}  // namespace platform::qt

namespace platform::peer {

std::unique_ptr<Label> NewLabel(Form& parent) { return std::make_unique<qt::QtLabel>(parent); }

std::unique_ptr<Edit> NewEdit(Form& parent) { return std::make_unique<qt::QtEdit>(parent); }

std::unique_ptr<Button> NewButton(Form& parent, std::function<void()> on_click) {
  return std::make_unique<qt::QtButton>(parent, std::move(on_click));
}

std::unique_ptr<Image> NewImage(Form& parent) { return std::make_unique<qt::QtImage>(parent); }

}  // namespace platform::peer
