#pragma once
// Two small form descriptions, designed at 96 pixels per inch, for the tests of the
// rescaling on other screens: one in the default font, one in a window font of its own.

#include "platform/form.h"
#include "platform/image.h"
#include "platform/std_controls.h"

namespace platform::testing {

// In the default font, so positions scale by the ratio of resolutions, where halves
// show their rounding at 144 dpi.
class DefaultFontForm : public TForm {
 public:
  explicit DefaultFontForm(TComponent* owner) : TForm(owner) {
    SetLeft(192);
    SetTop(107);
    SetClientWidth(401);
    SetClientHeight(263);
    Edit = new TEdit(this);
    Edit->SetBounds(10, 21, 57, 27);
    FixedLabel = new TLabel(this);
    FixedLabel->SetAutoSize(false);
    FixedLabel->SetBounds(5, 7, 33, 19);
    FixedLabel->SetCaption("N = ");
  }
  TEdit* Edit = nullptr;
  TLabel* FixedLabel = nullptr;
};

// In the window font, character height 19, with a control of every kind.
class PGothicForm : public TForm {
 public:
  explicit PGothicForm(TComponent* owner) : TForm(owner) {
    SetClientWidth(416);
    SetClientHeight(263);
    SetFont({"ＭＳ Ｐゴシック", -19});
    Label = new TLabel(this);
    Label->SetBounds(24, 16, 34, 19);
    Label->SetCaption("N = ");
    Picture = new TImage(this);
    Picture->SetBounds(96, 160, 105, 105);
    Edit = new TEdit(this);
    Edit->SetBounds(64, 16, 57, 27);
    Button = new TButton(this);
    Button->SetBounds(96, 128, 75, 25);
    Button->SetCaption("GO");
  }
  TLabel* Label = nullptr;
  TImage* Picture = nullptr;
  TEdit* Edit = nullptr;
  TButton* Button = nullptr;
};

}  // namespace platform::testing
