#pragma once
// Closes every modal message box as soon as it is up, by pressing Return on it as a
// user would, and records what it showed. Tests that raise errors inside the event
// loop use it so that they never block on the error dialog.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <vector>

namespace platform::testing {

struct ShownMessageBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  Qt::TextFormat text_format;
  QPointer<QWidget> parent;
  bool modal;
  Qt::WindowModality modality;
};

class MessageBoxCloser {
 public:
  MessageBoxCloser() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActiveBox(); });
    timer_.start();
  }

  const std::vector<ShownMessageBox>& Shown() const { return shown_; }

 private:
  void CloseActiveBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shown_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->textFormat(),
                      box->parentWidget(), box->isModal(), box->windowModality()});
    QTest::keyClick(box, Qt::Key_Return);
  }

  QTimer timer_;
  std::vector<ShownMessageBox> shown_;
};

}  // namespace platform::testing
