// The program's start-up through its own RunProgram, ending as soon as the main window
// has been painted for the first time: startup_bench starts it many times and times
// it. It writes "painted" on stdout when the first paint pass is over. The program
// itself carries no such hook.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "app/main_form.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/qt/testing/widget_access.h"

namespace {

// Waits for the window's first paint event; its controls paint in the same pass, so
// the program ends from the event loop once that pass is over. Owned by the window.
class FirstPaintWatcher final : public QObject {
 public:
  explicit FirstPaintWatcher(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            std::puts("painted");
            std::fflush(stdout);
            platform::Application->Terminate();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

// A window that is never painted must not hang the benchmark.
constexpr int kNoPaintTimeoutMs = 10'000;

}  // namespace

int main() {
  return RunProgram([] {
    new FirstPaintWatcher(platform::qt::WidgetOf(*Form1));
    QTimer::singleShot(kNoPaintTimeoutMs, [] {
      std::fputs("first_paint_probe: the window was not painted\n", stderr);
      std::_Exit(EXIT_FAILURE);
    });
  });
}
