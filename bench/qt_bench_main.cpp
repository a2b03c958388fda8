// main() of the benchmark programs that draw into the Qt raster: fonts and text need a
// QApplication, and the process may have only one; it is made in device pixels, as the
// program's own.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/qt/qapplication_startup.h"
#include "rtl/fpu.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Headless unless the caller chose a platform: drawing into a bitmap needs no screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The floating-point unit as the program sets it up.
  rtl::InitFloatingPointUnit();
  platform::qt::UseDevicePixels();
  QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
