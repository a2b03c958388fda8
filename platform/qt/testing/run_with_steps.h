#pragma once
// Runs an application's event loop with test steps run from inside it. A loop still
// running after 10 s fails the test and is ended, so that no test can hang.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "platform/application.h"

namespace platform::testing {

inline void RunWithSteps(TApplication& application, const std::function<void()>& steps) {
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&application] {
    ADD_FAILURE() << "the event loop was still running after 10 s";
    application.Terminate();
  });
  watchdog.start(10'000);
  // Owned here, so the steps never run after this returns.
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, steps);
  start.start(0);
  application.Run();
}

}  // namespace platform::testing
