// How the program shows itself to the desktop: the platform it asks Qt for in a Wayland
// session, its icon and its desktop entry's name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <string>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt/desktop_identity.h"
#include "platform/qt/qapplication_startup.h"
#include "platform/qt/testing/widget_access.h"
#include "test_support/row_name.h"

namespace {

// One environment and the platform expected to be requested in it. A null pointer stands for a
// variable that is not set, as getenv() reports it.
struct PlatformCase {
  const char* name;
  const char* qt_qpa_platform;
  const char* wayland_display;
  const char* display;
  const char* xdg_session_type;
  const char* expected;
};

class PlatformChoice : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, IsX11WhereAWaylandSessionHasXBesideIt) {
  const PlatformCase& c = GetParam();
  // The variables are handed over as arguments, so the rows neither depend on the environment of
  // the test run nor change it.
  EXPECT_EQ(platform::qt::PlatformToRequest(c.qt_qpa_platform, c.wayland_display, c.display, c.xdg_session_type),
            c.expected);
}

// "xcb" is Qt's X11 platform. It is expected only if the user chose no platform, an X display
// exists and the session is a Wayland one, shown by either the Wayland display (first row) or the
// session type (second row). Each of the other rows lacks at least one of these conditions.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformChoice,
    ::testing::Values(PlatformCase{"WaylandWithXWayland", nullptr, "wayland-0", ":0", nullptr, "xcb"},
                      PlatformCase{"WaylandSessionTypeWithX", nullptr, nullptr, ":0", "wayland", "xcb"},
                      PlatformCase{"WaylandAlone", nullptr, "wayland-0", nullptr, "wayland", ""},
                      PlatformCase{"X11Session", nullptr, nullptr, ":0", "x11", ""},
                      PlatformCase{"UsersChoiceWins", "wayland", "wayland-0", ":0", "wayland", ""},
                      PlatformCase{"UsersOffscreenWins", "offscreen", "wayland-0", ":0", nullptr, ""},
                      PlatformCase{"NoDisplayAtAll", nullptr, nullptr, nullptr, nullptr, ""}),
    test_support::RowName);

TEST(ProgramIcon, IsTheBarChartInEverySizeADesktopAsksFor) {
  const QIcon icon = platform::qt::ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 32, 48, 256}) {
    // pixmap() may return less than the size asked for, as a bitmap icon is not scaled up, so an
    // icon with no image large enough for 256 fails here.
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
  }
  // The icon's middle bar: grey #969696 inside its black outline, on white.
  const QImage image = icon.pixmap(64, 64).toImage();
  EXPECT_EQ(image.pixelColor(26, 30), QColor(0x96, 0x96, 0x96));
  EXPECT_EQ(image.pixelColor(18, 20), QColor(Qt::white));
}

TEST(ProgramIdentity, WindowsCarryTheIconAndTheDesktopEntryIsNamed) {
  platform::TApplication application;
  application.Initialize();
  platform::TForm* form = nullptr;
  application.CreateForm(form);
  EXPECT_EQ(QGuiApplication::desktopFileName(), "binomial");
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  // Copies of a QIcon share their cache key, so equal keys mean the window carries the
  // application's own icon and not just one that looks like it.
  EXPECT_EQ(platform::qt::WidgetOf(*form)->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

}  // namespace
