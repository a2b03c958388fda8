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

  // Multiplies left, top, width and height by ratio; the form does this to every control
  // when it rescales its design for the screen.
  virtual void ChangeScale(const ScaleRatio& ratio);

 private:
  TForm* parent_;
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
