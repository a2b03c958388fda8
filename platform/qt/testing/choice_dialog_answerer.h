#pragma once
// Answers every choice dialog (qt_choice_dialog.h) as soon as it is up, as a user does
// with the keyboard and the mouse: types the text over the one there, clicks the choice,
// and presses Return; or presses Escape. It records each dialog as it opened, read back
// from its widgets.

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "platform/peers.h"
#include "platform/qt/qt_choice_dialog.h"

namespace platform::testing {

class ChoiceDialogAnswerer {
 public:
  ChoiceDialogAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerActiveDialog(); });
    timer_.start();
  }

  void SetAnswers(std::vector<std::optional<peer::ChoiceAnswer>> answers) { answers_ = std::move(answers); }
  const std::vector<peer::ChoiceRequest>& Shown() const { return shown_; }

 private:
  // Where the dialog's keys go: its focused widget.
  static QWidget* FocusIn(QDialog* dialog) {
    QWidget* focused = dialog->focusWidget();
    return focused != nullptr ? focused : dialog;
  }

  void AnswerActiveDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->objectName() != qt::kChoiceDialogName || !dialog->isVisible()) return;
    auto* text = dialog->findChild<QLineEdit*>(qt::kChoiceDialogText);
    auto* group = dialog->findChild<QGroupBox*>(qt::kChoiceDialogChoices);
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    peer::ChoiceRequest request;
    request.title = dialog->windowTitle().toStdString();
    request.text_label = dialog->findChild<QLabel*>(qt::kChoiceDialogTextLabel)->text().toStdString();
    request.text = text->text().toStdString();
    request.choices_label = group->title().toStdString();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
      request.choices.push_back(buttons[i]->text().toStdString());
      if (buttons[i]->isChecked()) request.chosen = static_cast<std::size_t>(i);
    }
    request.note = dialog->findChild<QLabel*>(qt::kChoiceDialogNote)->text().toStdString();
    shown_.push_back(request);

    std::optional<peer::ChoiceAnswer> answer;
    if (!answers_.empty()) {
      answer = std::move(answers_.front());
      answers_.erase(answers_.begin());
    }
    if (!answer) {
      QTest::keyClick(FocusIn(dialog), Qt::Key_Escape);
      return;
    }
    // The text opens selected: typing replaces it.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(text, QString::fromStdString(answer->text));
    QTest::mouseClick(buttons[static_cast<qsizetype>(answer->chosen)], Qt::LeftButton);
    QTest::keyClick(FocusIn(dialog), Qt::Key_Return);
  }

  QTimer timer_;
  std::vector<std::optional<peer::ChoiceAnswer>> answers_;
  std::vector<peer::ChoiceRequest> shown_;
};

}  // namespace platform::testing
