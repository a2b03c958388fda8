// The choice dialog (web_choice_dialog.cpp): a modal HTML dialog in the error box's style
// that asks for a text and one of a few choices. The edit box is named by its label and
// the choices by their group's legend; the note describes the dialog. Enter is OK, Escape
// cancels, and Tab goes round the dialog's own controls.

(function (page, shared) {
  'use strict';

  // What each dialog closed with, until the program takes it: {text, chosen}, or null.
  const answers = new Map();

  function focusable(dialog) {
    return Array.from(dialog.querySelectorAll('input, button')).filter(
      (e) => !e.disabled && !(e.type === 'radio' && !e.checked)
    );
  }

  // Tab and Shift+Tab from the last and the first control go round to the other end.
  function keepFocusInside(dialog) {
    dialog.addEventListener('keydown', (e) => {
      if (e.key !== 'Tab') return;
      const controls = focusable(dialog);
      if (controls.length === 0) return;
      const first = controls[0];
      const last = controls[controls.length - 1];
      if (!e.shiftKey && document.activeElement === last) {
        e.preventDefault();
        first.focus();
      } else if (e.shiftKey && document.activeElement === first) {
        e.preventDefault();
        last.focus();
      }
    });
  }

  // The page posts dialogClosed to the returned element once the dialog has closed.
  page.showChoiceDialog = function (title, textLabel, text, choicesLabel, choices, chosen, note) {
    const dialog = document.createElement('dialog');
    dialog.className = 'choice-dialog';
    const id = shared.add(dialog);

    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.id = 'choice-caption-' + id;
    caption.textContent = title;

    const body = document.createElement('div');
    body.className = 'body';
    const row = document.createElement('div');
    row.className = 'text-row';
    const label = document.createElement('label');
    const input = document.createElement('input');
    input.type = 'text';
    input.id = 'choice-text-' + id;
    input.value = text;
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('inputmode', 'decimal');
    label.htmlFor = input.id;
    label.textContent = textLabel;
    row.append(label, input);

    const group = document.createElement('fieldset');
    const legend = document.createElement('legend');
    legend.textContent = choicesLabel;
    group.appendChild(legend);
    choices.forEach((choice, i) => {
      const option = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'choice-' + id;
      radio.value = String(i);
      radio.checked = i === chosen;
      option.append(radio, ' ' + choice);
      group.appendChild(option);
    });

    const line = document.createElement('p');
    line.className = 'note';
    line.id = 'choice-note-' + id;
    line.textContent = note;
    body.append(row, group, line);

    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'ok';
    ok.textContent = 'OK';
    const cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.className = 'cancel';
    cancel.textContent = 'Cancel';
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    buttons.append(ok, cancel);

    dialog.append(caption, body, buttons);
    dialog.setAttribute('aria-labelledby', caption.id);
    dialog.setAttribute('aria-describedby', line.id);
    keepFocusInside(dialog);

    let answer = null;
    const accept = () => {
      const checked = group.querySelector('input[type=radio]:checked');
      answer = { text: input.value, chosen: checked ? Number(checked.value) : 0 };
      dialog.close();
    };
    ok.addEventListener('click', accept);
    cancel.addEventListener('click', () => dialog.close());
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        dialog.close();
      } else if (e.key === 'Enter' && e.target !== cancel) {
        e.preventDefault();
        accept();
      }
    });
    shared.showModal(dialog, id, input, () => answers.set(id, answer));
    input.select();
    return id;
  };

  // What the closed dialog was left with: the choice, -1 for a cancel; and its text, which
  // the page then forgets.
  page.choiceChosen = (id) => (answers.get(id) ? answers.get(id).chosen : -1);
  page.takeChoiceText = function (id) {
    const answer = answers.get(id);
    answers.delete(id);
    return answer ? answer.text : '';
  };
})(BinomialPage, binomialShared);
