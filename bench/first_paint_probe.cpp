// The program's start-up exactly as its entry (app/main.cpp, to be kept in step) runs
// it, ending as soon as the main window has been painted for the first time:
// startup_bench starts it many times and times it. It writes "painted" on stdout when
// the first paint pass is over. The program itself carries no such hook.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/main_form.h"
#include "platform/application.h"
#include "platform/qt/tests/widget_access.h"
#include "rtl/fpu.h"
#include "rtl/text_to_number.h"

namespace {

// Waits for the window's first paint event; its controls paint in the same pass, so
// the program ends from the event loop once that pass is over.
class FirstPaintWatcher final : public QObject {
 public:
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
  rtl::InitFloatingPointUnit();
  rtl::ReadLocaleFormatSettings();

  platform::TApplication application;
  platform::Application->Initialize();
  platform::Application->CreateForm(Form1);

  FirstPaintWatcher watcher;
  platform::qt::WidgetOf(*Form1)->installEventFilter(&watcher);
  QTimer::singleShot(kNoPaintTimeoutMs, [] {
    std::fputs("first_paint_probe: the window was not painted\n", stderr);
    std::_Exit(EXIT_FAILURE);
  });

  platform::Application->Run();
  return 0;
}
