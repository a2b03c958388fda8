/*
 * Builds a modal dialog from the request, runs it and reads the answer back from its widgets. The
 * dialog lives on the stack and comes to own the widgets through its layouts, so they are all
 * destroyed on return and the answer carries copies of the text and the index. Cancel and Escape
 * give nullopt, whatever was typed or picked.
 */
#include "platform/qt/qt_choice_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>

namespace platform::qt {

std::optional<peer::ChoiceAnswer> ShowChoiceDialog(QWidget* owner, const peer::ChoiceRequest& request) {
  QDialog dialog(owner);
  dialog.setObjectName(kChoiceDialogName);
  dialog.setWindowTitle(QString::fromStdString(request.title));

  auto* text = new QLineEdit(QString::fromStdString(request.text));
  text->setObjectName(kChoiceDialogText);
  auto* text_label = new QLabel(QString::fromStdString(request.text_label));
  text_label->setObjectName(kChoiceDialogTextLabel);
  // The label names the box for screen readers.
  text_label->setBuddy(text);
  auto* form = new QFormLayout;
  form->addRow(text_label, text);

  auto* choices = new QGroupBox(QString::fromStdString(request.choices_label));
  choices->setObjectName(kChoiceDialogChoices);
  auto* choices_layout = new QVBoxLayout(choices);
  // One button checked at a time; the arrow keys move among them.
  auto* group = new QButtonGroup(&dialog);
  for (std::size_t i = 0; i < request.choices.size(); ++i) {
    auto* button = new QRadioButton(QString::fromStdString(request.choices[i]));
    // The id is the choice's index, so checkedId() is already the answer: three choices get 0, 1
    // and 2.
    group->addButton(button, static_cast<int>(i));
    choices_layout->addWidget(button);
    // An index past the last choice leaves every button unchecked.
    if (i == request.chosen) button->setChecked(true);
  }

  auto* note = new QLabel(QString::fromStdString(request.note));
  note->setObjectName(kChoiceDialogNote);
  note->setWordWrap(true);

  // Enter anywhere is OK (the default button), Escape is Cancel (QDialog's own).
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(choices);
  layout->addWidget(note);
  layout->addWidget(buttons);

  text->setFocus();
  // With the text selected, the first key typed replaces it.
  text->selectAll();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // checkedId() is -1 while no button is checked; max() makes that 0, which would otherwise wrap
  // to a huge std::size_t. An empty list of choices gives 0 too.
  return peer::ChoiceAnswer{text->text().toStdString(), static_cast<std::size_t>(std::max(group->checkedId(), 0))};
}

}  // namespace platform::qt
