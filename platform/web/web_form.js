// The form (web_form.cpp): a window of the page, its caption bar and its client area,
// where the design puts it or over the whole viewport, with its tab order.

(function (page, shared) {
  'use strict';

  const elements = shared.elements;
  const css = shared.css;

  // Tab and Shift+Tab go round the form's tab stops, in their order, as in a window: the
  // order of the elements in the page (setTabOrder), each taking the keyboard (tabIndex 0).
  function tabStops(frame) {
    return Array.from(frame.binomial.client.querySelectorAll('.control')).filter((e) => e.tabIndex >= 0 && !e.hidden);
  }

  function wrapTab(frame, e) {
    if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey) return;
    const stops = tabStops(frame);
    if (stops.length === 0) return;
    const at = stops.indexOf(document.activeElement);
    const next = e.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
    e.preventDefault();
    stops[next].focus({ preventScroll: true });
  }

  // A form not maximised stands at its designed place where it fits whole in the
  // viewport; where the viewport is narrower or shorter than that place, at its left or
  // top edge. The program keeps the designed place: only the page moves the form.
  function place(frame) {
    const b = frame.binomial;
    if (b.maximized || b.place === undefined || frame.hidden) return;
    const view = document.documentElement;
    const left = b.place[0] / shared.ratio();
    const top = b.place[1] / shared.ratio();
    frame.style.left = (left + frame.offsetWidth <= view.clientWidth ? left : 0) + 'px';
    frame.style.top = (top + frame.offsetHeight <= view.clientHeight ? top : 0) + 'px';
  }

  // A window of the page, hidden: a frame of the classes given, named by its caption
  // bar's title, whose close box posts close, over its client area. Returns its id.
  shared.newWindowFrame = function (classes, role) {
    const frame = document.createElement('div');
    frame.className = classes;
    frame.setAttribute('role', role);
    frame.hidden = true;
    const caption = document.createElement('div');
    caption.className = 'caption';
    const title = document.createElement('span');
    title.className = 'title';
    const close = document.createElement('button');
    close.className = 'close';
    close.type = 'button';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Close');
    close.textContent = '\u00d7';
    caption.append(title, close);
    const client = document.createElement('div');
    client.className = 'client';
    frame.append(caption, client);
    shared.root().appendChild(frame);
    const id = shared.add(frame);
    frame.binomial = { title, client };
    close.addEventListener('click', () => shared.post(id, page.kind.close));
    frame.setAttribute('aria-labelledby', (title.id = 'form-title-' + id));
    return id;
  };

  page.newForm = function () {
    const id = shared.newWindowFrame('form', 'application');
    const frame = elements[id];
    frame.binomial.maximized = false;
    frame.addEventListener('keydown', (e) => wrapTab(frame, e));
    // Ctrl+C anywhere in the form, unless an edit box copies its own text.
    frame.addEventListener('keydown', (e) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === 'c' && !(e.target instanceof HTMLInputElement)) {
        e.preventDefault();
        shared.post(id, page.kind.copyCommand);
      }
    });
    shared.tellRatioChanges(id);
    // A link followed with the page open changes the fragment only.
    window.addEventListener('hashchange', () => shared.post(id, page.kind.addressChanged));
    // A maximised form follows the viewport, what it holds staying as it is; another
    // stays where it fits.
    window.addEventListener('resize', () => {
      if (frame.binomial.maximized) page.fitToViewport(id);
      else place(frame);
    });
    return id;
  };

  page.setCaption = function (id, text) {
    elements[id].binomial.title.textContent = text;
  };

  page.setFramePosition = function (id, left, top) {
    const frame = elements[id];
    frame.binomial.place = [left, top];
    frame.style.left = css(left);
    frame.style.top = css(top);
    place(frame);
  };

  page.setClientSize = function (id, width, height) {
    const client = elements[id].binomial.client;
    client.style.width = css(width);
    client.style.height = css(height);
    place(elements[id]);
  };

  page.clientWidth = (id) => Math.round(elements[id].binomial.client.getBoundingClientRect().width * shared.ratio());
  page.clientHeight = (id) => Math.round(elements[id].binomial.client.getBoundingClientRect().height * shared.ratio());
  page.frameLeft = (id) => Math.round(elements[id].getBoundingClientRect().left * shared.ratio());
  page.frameTop = (id) => Math.round(elements[id].getBoundingClientRect().top * shared.ratio());

  page.setColor = function (id, color) {
    elements[id].binomial.client.style.backgroundColor = color;
  };

  page.setFont = function (id, face, height) {
    elements[id].binomial.client.style.font = shared.fontCss(face, height);
  };

  // The form over the whole viewport, its caption on top and the client area below:
  // laid out at once, so the sizes read next are the new ones.
  page.maximize = function (id, on) {
    const frame = elements[id];
    frame.binomial.maximized = on;
    frame.classList.toggle('maximized', on);
    if (on) page.fitToViewport(id);
  };

  page.fitToViewport = function (id) {
    const frame = elements[id];
    const b = frame.binomial;
    frame.style.left = '0px';
    frame.style.top = '0px';
    const captionHeight = frame.querySelector('.caption').getBoundingClientRect().height;
    b.client.style.width = document.documentElement.clientWidth + 'px';
    b.client.style.height = Math.max(0, document.documentElement.clientHeight - captionHeight) + 'px';
  };

  page.show = function (id) {
    const frame = elements[id];
    // Opened from a link: the fragment is read once the form is on the page.
    if (frame.binomial.shownBefore !== true && location.hash.length > 1) shared.post(id, page.kind.addressChanged);
    frame.binomial.shownBefore = true;
    frame.hidden = false;
    place(frame);
    shared.started();
    if (window.performance && performance.mark) performance.mark('binomial-form-shown');
    // The control given the focus while the form was hidden takes it now.
    const pending = frame.binomial.pendingFocus;
    frame.binomial.pendingFocus = null;
    if (pending && pending.isConnected) pending.focus({ preventScroll: true });
  };

  page.pageAddress = () => location.href.split('#')[0];
  page.addressFragment = () => location.hash.replace(/^#/, '');
  page.replaceAddressFragment = function (fragment) {
    history.replaceState(history.state, '', '#' + fragment);
  };

  page.visible = (id) => !elements[id].hidden && elements[id].isConnected;

  page.closeForm = function (id) {
    elements[id].remove();
  };

  // Tab moves through the form's controls in this order, and past them to what else
  // takes the keyboard (the chart): the controls put in this order in the page, the others
  // after them, so that the browser's own order of focus is the form's (a positive tabIndex
  // would reorder the whole page's).
  page.setTabOrder = function (ids) {
    if (ids.length === 0) return;
    const client = elements[ids[0]].parentElement;
    const focused = document.activeElement;
    const ordered = ids.map((id) => elements[id]);
    const others = Array.from(client.children).filter((e) => !ordered.includes(e));
    client.append(...ordered, ...others);
    if (focused !== null && focused !== document.activeElement && focused.isConnected) focused.focus({ preventScroll: true });
  };
})(BinomialPage, binomialShared);
