#pragma once
// The program's own start. The entry that the system calls is the backend's (main(),
// wWinMain, the page's start: platform/<backend>/<backend>_main.cpp), and it calls this,
// which the program defines once.

// Runs the program to its end and returns the process's exit code.
int ProgramMain();
