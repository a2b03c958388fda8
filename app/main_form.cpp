#include "app/main_form.h"

#include <functional>

using namespace platform;

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  SetCaption("Form1");
  SetLeft(192);
  SetTop(107);
  SetClientWidth(416);
  SetClientHeight(263);
  SetColor(clBtnFace);
  SetFont({"ＭＳ Ｐゴシック", -19});

  // The controls in the order of their creation. Labels size themselves to their caption.
  NLabel = new TLabel(this);
  NLabel->SetBounds(24, 16, 34, 19);
  NLabel->SetCaption("N = ");

  PLabel = new TLabel(this);
  PLabel->SetBounds(184, 16, 31, 19);
  PLabel->SetCaption("p = ");

  Image1 = new TImage(this);
  Image1->SetBounds(96, 160, 105, 105);

  GOButton = new TButton(this);
  GOButton->SetBounds(96, 128, 75, 25);
  GOButton->SetCaption("GO");
  GOButton->SetTabOrder(0);
  GOButton->OnClick = std::bind_front(&TForm1::GOButtonClick, this);

  ExitButton = new TButton(this);
  ExitButton->SetBounds(240, 128, 75, 25);
  ExitButton->SetCaption("Exit");
  ExitButton->SetTabOrder(1);
  ExitButton->OnClick = std::bind_front(&TForm1::ExitButtonClick, this);

  NEdit = new TEdit(this);
  NEdit->SetBounds(64, 16, 57, 27);
  NEdit->SetText("5");
  NEdit->SetTabOrder(2);

  PEdit = new TEdit(this);
  PEdit->SetBounds(216, 16, 65, 27);
  PEdit->SetText("0.5");
  PEdit->SetTabOrder(3);
}

void TForm1::ExitButtonClick(TObject* /*Sender*/) { Close(); }

void TForm1::GOButtonClick(TObject* /*Sender*/) {
  // The GO command comes with its own change; until then a click does nothing.
}
