/*
 * Connects controls to their window system peers: bounds, painting and focus are read from and
 * sent to the peer, with no copy of the current bounds to go stale. Only the layout used for
 * rescaling is remembered here.
 */
#include "platform/control.h"

#include "platform/form_parent.h"

namespace platform {

TControl::TControl(TForm* parent) : TComponent(AsOwner(parent)), parent_(parent) {}

int TControl::Left() const { return Peer().GetBounds().left; }
int TControl::Top() const { return Peer().GetBounds().top; }
int TControl::Width() const { return Peer().GetBounds().width; }
int TControl::Height() const { return Peer().GetBounds().height; }

// Each single setter reads the other three bounds back from the peer and sets all four; SetBounds
// changes several in one move.
void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height) {
  Peer().SetBounds({left, top, width, height});
}

bool TControl::KeepsScaledBounds() const { return layout_.Unchanged(Peer().GetBounds()); }

void TControl::Rescale(bool kept_scaled_bounds, const ScaleRatio& previous_ratio, const ScaleRatio& ratio) {
  SetScaledBounds(layout_.At(kept_scaled_bounds, Peer().GetBounds(), previous_ratio, ratio));
  // Remembers what the peer really has, since an overridden SetScaledBounds may settle on another
  // size. Storing the requested bounds would make the next KeepsScaledBounds report a change by
  // the program.
  layout_.Remember(Peer().GetBounds());
}

void TControl::SetScaledBounds(const peer::Bounds& bounds) {
  SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
}

void TControl::Update() { Peer().Update(); }

TWinControl::TWinControl(TForm* parent) : TControl(parent) { JoinTabOrder(*parent, this); }

// Uses the form's tab order, which must therefore outlive the control.
TWinControl::~TWinControl() { LeaveTabOrder(*Parent(), this); }

int TWinControl::TabOrder() const { return PositionInTabOrder(*Parent(), this); }

void TWinControl::SetTabOrder(int order) { MoveInTabOrder(*Parent(), this, order); }

void TWinControl::SetFocus() { Peer().SetFocus(); }

bool TWinControl::Focused() const { return Peer().Focused(); }

}  // namespace platform
