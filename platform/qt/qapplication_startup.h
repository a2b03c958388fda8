#pragma once
// Creating the process's QApplication. Where Qt would abort for want of a display, the
// process ends with one line on stderr saying so, and a non-zero exit code.

#include <QApplication>
#include <memory>
#include <string>

namespace platform::qt {

// One pixel of the layer is one pixel of the screen: Qt's own scaling of windows for
// high-resolution screens is switched off, whatever the environment asked for, since
// the layer rescales the form descriptions itself and draws bitmaps in real pixels.
// Called before the QApplication exists.
void UseDevicePixels();

// The platform plugin to ask Qt for, from the environment's QT_QPA_PLATFORM,
// WAYLAND_DISPLAY, DISPLAY and XDG_SESSION_TYPE (null when unset or empty): "xcb" in a
// Wayland session that has an X server beside it (XWayland), where the window then opens
// at its designed place in device pixels, which a Wayland client cannot ask for; "" to
// leave the choice as it is, always when the user chose a platform.
std::string PlatformToRequest(const char* qt_qpa_platform, const char* wayland_display, const char* display,
                              const char* xdg_session_type);

// Creates the QApplication, in device pixels, on the platform PlatformToRequest names.
std::unique_ptr<QApplication> StartQApplication();

}  // namespace platform::qt
