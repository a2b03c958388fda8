/*
 * Keeps a top-level window and its peer in step: most properties are read from and written to the
 * peer, while the colour, font, tab order and scaling state are held here. A change of resolution
 * sets the font first, derives a position ratio from the text height it really has, and then
 * rescales the controls and the client area. The tab order is a plain list that reaches the window
 * when it is applied, on Show() and after a move.
 */
#include "platform/form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/event_dispatch.h"
#include "platform/form_parent.h"

namespace platform {

// The peer calls back through this, and Closed() looks up on_closed_ only when the window closes,
// so SetOnClosed() may come at any time before that.
TForm::TForm(TComponent* owner, const std::string& class_name)
    : TComponent(owner), peer_(peer::NewForm(class_name, [this] { DispatchEvent([this] { Closed(); }); })) {
  peer_->SetColor(color_);
  peer_->SetOnResolutionChanged(
      [this](int pixels_per_inch) { DispatchEvent([this, pixels_per_inch] { ChangeResolution(pixels_per_inch); }); });
}

TForm::~TForm() {
  // The controls' windows live inside the form's window: they go first.
  DestroyComponents();
}

std::string TForm::Caption() const { return peer_->Caption(); }
void TForm::SetCaption(const std::string& caption) { peer_->SetCaption(caption); }

int TForm::Left() const { return peer_->OuterPosition().left; }
int TForm::Top() const { return peer_->OuterPosition().top; }
// The peer sets both coordinates together, so the other one is read back and passed unchanged.
void TForm::SetLeft(int left) { peer_->SetOuterPosition(left, Top()); }
void TForm::SetTop(int top) { peer_->SetOuterPosition(Left(), top); }

int TForm::ClientWidth() const { return peer_->ClientSize().width; }
int TForm::ClientHeight() const { return peer_->ClientSize().height; }
void TForm::SetClientWidth(int width) { peer_->SetClientSize(width, ClientHeight()); }
void TForm::SetClientHeight(int height) { peer_->SetClientSize(ClientWidth(), height); }

void TForm::SetColor(TColor color) {
  color_ = color;
  peer_->SetColor(color);
}

void TForm::SetFont(const FontSpec& font) {
  font_ = font;
  peer_->SetFont(font);
  for (TComponent* component : Components()) {
    if (auto* control = dynamic_cast<TControl*>(component)) control->ParentFontChanged();
  }
}

void TForm::ScaleFromDesign() {
  if (scaled_from_design_) return;
  scaled_from_design_ = true;
  // On a 96 pixel screen this returns at once, as the form starts at that resolution, and
  // designed_font_ stays unset.
  ChangeResolution(peer::ScreenPixelsPerInch());
}

void TForm::ChangeResolution(int pixels_per_inch) {
  if (pixels_per_inch <= 0 || pixels_per_inch == pixels_per_inch_) return;
  if (!designed_font_) designed_font_ = font_;

  // Which values the program has changed since the last scaling, asked before the new
  // font resizes the labels that size themselves to their caption.
  std::vector<std::pair<TControl*, bool>> controls;
  for (TComponent* component : Components()) {
    if (auto* control = dynamic_cast<TControl*>(component))
      controls.emplace_back(control, control->KeepsScaledBounds());
  }
  // Read before anything is rescaled, because it decides whether the size still is the one the
  // last scaling gave.
  const peer::Extent client = peer_->ClientSize();
  const bool client_kept = client_layout_.Unchanged(client);

  // Copied before scale_ratio_ is overwritten: values the program has changed are rescaled from
  // the old ratio to the new one.
  const ScaleRatio previous_ratio = scale_ratio_;
  pixels_per_inch_ = pixels_per_inch;
  // Must come before the ratio is computed, since TextHeight() measures the font the peer has now.
  SetFont({designed_font_->face, ScaledFontHeight(designed_font_->height, pixels_per_inch)});
  // At the design's own resolution everything is as designed, whatever text height the
  // designed font really has.
  scale_ratio_ = pixels_per_inch == kDesignPixelsPerInch
                     ? ScaleRatio{}
                     : PositionScale(DesignedTextHeight(*designed_font_), peer_->TextHeight(), pixels_per_inch);
  for (const auto& [control, kept] : controls) control->Rescale(kept, previous_ratio, scale_ratio_);
  if (WindowState() == wsNormal) {
    const peer::Extent scaled = client_layout_.At(client_kept, client, previous_ratio, scale_ratio_);
    peer_->SetClientSize(scaled.width, scaled.height);
    // Remembers the size the peer reports, not the one asked for, so an adjustment by the window
    // system is not later taken for a change by the program.
    client_layout_.Remember(peer_->ClientSize());
  }
}

TWindowState TForm::WindowState() const { return peer_->WindowState(); }
void TForm::SetWindowState(TWindowState state) { peer_->SetWindowState(state); }

void TForm::Show() {
  ApplyTabOrder();
  // The focus is placed before the window appears, and an empty tab order leaves it alone.
  if (!tab_order_.empty()) tab_order_.front()->SetFocus();
  peer_->Show();
}

bool TForm::Visible() const { return peer_->Visible(); }
void TForm::Close() { peer_->Close(); }
void TForm::Update() { peer_->Update(); }

TComponent* AsOwner(TForm* form) { return form; }

// Changes the list only; the window learns of it at the next ApplyTabOrder().
void JoinTabOrder(TForm& form, TWinControl* control) { form.tab_order_.push_back(control); }

void LeaveTabOrder(TForm& form, TWinControl* control) { std::erase(form.tab_order_, control); }

int PositionInTabOrder(const TForm& form, const TWinControl* control) {
  const auto& order = form.tab_order_;
  // A control that is not in the order gives the order's size, one past the last position.
  return static_cast<int>(std::find(order.begin(), order.end(), control) - order.begin());
}

void MoveInTabOrder(TForm& form, TWinControl* control, int order) {
  std::erase(form.tab_order_, control);
  // Clamped after the control is taken out, so the end is one less than before. With A, B, C,
  // moving A to 1 gives B, A, C, and moving it to 9 gives B, C, A.
  const auto position = std::clamp<std::ptrdiff_t>(order, 0, std::ssize(form.tab_order_));
  form.tab_order_.insert(form.tab_order_.begin() + position, control);
  form.ApplyTabOrder();
}

void TForm::ApplyTabOrder() {
  std::vector<peer::WinControl*> peers;
  peers.reserve(tab_order_.size());
  for (TWinControl* control : tab_order_) peers.push_back(&control->Peer());
  peer_->SetTabOrder(peers);
}

void TForm::Closed() {
  if (on_closed_) on_closed_();
}

}  // namespace platform
