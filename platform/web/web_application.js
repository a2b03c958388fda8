// The application (web_application.cpp): the program's name, the modal error box, the
// page after the program has ended, and a plain word in the page when the program cannot
// start or stops (the loading line of index.html until then).

(function (page, shared) {
  'use strict';

  // The loader's file name, read while it runs ("binomial.js"): the program's name.
  const scriptName = (function () {
    const script = typeof document !== 'undefined' ? document.currentScript : null;
    const src = script && script.src ? script.src : 'binomial.js';
    return src.split('/').pop().split('?')[0].split('#')[0];
  })();

  page.programName = () => scriptName;

  // The program's life on the page: starting until its form is shown, then running; a
  // failure in either ends it, once.
  let state = 'starting';

  shared.started = function () {
    if (state !== 'starting') return;
    state = 'running';
    const loading = document.getElementById('loading');
    if (loading !== null) loading.remove();
  };

  // What happened and what to do, in place of everything the program had on the page:
  // nothing is left half-drawn, and no input reaches a program that has stopped.
  function fail(reason) {
    if (state === 'failed' || typeof document === 'undefined') return;
    const starting = state === 'starting';
    state = 'failed';
    document.querySelectorAll('dialog, .menu, #tooltip').forEach((e) => e.remove());
    const line = document.createElement('p');
    line.className = 'failed';
    line.setAttribute('role', 'alert');
    if (starting && location.protocol === 'file:') {
      line.textContent =
        'This page cannot start from a file: serve its folder over HTTP (scripts/run-site.sh does) and open the address it prints.';
    } else if (starting) {
      line.textContent = `The program could not start (${reason}). Reload the page, or open it in another browser.`;
    } else {
      line.textContent = `The program has stopped (${reason}). Reload the page to start it again.`;
    }
    shared.root().replaceChildren(line);
  }

  function reasonOf(what) {
    const text = what instanceof Error ? what.message : String(what);
    const aborted = /Aborted\((.*)\)/.exec(text);
    return (aborted ? aborted[1] : text) || 'an error';
  }

  // The loader's abort (the module not fetched or not compiled, no WebAssembly, an abort
  // in the program), and any error that escapes to the page (a trap, a stack overflow).
  if (typeof window !== 'undefined') {
    Module['onAbort'] = (what) => fail(typeof WebAssembly === 'undefined' ? 'this browser has no WebAssembly' : reasonOf(what));
    window.addEventListener('error', (e) => fail(reasonOf(e.error || e.message)));
    window.addEventListener('unhandledrejection', (e) => fail(reasonOf(e.reason)));
    // Opened from a file the page cannot be the site it is, and browsers differ on whether
    // they fetch the module from a file at all: where the module came, the program is held
    // before it starts, and the page says how to serve it, in every browser alike.
    if (location.protocol === 'file:') {
      Module['preRun'] = [].concat(Module['preRun'] || [], function () {
        fail('opened from a file');
        addRunDependency('opened-from-a-file');
      });
    }
  }

  // The box's one button keeps the focus: Tab stays on it, and a click elsewhere does
  // not take it away.
  function keepFocusInside(dialog) {
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Tab') e.preventDefault();
    });
    dialog.addEventListener('mousedown', (e) => {
      if (!(e.target instanceof HTMLButtonElement)) e.preventDefault();
    });
  }

  // Modal: the rest of the page takes no input while it is up. Enter (OK has the focus)
  // and Escape close it; the page posts dialogClosed to the returned element then.
  page.showErrorBox = function (title, text) {
    const dialog = document.createElement('dialog');
    dialog.className = 'error-box';
    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.textContent = title;
    const body = document.createElement('div');
    body.className = 'body';
    const icon = document.createElement('span');
    icon.className = 'stop-icon';
    icon.setAttribute('aria-hidden', 'true');
    icon.textContent = '\u00d7';
    const message = document.createElement('p');
    message.className = 'message';
    message.textContent = text;
    body.append(icon, message);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'ok';
    ok.textContent = 'OK';
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    buttons.append(ok);
    dialog.append(caption, body, buttons);
    const id = shared.add(dialog);
    caption.id = 'error-caption-' + id;
    message.id = 'error-message-' + id;
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-labelledby', caption.id);
    dialog.setAttribute('aria-describedby', message.id);
    keepFocusInside(dialog);
    ok.addEventListener('click', () => dialog.close());
    shared.showModal(dialog, id, ok);
    return id;
  };

  // Shows dialog (element id) modal to the page with the focus on first. Once it closes,
  // onClose runs (if given), the dialog goes, the focus goes back where it was, and the
  // page posts dialogClosed to id.
  shared.showModal = function (dialog, id, first, onClose) {
    const returnFocus = document.activeElement;
    dialog.addEventListener('close', () => {
      if (onClose) onClose();
      dialog.remove();
      if (returnFocus && returnFocus.isConnected) returnFocus.focus({ preventScroll: true });
      shared.post(id, page.kind.dialogClosed);
    });
    document.body.appendChild(dialog);
    dialog.showModal();
    first.focus();
  };

  // A page cannot close itself: once its form has gone, the page says the program has
  // ended, and offers to start it again.
  page.ended = function () {
    const r = shared.root();
    r.replaceChildren();
    const line = document.createElement('p');
    line.className = 'ended';
    line.append('The program has ended. ');
    const again = document.createElement('a');
    again.href = '';
    again.textContent = 'Start it again';
    line.append(again);
    r.appendChild(line);
    again.focus();
  };
})(BinomialPage, binomialShared);
