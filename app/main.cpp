// Program entry: the run-time library first, then the application and its one window.

#include "app/main_form.h"
#include "platform/application.h"
#include "rtl/fpu.h"
#include "rtl/text_to_number.h"

int main() {
  rtl::InitFloatingPointUnit();
  rtl::ReadLocaleFormatSettings();

  platform::TApplication application;
  platform::Application->Initialize();
  platform::Application->CreateForm(Form1);
  platform::Application->Run();
  return 0;
}
