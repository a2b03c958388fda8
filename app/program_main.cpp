// The program's start, which the backend's entry calls (platform/program_entry.h).

#include "app/startup.h"
#include "platform/program_entry.h"

int ProgramMain() { return RunProgram(); }
