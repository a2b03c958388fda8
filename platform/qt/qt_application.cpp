// The application peer: the QApplication, its event loop and the error box.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/peers.h"
#include "platform/qt/desktop_identity.h"
#include "platform/qt/qapplication_startup.h"
#include "platform/qt/qt_font.h"

namespace platform::peer {

namespace {

class QtApplication final : public Application {
 public:
  QtApplication() {
    // Tests create the QApplication themselves, once for many application objects.
    if (QCoreApplication::instance() == nullptr) owned_ = qt::StartQApplication();
    // Closing the main form ends the loop, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::InstallFontSubstitutions();
    qt::IdentifyToDesktop();
  }

  std::string ExecutablePath() const override { return QCoreApplication::applicationFilePath().toStdString(); }

  void Run() override { QApplication::exec(); }

  void Quit() override { QCoreApplication::exit(0); }

  void ShowErrorBox(const std::string& title, const std::string& text) override {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    // Messages quote what the user typed: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The window the user was working in takes the keyboard back, as the owner of a
    // closed modal box does; not every window system does that by itself.
    if (owner != nullptr) owner->activateWindow();
  }

 private:
  std::unique_ptr<QApplication> owned_;
};

}  // namespace

std::unique_ptr<Application> NewApplication() { return std::make_unique<QtApplication>(); }

}  // namespace platform::peer
