#pragma once
// The program's one window: the N and p boxes, GO, Exit and the chart image.

#include "platform/form.h"
#include "platform/image.h"
#include "platform/std_controls.h"

class TForm1 : public platform::TForm {
 public:
  platform::TButton* GOButton = nullptr;
  platform::TButton* ExitButton = nullptr;
  platform::TLabel* NLabel = nullptr;
  platform::TEdit* NEdit = nullptr;
  platform::TLabel* PLabel = nullptr;
  platform::TEdit* PEdit = nullptr;
  platform::TImage* Image1 = nullptr;

  void ExitButtonClick(platform::TObject* Sender);
  void GOButtonClick(platform::TObject* Sender);

  // Builds the window from its description.
  explicit TForm1(platform::TComponent* Owner);

 private:
  // Lines the controls up along the top edge and gives the image the rest.
  void ArrangeControls();
};

extern TForm1* Form1;
