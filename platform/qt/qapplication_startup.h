#pragma once
// Creating the process's QApplication. Where Qt would abort for want of a display, the
// process ends with one line on stderr saying so, and a non-zero exit code.

#include <QApplication>
#include <memory>

namespace platform::qt {

// One pixel of the layer is one pixel of the screen: Qt's own scaling of windows for
// high-resolution screens is switched off, whatever the environment asked for, since
// the layer rescales the form descriptions itself and draws bitmaps in real pixels.
// Called before the QApplication exists.
void UseDevicePixels();

// Creates the QApplication, in device pixels.
std::unique_ptr<QApplication> StartQApplication();

}  // namespace platform::qt
