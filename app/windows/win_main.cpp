// Program entry on Windows: a GUI program (no console) whose entry takes the command
// line in UTF-16. The program reads no command line.

#include <windows.h>

#include "app/startup.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*command_line*/, int /*show*/) {
  return RunProgram();
}
