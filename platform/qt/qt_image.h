#pragma once
// The image control peer in Qt: a widget that paints a QImageRaster one bitmap pixel to
// one screen pixel, with the chart's tooltip and context menu (the desktop services of
// the image), and the navigation keys and placed tooltip of a tab stop.

#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/peers.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_raster.h"

namespace platform::qt {

class ImageWidget final : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent = nullptr);
  void SetPicture(const QImage* picture) {
    picture_ = picture;
    update();
  }

  std::function<std::string(int x, int y)> tool_tip_source;
  std::vector<peer::MenuEntry> menu_entries;
  std::function<void(peer::PointerDrag, int x, int y)> pointer_drag;

  // With keys, a tab stop after the window's other widgets; without, none.
  void SetNavigationKeys(std::function<void(peer::NavigationKey)> keys);
  void ShowToolTipAt(QPoint pos, const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Tells pointer_drag what the main button did at the event's place.
  void Drag(peer::PointerDrag what, QMouseEvent* event);
  // A finger's press, move or release at a place: a finger drags only once it has been
  // held still for the system's press-and-hold time; one that moves before, or lifts,
  // is a tap or a swipe, as without drags.
  void TouchDrag(peer::PointerDrag what, QPoint at);
  void SendDrag(peer::PointerDrag what, QPoint at);

  const QImage* picture_ = nullptr;
  std::function<void(peer::NavigationKey)> navigation_keys_;
  // Where the program last placed the tooltip: the keyboard's place on the image, where
  // the context-menu keys open the menu.
  QPoint keyboard_pos_;
  // Whether the tip the program placed is up.
  bool placed_tip_shown_ = false;
  // A finger on the image: where it came down, the time it is held there, and whether
  // it drags.
  QPoint touch_at_;
  QTimer touch_hold_;
  bool touch_drags_ = false;
};

class QtImage final : public QtControl<peer::Image, ImageWidget>,
                      public peer::DesktopImage,
                      public peer::KeyboardImage,
                      public peer::DraggableImage {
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
  void SetNavigationKeys(std::function<void(peer::NavigationKey)> keys) override {
    Typed().SetNavigationKeys(std::move(keys));
  }
  void ShowToolTipAt(int x, int y, const std::string& text) override {
    Typed().ShowToolTipAt({x, y}, QString::fromStdString(text));
  }
  void SetPointerDrag(std::function<void(peer::PointerDrag, int x, int y)> drag) override {
    Typed().pointer_drag = std::move(drag);
  }
};

}  // namespace platform::qt
