#pragma once
// The program as the desktop knows it: its icon in title bars, task bars and window
// switchers, and the name of its desktop entry, which Wayland takes as the application
// id and X11 desktops use to find the entry's icon.

#include <QIcon>

namespace platform::qt {

// The desktop entry packaging/binomial.desktop.
inline constexpr const char* kDesktopEntryName = "binomial";

// The bar-chart icon of packaging/binomial.svg, built into the program, so that it
// shows the same from the build tree as installed. Null where Qt's SVG module was
// missing at build time. Needs the QApplication.
QIcon ProgramIcon();

// Makes the icon every window's and names the desktop entry. Needs the QApplication.
void IdentifyToDesktop();

}  // namespace platform::qt
