#include "platform/web/web_form.h"

#include <utility>

#include "platform/web/web_clipboard.h"
#include "platform/web/web_colors.h"
#include "platform/web/web_events.h"
#include "platform/web/web_page.h"
#include "platform/web/web_save_dialog.h"

namespace platform::web {

WebForm::WebForm(std::function<void()> on_close) : element_(page::NewForm()), on_close_(std::move(on_close)) {
  Listen(element_, [this](const page::Event& event) {
    if (event.kind == page::EventKind::kClose) {
      Close();
    } else if (event.kind == page::EventKind::kCopyCommand && copy_command_) {
      const std::function<void()> command = copy_command_;
      command();
    } else if (event.kind == page::EventKind::kAddressChanged && on_address_fragment_) {
      const std::function<void()> handler = on_address_fragment_;
      handler();
    } else if (event.kind == page::EventKind::kResolutionChanged && on_resolution_changed_) {
      const std::function<void(int)> handler = on_resolution_changed_;
      handler(peer::ScreenPixelsPerInch());
    }
  });
}

WebForm::~WebForm() {
  Forget(element_);
  page::RemoveForm(element_);
}

void WebForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  page::SetCaption(element_, caption);
}

std::string WebForm::Caption() const { return caption_; }

// A hidden element has no place on the page to read back: the normal place and size are
// kept here, and read from the page only while maximised.
void WebForm::SetOuterPosition(int left, int top) {
  position_ = {left, top};
  if (state_ == wsNormal) page::SetFramePosition(element_, left, top);
}

peer::Position WebForm::OuterPosition() const {
  return state_ == wsMaximized ? page::FramePosition(element_) : position_;
}

void WebForm::SetClientSize(int width, int height) {
  client_size_ = {width, height};
  if (state_ == wsNormal) page::SetClientSize(element_, width, height);
}

peer::Extent WebForm::ClientSize() const { return state_ == wsMaximized ? page::ClientSize(element_) : client_size_; }

void WebForm::SetColor(TColor color) { page::SetFormColor(element_, ToCssColor(color)); }

void WebForm::SetFont(const FontSpec& font) {
  font_ = font;
  // The controls take the client area's font.
  page::SetFormFont(element_, font);
}

int WebForm::TextHeight() const { return page::TextExtent(font_, "").height; }

// The page lays the form out at once: the sizes read next are the new ones.
void WebForm::SetWindowState(TWindowState state) {
  if (state == state_) return;
  state_ = state;
  page::Maximize(element_, state == wsMaximized);
  if (state == wsNormal) {
    page::SetFramePosition(element_, position_.left, position_.top);
    page::SetClientSize(element_, client_size_.width, client_size_.height);
  }
}

TWindowState WebForm::WindowState() const { return state_; }

void WebForm::SetTabOrder(const std::vector<peer::WinControl*>& order) {
  std::vector<int> elements;
  elements.reserve(order.size());
  for (peer::WinControl* control : order) elements.push_back(dynamic_cast<const NativePeer&>(*control).Element());
  page::SetTabOrder(elements);
}

void WebForm::Show() { page::ShowForm(element_); }

bool WebForm::Visible() const { return !closed_ && page::FormVisible(element_); }

void WebForm::Close() {
  if (closed_) return;
  closed_ = true;
  page::RemoveForm(element_);
  if (on_close_) on_close_();
}

// The browser shows the page only once the program waits, and the pictures go onto
// their canvases then (web_application.cpp, WaitForEvent).
void WebForm::Update() {}

// The page posts a change of the device pixel ratio (web_screen.js).
void WebForm::SetOnResolutionChanged(std::function<void(int pixels_per_inch)> handler) {
  on_resolution_changed_ = std::move(handler);
}

void WebForm::SetCopyCommand(std::function<void()> command) { copy_command_ = std::move(command); }

void WebForm::CopyImageToClipboard(const Raster& picture) { PutImageOnClipboard(picture); }

void WebForm::CopyTextToClipboard(const std::string& text) { PutTextOnClipboard(text); }

std::optional<std::string> WebForm::AskSaveFileName(const peer::SaveFileRequest& request) {
  return ShowSaveFileDialog(request);
}

std::string WebForm::PageAddress() const { return page::PageAddress(); }

std::string WebForm::AddressFragment() const { return page::AddressFragment(); }

// The page posts the fragment's changes (web_form.js).
void WebForm::SetOnAddressFragment(std::function<void()> handler) { on_address_fragment_ = std::move(handler); }

void WebForm::ReplaceAddressFragment(const std::string& fragment) { page::ReplaceAddressFragment(fragment); }

}  // namespace platform::web
