#pragma once
// The image control peer in a browser: an HTML canvas that shows a WebRaster one bitmap
// pixel to one device pixel, with the chart's tooltip and context menu, and the
// navigation keys and placed tooltip of a tab stop, and the pointer's drag (a finger's
// after it has been held still). The picture goes onto the canvas when
// the program next waits, not at every change: the chart changes it thousands of times in
// one command, and the browser shows nothing new before the program waits.

#include <functional>
#include <string>
#include <vector>

#include "platform/peers.h"
#include "platform/web/web_controls.h"
#include "platform/web/web_page.h"
#include "platform/web/web_raster.h"

namespace platform::web {

class WebImage final : public WebControl<peer::Image>,
                       public peer::DesktopImage,
                       public peer::KeyboardImage,
                       public peer::DraggableImage {
 public:
  explicit WebImage(peer::Form& parent);
  ~WebImage() override;

  void SetPicture(const Raster* picture) override;
  void Invalidate() override;
  void Update() override;

  void SetToolTipSource(std::function<std::string(int x, int y)> source) override;
  void SetContextMenu(std::vector<peer::MenuEntry> entries) override;
  void SetNavigationKeys(std::function<void(peer::NavigationKey)> keys) override;
  void ShowToolTipAt(int x, int y, const std::string& text) override;
  void SetPointerDrag(std::function<void(peer::PointerDrag, int x, int y)> drag) override;

  // Puts the picture onto the canvas if it changed since.
  void Paint();

 private:
  void OnEvent(const page::Event& event);
  void OpenMenu(int x, int y);
  void Drag(peer::PointerDrag what, const page::Event& event);

  const WebRaster* picture_ = nullptr;
  bool invalid_ = false;
  // The picture the canvas shows, and its size then; null while it shows none.
  const WebRaster* on_canvas_ = nullptr;
  peer::Extent on_canvas_size_;
  std::function<std::string(int x, int y)> tool_tip_source_;
  std::vector<peer::MenuEntry> menu_entries_;
  std::function<void(peer::NavigationKey)> navigation_keys_;
  std::function<void(peer::PointerDrag, int, int)> drag_;
  // Between a drag's press and its release; and whether the program placed the tip since
  // the press, which the pointer's own values then leave alone until the next press.
  bool dragging_ = false;
  bool tip_placed_by_drag_ = false;
  // Where the program last placed the tooltip: the keyboard's place on the image, where
  // the context-menu keys open the menu.
  int keyboard_x_ = 0;
  int keyboard_y_ = 0;
};

// Puts every changed picture onto its canvas.
void PaintInvalidatedImages();

}  // namespace platform::web
