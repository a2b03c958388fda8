/*
 * Brings the program up in order of need: number handling before the form exists, then Form1, its
 * attachments, and last the event loop.
 */
#include "app/startup.h"

#include "app/chart_extras.h"
#include "app/main_form.h"
#include "app/page_address.h"
#include "platform/application.h"
#include "platform/locale_settings.h"
#include "rtl/fpu.h"

int RunProgram(const std::function<void()>& before_run) {
  // The run-time library first: the floating-point unit, then the user's locale.
  rtl::InitFloatingPointUnit();
  platform::ReadLocaleFormatSettings();

  platform::TApplication application;
  platform::Application->Initialize();
  platform::Application->CreateForm(Form1);
  AttachChartExtras(*Form1);
  AttachPageAddress(*Form1);
  // Calling an empty std::function would throw, so the default argument is skipped here.
  if (before_run) before_run();
  platform::Application->Run();
  return 0;
}
