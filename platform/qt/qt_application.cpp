#include "platform/qt/qt_application.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include "platform/qt/desktop_identity.h"
#include "platform/qt/native_peer.h"
#include "platform/qt/qapplication_startup.h"
#include "platform/qt/qt_font.h"

namespace platform::qt {

QtApplication::QtApplication() {
  // Tests create the QApplication themselves, once for many application objects.
  if (QCoreApplication::instance() == nullptr) owned_ = StartQApplication();
  // Closing the main form ends the loop, whatever other windows are open.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutions();
  IdentifyToDesktop();
}

std::string QtApplication::ExecutablePath() const { return QCoreApplication::applicationFilePath().toStdString(); }

void QtApplication::Run() { QApplication::exec(); }

void QtApplication::Quit() { QCoreApplication::exit(0); }

void QtApplication::ShowErrorBox(peer::Form* owner_form, const std::string& title, const std::string& text) {
  const QPointer<QWidget> owner = owner_form != nullptr ? dynamic_cast<NativePeer&>(*owner_form).Widget() : nullptr;
  // Application-modal: no window of the program takes input until the box is closed.
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  owner);
  // Messages quote what the user typed: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
  // The window the user was working in takes the keyboard back, as the owner of a
  // closed modal box does; not every window system does that by itself.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace platform::qt
