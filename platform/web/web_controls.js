// The controls (web_controls.cpp): labels, edit boxes and buttons as elements of a form's
// client area, placed in device pixels.

(function (page, shared) {
  'use strict';

  const elements = shared.elements;
  const css = shared.css;

  // tag: 'label', 'edit' or 'button'.
  page.newControl = function (formId, tag) {
    const element = document.createElement(tag === 'label' ? 'span' : tag === 'edit' ? 'input' : tag);
    element.className = 'control ' + tag;
    if (tag === 'edit') {
      element.type = 'text';
      element.spellcheck = false;
      element.autocomplete = 'off';
    }
    element.tabIndex = tag === 'edit' || tag === 'button' ? 0 : -1;
    elements[formId].binomial.client.appendChild(element);
    const id = shared.add(element);
    if (tag === 'button') {
      element.type = 'button';
      element.addEventListener('click', () => shared.post(id, page.kind.click));
    }
    return id;
  };

  page.remove = function (id) {
    if (elements[id]) elements[id].remove();
    elements[id] = null;
  };

  page.setBounds = function (id, left, top, width, height) {
    const s = elements[id].style;
    s.left = css(left);
    s.top = css(top);
    s.width = css(width);
    s.height = css(height);
  };

  page.setText = function (id, text) {
    const element = elements[id];
    if (element instanceof HTMLInputElement) element.value = text;
    else element.textContent = text;
  };

  page.text = function (id) {
    const element = elements[id];
    return element instanceof HTMLInputElement ? element.value : element.textContent;
  };

  page.setAccessibleName = function (id, name) {
    elements[id].setAttribute('aria-label', name);
  };

  page.focus = function (id) {
    const element = elements[id];
    const frame = element.closest('.form');
    if (frame !== null && frame.hidden) frame.binomial.pendingFocus = element;
    else element.focus({ preventScroll: true });
  };

  page.focused = function (id) {
    const element = elements[id];
    const frame = element.closest('.form');
    if (frame !== null && frame.hidden) return frame.binomial.pendingFocus === element;
    return document.activeElement === element;
  };
})(BinomialPage, binomialShared);
