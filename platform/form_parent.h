#pragma once
// What a control needs of the form it is placed on, and no more: the form as the owner
// of its components, and the form's tab order (its focusable controls in the order Tab
// walks them), which the form keeps and has its window follow. form.cpp implements these,
// so that a control's code needs nothing else of its form.

namespace platform {

class TComponent;
class TForm;
class TWinControl;

// The form as the owner that destroys the control with itself.
TComponent* AsOwner(TForm* form);

// At the end of the tab order.
void JoinTabOrder(TForm& form, TWinControl* control);
void LeaveTabOrder(TForm& form, TWinControl* control);
// From 0.
int PositionInTabOrder(const TForm& form, const TWinControl* control);
// To position order (clamped to the order's ends), the others moving up or down.
void MoveInTabOrder(TForm& form, TWinControl* control, int order);

}  // namespace platform
