// main() of the benchmark programs that draw into the rasters of the program's window
// system backend: text needs the window system connection, made once for the process
// by the application object, as the program makes it. Without a display, Qt runs them
// with QT_QPA_PLATFORM=offscreen (scripts/bench.sh sets it).

#include <benchmark/benchmark.h>

#include "platform/application.h"
#include "rtl/fpu.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The floating-point unit as the program sets it up.
  rtl::InitFloatingPointUnit();
  platform::TApplication application;
  application.Initialize();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
