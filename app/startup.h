#pragma once
// The program's start-up, written once for its entry and for the probes that time it.

#include <functional>

// Sets up the run-time library and the floating-point unit, creates the application
// and its main window Form1, runs `before_run` (a probe's hook; nothing for the
// program itself) and runs the event loop until the main window closes. Returns the
// process's exit code.
int RunProgram(const std::function<void()>& before_run = {});
