// Program entry in a browser: the page's start runs main() once the module is loaded.
// main() does not return while the form is open: the loop waits for the page's events
// in the middle of its stack (ASYNCIFY), and the runtime stays when it ends.

#include "platform/program_entry.h"

int main() { return ProgramMain(); }
