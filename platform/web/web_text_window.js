// The text window (web_text_window.cpp): a window of the page in front of the forms, a
// caption bar with its close box over a read-only text area that the user selects and
// copies from and screen readers read as text. Escape in it closes it as its close box does.

(function (page, shared) {
  'use strict';

  const elements = shared.elements;

  page.newTextWindow = function () {
    const id = shared.newWindowFrame('form text-window', 'dialog');
    const frame = elements[id];
    const text = document.createElement('textarea');
    text.className = 'text';
    text.readOnly = true;
    text.spellcheck = false;
    text.wrap = 'off';
    frame.binomial.client.appendChild(text);
    frame.binomial.text = text;
    frame.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !e.ctrlKey && !e.altKey && !e.metaKey && !e.shiftKey) {
        e.preventDefault();
        shared.post(id, page.kind.close);
      }
    });
    return id;
  };

  page.setTextWindowCaption = function (id, caption) {
    const b = elements[id].binomial;
    b.title.textContent = caption;
    b.text.setAttribute('aria-label', caption);
  };

  // As many rows and columns as the text has lines and characters in its longest line.
  page.setTextWindowText = function (id, value) {
    const text = elements[id].binomial.text;
    text.value = value;
    const lines = value.split('\n');
    text.rows = lines.length;
    text.cols = Math.max(1, ...lines.map((line) => Array.from(line).length)) + 2;
    text.setSelectionRange(0, 0);
  };

  page.textWindowText = (id) => elements[id].binomial.text.value;

  page.showTextWindow = function (id) {
    const frame = elements[id];
    frame.hidden = false;
    frame.binomial.text.focus({ preventScroll: true });
  };

  page.textWindowVisible = (id) => !elements[id].hidden;

  page.hideTextWindow = function (id) {
    elements[id].hidden = true;
  };

  page.removeTextWindow = function (id) {
    elements[id].remove();
    elements[id] = null;
  };
})(BinomialPage, binomialShared);
