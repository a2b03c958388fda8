// Program entry on systems whose programs start at main().

#include "app/startup.h"

int main() { return RunProgram(); }
