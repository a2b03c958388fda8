#pragma once
// TControl: a control placed on a form (its owner and parent), with bounds in the
// form's client coordinates; every setter moves or resizes the control at once.
// TWinControl: a control that takes the keyboard focus, in the form's tab order.

#include "platform/component.h"
#include "platform/design_scaling.h"
#include "platform/peers.h"

namespace platform {

class TForm;

class TControl : public TComponent {
 public:
  explicit TControl(TForm* parent);

  TForm* Parent() const { return parent_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);

  // Paints what is pending, now.
  void Update();

  // The window system's side of the control; for the backend and its tests.
  virtual peer::Control& Peer() const = 0;

  // The form's font has changed; controls that size themselves to it adjust.
  virtual void ParentFontChanged() {}

  // The form rescales its controls whenever its scale ratio changes (form.h), asking
  // each first whether it still has the bounds the last scaling gave it (never scaled:
  // not). Such a control is laid out again from its design; one the program has placed
  // since keeps the program's place and size, rescaled from its bounds at
  // previous_ratio (design_scaling.h, ScaledValue).
  bool KeepsScaledBounds() const;
  void Rescale(bool kept_scaled_bounds, const ScaleRatio& previous_ratio, const ScaleRatio& ratio);

 protected:
  // Places the control at its bounds for a new scale.
  virtual void SetScaledBounds(const peer::Bounds& bounds);

 private:
  TForm* parent_;
  ScaledValue<peer::Bounds> layout_;
};

class TWinControl : public TControl {
 public:
  // Joins the end of the form's tab order.
  explicit TWinControl(TForm* parent);
  ~TWinControl() override;

  // Position in the form's tab order, from 0. Setting it moves the control there and
  // shifts the controls after it; a value beyond the end moves it to the end.
  int TabOrder() const;
  void SetTabOrder(int order);

  void SetFocus();
  bool Focused() const;

  peer::WinControl& Peer() const override = 0;
};

}  // namespace platform
