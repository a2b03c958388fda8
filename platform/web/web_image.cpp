#include "platform/web/web_image.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/web/web_events.h"
#include "platform/web/web_form.h"
#include "platform/web/web_page.h"

namespace platform::web {

namespace {

std::vector<WebImage*>& Images() {
  static std::vector<WebImage*> images;
  return images;
}

}  // namespace

WebImage::WebImage(peer::Form& parent) : WebControl(parent, page::NewImage(dynamic_cast<WebForm&>(parent).Element())) {
  Images().push_back(this);
  Listen(Element(), [this](const page::Event& event) { OnEvent(event); });
}

WebImage::~WebImage() {
  Forget(Element());
  std::erase(Images(), this);
}

void WebImage::SetPicture(const Raster* picture) {
  picture_ = dynamic_cast<const WebRaster*>(picture);
  if (picture_ == nullptr) {
    page::ClearPicture(Element());
    on_canvas_ = nullptr;
  }
  invalid_ = picture_ != nullptr;
}

void WebImage::Invalidate() { invalid_ = picture_ != nullptr; }

// The browser shows the page only once the program waits: the picture goes onto the
// canvas then (web_events.cpp), once, however often the program updates before.
void WebImage::Update() {}

// Only the rectangle that holds every pixel changed since goes onto the canvas: a new
// selection changes a few bars, and putting a whole full-screen picture takes WebKit
// longer than a frame. Another picture, or one of another size, goes on whole.
void WebImage::Paint() {
  if (!invalid_ || picture_ == nullptr) return;
  invalid_ = false;
  const int width = picture_->Width();
  const int height = picture_->Height();
  const peer::Bounds changed = picture_->TakeChanged();
  if (picture_ != on_canvas_ || width != on_canvas_size_.width || height != on_canvas_size_.height) {
    page::ShowPicture(Element(), picture_->Pixels(), width, height, {0, 0, width, height});
    on_canvas_ = picture_;
    on_canvas_size_ = {width, height};
  } else if (changed.width > 0 && changed.height > 0) {
    page::ShowPicture(Element(), picture_->Pixels(), width, height, changed);
  }
}

void PaintInvalidatedImages() {
  for (WebImage* image : Images()) image->Paint();
}

void WebImage::SetToolTipSource(std::function<std::string(int x, int y)> source) {
  tool_tip_source_ = std::move(source);
}

void WebImage::SetContextMenu(std::vector<peer::MenuEntry> entries) { menu_entries_ = std::move(entries); }

void WebImage::SetNavigationKeys(std::function<void(peer::NavigationKey)> keys) {
  navigation_keys_ = std::move(keys);
  keyboard_x_ = keyboard_y_ = 0;
  // A tab stop after the form's other controls while there are keys.
  page::SetImageTabStop(Element(), static_cast<bool>(navigation_keys_));
}

void WebImage::ShowToolTipAt(int x, int y, const std::string& text) {
  if (dragging_) tip_placed_by_drag_ = !text.empty();
  if (text.empty()) {
    keyboard_x_ = keyboard_y_ = 0;
  } else {
    keyboard_x_ = x;
    keyboard_y_ = y;
  }
  page::ShowToolTip(Element(), x, y, text);
}

void WebImage::OnEvent(const page::Event& event) {
  switch (event.kind) {
    case page::EventKind::kPointerMove:
      // Once a drag has shown its own values, the pointer's do not replace them.
      if (tool_tip_source_ && !tip_placed_by_drag_) {
        const std::function<std::string(int, int)> source = tool_tip_source_;
        page::ShowToolTip(Element(), event.a, event.b, source(event.a, event.b));
      }
      break;
    case page::EventKind::kPointerLeave:
    case page::EventKind::kFocusLeft: page::ShowToolTip(Element(), 0, 0, ""); break;
    case page::EventKind::kContextMenu:
      // From the keyboard (a is -1): at the keyboard's place on the image.
      if (event.a < 0) {
        OpenMenu(keyboard_x_, keyboard_y_);
      } else {
        OpenMenu(event.a, event.b);
      }
      break;
    case page::EventKind::kMenuChosen: {
      const auto index = static_cast<std::size_t>(event.a);
      if (index >= menu_entries_.size()) break;
      // From a copy: the action may set new entries.
      const std::function<void()> action = menu_entries_[index].action;
      if (action) action();
      break;
    }
    case page::EventKind::kNavigationKey:
      if (navigation_keys_ && event.a >= 0 && event.a <= static_cast<int>(peer::NavigationKey::kEscape)) {
        const std::function<void(peer::NavigationKey)> keys = navigation_keys_;
        keys(static_cast<peer::NavigationKey>(event.a));
      }
      break;
    case page::EventKind::kDragPress: Drag(peer::PointerDrag::kPress, event); break;
    case page::EventKind::kDragMove: Drag(peer::PointerDrag::kMove, event); break;
    case page::EventKind::kDragRelease: Drag(peer::PointerDrag::kRelease, event); break;
    default: break;
  }
}

void WebImage::SetPointerDrag(std::function<void(peer::PointerDrag, int x, int y)> drag) { drag_ = std::move(drag); }

void WebImage::Drag(peer::PointerDrag what, const page::Event& event) {
  dragging_ = what != peer::PointerDrag::kRelease;
  if (what == peer::PointerDrag::kPress) tip_placed_by_drag_ = false;
  if (!drag_) return;
  // From a copy: the handler may set another.
  const std::function<void(peer::PointerDrag, int, int)> drag = drag_;
  drag(what, event.a, event.b);
}

void WebImage::OpenMenu(int x, int y) {
  if (menu_entries_.empty()) return;
  std::vector<page::MenuItem> entries;
  for (const peer::MenuEntry& entry : menu_entries_) {
    const page::MenuItem::Check check = !entry.checked    ? page::MenuItem::Check::kNone
                                        : entry.checked() ? page::MenuItem::Check::kChecked
                                                          : page::MenuItem::Check::kUnchecked;
    entries.push_back({entry.caption, !entry.enabled || entry.enabled(), check});
  }
  page::ShowToolTip(Element(), 0, 0, "");
  page::ShowMenu(Element(), x, y, entries);
}

}  // namespace platform::web
