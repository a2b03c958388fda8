/*
 * Passes each call on to a peer window made beside the owner form's peer, and passes the peer's
 * closing back to OnClose.
 */
#include "platform/text_window.h"

#include "platform/event_dispatch.h"

namespace platform {

TTextWindow::TTextWindow(TForm& owner)
    : peer_(peer::NewTextWindow(owner.Peer(), [this] {
        // OnClose is read when the window closes, so it may be set or replaced after construction.
        if (OnClose) DispatchEvent(OnClose);
      })) {}

TTextWindow::~TTextWindow() {
  // Closing as the window goes tells nobody: its owner is going too.
  OnClose = nullptr;
  peer_.reset();
}

void TTextWindow::SetCaption(const std::string& caption) { peer_->SetCaption(caption); }
void TTextWindow::SetText(const std::string& text) { peer_->SetText(text); }
std::string TTextWindow::Text() const { return peer_->Text(); }
void TTextWindow::Show() { peer_->Show(); }
bool TTextWindow::Visible() const { return peer_->Visible(); }
void TTextWindow::Close() { peer_->Close(); }

}  // namespace platform
