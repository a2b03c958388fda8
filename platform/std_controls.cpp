/*
 * Each control passes its text and its clicks between the program and a peer, the window system's
 * side of the control, created from the parent form's peer. The label also keeps its own caption,
 * from which it is measured again when the caption, font or bounds change.
 */
#include "platform/std_controls.h"

#include "platform/event_dispatch.h"
#include "platform/form.h"

namespace platform {

TLabel::TLabel(TForm* parent) : TControl(parent), peer_(peer::NewLabel(parent->Peer())) {}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_->SetCaption(caption);
  AdjustSize();
}

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  AdjustSize();
}

void TLabel::ParentFontChanged() { AdjustSize(); }

// The base class places the label first, because AdjustSize keeps the current left and top and
// replaces only the size.
void TLabel::SetScaledBounds(const peer::Bounds& bounds) {
  TControl::SetScaledBounds(bounds);
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!auto_size_) return;
  const peer::Extent extent = peer_->TextExtent(caption_);
  SetBounds(Left(), Top(), extent.width, extent.height);
}

TEdit::TEdit(TForm* parent) : TWinControl(parent), peer_(peer::NewEdit(parent->Peer())) {}

TEdit::~TEdit() = default;

std::string TEdit::Text() const { return peer_->Text(); }
void TEdit::SetText(const std::string& text) { peer_->SetText(text); }

// A click from the peer goes through DispatchEvent, which handles an escaping error; calling
// Click() directly lets the error reach the caller.
TButton::TButton(TForm* parent)
    : TWinControl(parent),
      peer_(peer::NewButton(parent->Peer(), [this] { DispatchEvent([this] { Click(); }); })) {}

TButton::~TButton() = default;

std::string TButton::Caption() const { return peer_->Caption(); }
void TButton::SetCaption(const std::string& caption) { peer_->SetCaption(caption); }

void TButton::Click() {
  if (OnClick) OnClick(this);
}

}  // namespace platform
