/*
 * Ties one text window of the page to the lifetime of a C++ object, which creates it, listens to
 * its events and removes it. The user's closing and the program's own both go through Close().
 */
#include "platform/web/web_text_window.h"

#include <utility>

#include "platform/web/web_events.h"
#include "platform/web/web_page.h"

namespace platform::web {

WebTextWindow::WebTextWindow(std::function<void()> on_close)
    : element_(page::NewTextWindow()), on_close_(std::move(on_close)) {
  // The close box and Escape.
  Listen(element_, [this](const page::Event& event) {
    if (event.kind == page::EventKind::kClose) Close();
  });
}

WebTextWindow::~WebTextWindow() {
  // Comes before the removal, so that no later event reaches the lambda, which holds this.
  Forget(element_);
  page::RemoveTextWindow(element_);
}

void WebTextWindow::SetCaption(const std::string& caption) { page::SetTextWindowCaption(element_, caption); }

void WebTextWindow::SetText(const std::string& text) { page::SetTextWindowText(element_, text); }

std::string WebTextWindow::Text() const { return page::TextWindowText(element_); }

void WebTextWindow::Show() { page::ShowTextWindow(element_); }

bool WebTextWindow::Visible() const { return page::TextWindowVisible(element_); }

void WebTextWindow::Close() {
  if (!Visible()) return;
  page::HideTextWindow(element_);
  if (on_close_) {
    // A copy, since the callback may destroy this object and on_close_ with it; no member is used
    // after the call.
    const std::function<void()> on_close = on_close_;
    on_close();
  }
}

}  // namespace platform::web
