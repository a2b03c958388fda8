#include "platform/qt/qapplication_startup.h"

#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform::qt {

namespace {

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// What the window system connection was asked for, as the user set it.
std::string DisplayDescription() {
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
    if (const char* value = Environment(name)) return std::string(name) + "=" + value;
  }
  return "no display";
}

[[noreturn]] void FailWithoutDisplay(const std::string& reason) {
  std::fprintf(stderr, "%s: %s; start it from a desktop session\n", program_invocation_short_name, reason.c_str());
  // Qt may be half set up: leave without running its clean-up.
  std::_Exit(EXIT_FAILURE);
}

std::string OneLine(QString text) {
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.trimmed().toStdString();
}

// Qt's messages while the platform plugin loads: held back, and given to the previous
// handler once QApplication stands, or turned into one line if Qt gives up.
struct HeldMessage {
  QtMsgType type;
  QString text;
  QByteArray category;
};
std::vector<HeldMessage> held_messages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // The first warning names the cause ("could not connect to display :5").
    const QString cause = held_messages.empty() ? text : held_messages.front().text;
    FailWithoutDisplay("cannot open the display " + DisplayDescription() + " (" + OneLine(cause) + ")");
  }
  held_messages.push_back({type, text, QByteArray(context.category)});
}

void ReplayHeldMessages() {
  for (const HeldMessage& message : held_messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  held_messages.clear();
}

}  // namespace

void UseDevicePixels() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // These two scale even with the above off.
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

std::string PlatformToRequest(const char* qt_qpa_platform, const char* wayland_display, const char* display,
                              const char* xdg_session_type) {
  if (qt_qpa_platform != nullptr || display == nullptr) return "";
  const bool wayland_session =
      wayland_display != nullptr || (xdg_session_type != nullptr && std::string(xdg_session_type) == "wayland");
  return wayland_session ? "xcb" : "";
}

std::unique_ptr<QApplication> StartQApplication() {
  if (Environment("DISPLAY") == nullptr && Environment("WAYLAND_DISPLAY") == nullptr &&
      Environment("QT_QPA_PLATFORM") == nullptr) {
    FailWithoutDisplay("no display found (DISPLAY is not set)");
  }
  // QApplication keeps referring to these for its whole life.
  static int argc = 1;
  static char* argv[] = {program_invocation_name, nullptr};

  UseDevicePixels();
  // For this process only; a platform the user set is kept.
  const std::string platform = PlatformToRequest(Environment("QT_QPA_PLATFORM"), Environment("WAYLAND_DISPLAY"),
                                                 Environment("DISPLAY"), Environment("XDG_SESSION_TYPE"));
  if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
  const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  ReplayHeldMessages();
  return application;
}

}  // namespace platform::qt
