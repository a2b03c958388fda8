#pragma once
// Creating the process's QApplication. Where Qt would abort for want of a display, the
// process ends with one line on stderr saying so, and a non-zero exit code.

#include <QApplication>
#include <memory>

namespace platform::qt {

std::unique_ptr<QApplication> StartQApplication();

}  // namespace platform::qt
