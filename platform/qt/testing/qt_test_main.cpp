// main() of the test programs that drive Qt widgets: one QApplication for all tests,
// as the window system allows one per process, in device pixels as the program's own.

#include <gmock/gmock.h>

#include <QApplication>

#include "platform/qt/qapplication_startup.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Headless unless the caller chose a platform (listing the tests needs no screen).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::qt::UseDevicePixels();
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
