// Program entry on Linux: main(). The program reads no command line.

#include "platform/program_entry.h"

int main() { return ProgramMain(); }
