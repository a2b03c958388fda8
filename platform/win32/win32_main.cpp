// Program entry on Windows: a GUI program (no console) whose entry takes the command
// line in UTF-16. The program reads no command line.

#include "platform/program_entry.h"
#include "platform/win32/windows_api.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*command_line*/, int /*show*/) {
  return ProgramMain();
}
