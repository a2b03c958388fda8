// The page side of the web backend, put in front of the program's loader (--pre-js). The
// C++ peers reach the page only through BinomialPage: they make elements, each known by a
// number, and change them. The page never calls into the program: whatever the user does
// is queued here as an event, and the program takes the events one by one in its loop
// (web_events.cpp), so the program runs on one stack, as on the desktop, and may wait in
// the middle of a handler (the modal error box) without being entered a second time.

// Text is measured with the page's own fonts: the program starts once they are loaded.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (typeof document === 'undefined' || !document.fonts) return;
  addRunDependency('binomial-fonts');
  Promise.all(['"BinomialGothic"', '"BinomialPGothic"'].map((f) => document.fonts.load('16px ' + f)))
    .catch(() => {})
    .then(() => removeRunDependency('binomial-fonts'));
});

var BinomialPage = (function () {
  'use strict';

  // Event kinds; web_events.h has the same numbers.
  const kind = {
    click: 1,
    close: 2,
    dialogClosed: 3,
    pointerMove: 4,
    pointerLeave: 5,
    contextMenu: 6,
    menuChosen: 7,
    menuDismissed: 8,
    navigationKey: 9,
    copyCommand: 10,
    focusLeft: 11,
    resolutionChanged: 12,
  };
  const navigationKeys = { ArrowLeft: 0, ArrowRight: 1, PageUp: 2, PageDown: 3, Home: 4, End: 5 };

  // The faces of the window's design and the fonts that stand in for them, served with the
  // page (site/fonts/).
  const faces = {
    'ＭＳ ゴシック': '"BinomialGothic"',
    'ＭＳ Ｐゴシック': '"BinomialPGothic"',
    'MS Gothic': '"BinomialGothic"',
    'MS PGothic': '"BinomialPGothic"',
  };

  // The loader's file name, read while it runs ("binomial.js"): the program's name.
  const scriptName = (function () {
    const script = typeof document !== 'undefined' ? document.currentScript : null;
    const src = script && script.src ? script.src : 'binomial.js';
    return src.split('/').pop().split('?')[0].split('#')[0];
  })();

  const elements = [null];
  const queue = [];
  let wakeUp = null;
  let takenAt = null;
  let lastHandlingMs = 0;
  let measuring = null;
  let scratch = null;

  function add(element) {
    elements.push(element);
    return elements.length - 1;
  }

  function post(target, what, a, b) {
    noticeRatioChange();
    queue.push([target, what, a | 0, b | 0]);
    if (wakeUp !== null) {
      const wake = wakeUp;
      wakeUp = null;
      wake();
    }
  }

  function ratio() {
    return window.devicePixelRatio || 1;
  }

  // CSS pixels per pixel of a picture: a canvas keeps the size its bitmap was made at
  // when the device pixel ratio changes later, as a bitmap keeps its pixels on the desktop.
  // rect: the canvas's bounding rectangle, which the caller has already read.
  function cssPerPicturePixel(canvas, rect) {
    return canvas.width > 0 ? rect.width / canvas.width : 1 / ratio();
  }

  // A new device pixel ratio (the browser's zoom, or the window moved to another screen)
  // is told to every form, which the program lays out again as for a screen of another
  // resolution on the desktop. Browsers tell it through a media query; one that does not
  // (an emulated ratio) has it noticed before the next input is queued.
  const formsToTell = [];
  let toldRatio = null;
  function noticeRatioChange() {
    if (ratio() === toldRatio) return;
    const first = toldRatio === null;
    toldRatio = ratio();
    matchMedia(`(resolution: ${toldRatio}dppx)`).addEventListener('change', noticeRatioChange, { once: true });
    if (first) return;
    for (const id of formsToTell) post(id, kind.resolutionChanged);
  }

  // Device pixels, in which the program measures everything, as CSS pixels.
  function css(devicePixels) {
    return devicePixels / ratio() + 'px';
  }

  function family(face) {
    return (faces[face] || (face ? JSON.stringify(face) : '"BinomialPGothic"')) + ', sans-serif';
  }

  function context() {
    if (measuring === null) measuring = document.createElement('canvas').getContext('2d');
    return measuring;
  }

  // Whole-pixel ascent and descent of a face at an em size, in device pixels.
  function metricsAt(face, pixels) {
    const ctx = context();
    ctx.font = pixels + 'px ' + family(face);
    const m = ctx.measureText('0');
    return [Math.round(m.fontBoundingBoxAscent), Math.round(m.fontBoundingBoxDescent)];
  }

  const sizeCache = new Map();
  // The em size in device pixels for a font of the program: a negative height is the em
  // size, a positive one the cell (ascent + descent), met by the largest em size whose
  // cell is no taller; 0 is the platform's default size (16 CSS pixels).
  function emSize(face, height) {
    if (height < 0) return -height;
    if (height === 0) return Math.round(16 * ratio());
    const key = face + '\u0000' + height;
    if (sizeCache.has(key)) return sizeCache.get(key);
    const cell = (size) => {
      const m = metricsAt(face, size);
      return m[0] + m[1];
    };
    const reference = 200;
    let size = Math.max(1, Math.round(height / (cell(reference) / reference)));
    while (size > 1 && cell(size) > height) --size;
    while (cell(size + 1) <= height) ++size;
    sizeCache.set(key, size);
    return size;
  }

  function font(face, height) {
    return emSize(face, height) + 'px ' + family(face);
  }

  function fontCss(face, height) {
    return emSize(face, height) / ratio() + 'px ' + family(face);
  }

  // The characters of a text, each advancing by a whole number of pixels: the text's
  // width is the sum of theirs, and it is drawn a character at a time at those places.
  function advances(ctx, text) {
    return Array.from(text).map((c) => [c, Math.round(ctx.measureText(c).width)]);
  }

  function root() {
    let r = document.getElementById('program');
    if (r === null) {
      r = document.createElement('div');
      r.id = 'program';
      document.body.appendChild(r);
    }
    return r;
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

  // Tab and Shift+Tab go round the form's tab stops, in their order, as in a window.
  function tabStops(frame) {
    return Array.from(frame.binomial.client.querySelectorAll('.control'))
      .filter((e) => e.tabIndex > 0 && !e.hidden)
      .sort((a, b) => a.tabIndex - b.tabIndex);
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

  const page = {
    kind,

    // The next event, as [target, kind, a, b], once there is one.
    next() {
      const now = performance.now();
      if (takenAt !== null) lastHandlingMs = now - takenAt;
      if (queue.length > 0) {
        takenAt = now;
        return Promise.resolve(queue.shift());
      }
      return new Promise((resolve) => {
        wakeUp = () => {
          takenAt = performance.now();
          resolve(queue.shift());
        };
      });
    },

    // How long the program took over the last event it has finished with, in
    // milliseconds, from taking it to waiting again: what the benchmark reads.
    handlingTime() {
      return lastHandlingMs;
    },

    // Whether the program has taken every event so far and waits for the next: what
    // a test waits for after its input, before it looks.
    isWaiting() {
      return wakeUp !== null && queue.length === 0;
    },

    devicePixelRatio: ratio,

    // For the backend's test driver (testing/web_test_driver.cpp): error boxes answered
    // with OK at once and recorded, a button clicked as by the user, the events queued.
    answerErrorBoxes: false,
    shownErrorBoxes: [],
    clickForTest(id) {
      elements[id].click();
    },
    hasQueuedEvents() {
      return queue.length > 0;
    },

    decimalSeparator() {
      const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
      return part ? part.value : '';
    },

    programName() {
      return scriptName;
    },

    // ---- the form ------------------------------------------------------------------
    newForm() {
      const frame = document.createElement('div');
      frame.className = 'form';
      frame.setAttribute('role', 'application');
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
      root().appendChild(frame);
      const id = add(frame);
      frame.binomial = { title, client, maximized: false };
      close.addEventListener('click', () => post(id, kind.close));
      frame.setAttribute('aria-labelledby', (title.id = 'form-title-' + id));
      frame.addEventListener('keydown', (e) => wrapTab(frame, e));
      // Ctrl+C anywhere in the form, unless an edit box copies its own text.
      frame.addEventListener('keydown', (e) => {
        if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === 'c' && !(e.target instanceof HTMLInputElement)) {
          e.preventDefault();
          post(id, kind.copyCommand);
        }
      });
      formsToTell.push(id);
      noticeRatioChange();
      // A maximised form follows the viewport; what it holds stays as it is.
      window.addEventListener('resize', () => {
        if (frame.binomial.maximized) page.fitToViewport(id);
      });
      return id;
    },

    setCaption(id, text) {
      elements[id].binomial.title.textContent = text;
    },

    setFramePosition(id, left, top) {
      const frame = elements[id];
      frame.style.left = css(left);
      frame.style.top = css(top);
    },

    setClientSize(id, width, height) {
      const client = elements[id].binomial.client;
      client.style.width = css(width);
      client.style.height = css(height);
    },

    clientWidth(id) {
      return Math.round(elements[id].binomial.client.getBoundingClientRect().width * ratio());
    },

    clientHeight(id) {
      return Math.round(elements[id].binomial.client.getBoundingClientRect().height * ratio());
    },

    frameLeft(id) {
      return Math.round(elements[id].getBoundingClientRect().left * ratio());
    },

    frameTop(id) {
      return Math.round(elements[id].getBoundingClientRect().top * ratio());
    },

    setColor(id, color) {
      elements[id].binomial.client.style.backgroundColor = color;
    },

    setFont(id, face, height) {
      elements[id].binomial.client.style.font = fontCss(face, height);
    },

    // The form over the whole viewport, its caption on top and the client area below:
    // laid out at once, so the sizes read next are the new ones.
    maximize(id, on) {
      const frame = elements[id];
      frame.binomial.maximized = on;
      frame.classList.toggle('maximized', on);
      if (on) page.fitToViewport(id);
    },

    fitToViewport(id) {
      const frame = elements[id];
      const b = frame.binomial;
      frame.style.left = '0px';
      frame.style.top = '0px';
      const captionHeight = frame.querySelector('.caption').getBoundingClientRect().height;
      b.client.style.width = document.documentElement.clientWidth + 'px';
      b.client.style.height = Math.max(0, document.documentElement.clientHeight - captionHeight) + 'px';
    },

    show(id) {
      const frame = elements[id];
      frame.hidden = false;
      if (window.performance && performance.mark) performance.mark('binomial-form-shown');
      // The control given the focus while the form was hidden takes it now.
      const pending = frame.binomial.pendingFocus;
      frame.binomial.pendingFocus = null;
      if (pending && pending.isConnected) pending.focus({ preventScroll: true });
    },

    visible(id) {
      return !elements[id].hidden && elements[id].isConnected;
    },

    // A page cannot close itself: the form goes, and the page says the program has ended.
    closeForm(id) {
      elements[id].remove();
    },

    ended() {
      const r = root();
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
    },

    // ---- controls -----------------------------------------------------------------
    newControl(formId, tag) {
      const element = document.createElement(tag === 'label' ? 'span' : tag === 'edit' ? 'input' : tag);
      element.className = 'control ' + tag;
      if (tag === 'edit') {
        element.type = 'text';
        element.spellcheck = false;
        element.autocomplete = 'off';
      }
      element.tabIndex = tag === 'edit' || tag === 'button' ? 0 : -1;
      elements[formId].binomial.client.appendChild(element);
      const id = add(element);
      if (tag === 'button') {
        element.type = 'button';
        element.addEventListener('click', () => post(id, kind.click));
      }
      return id;
    },

    remove(id) {
      if (elements[id]) elements[id].remove();
      elements[id] = null;
    },

    setBounds(id, left, top, width, height) {
      const s = elements[id].style;
      s.left = css(left);
      s.top = css(top);
      s.width = css(width);
      s.height = css(height);
    },

    setText(id, text) {
      const element = elements[id];
      if (element instanceof HTMLInputElement) element.value = text;
      else element.textContent = text;
    },

    text(id) {
      const element = elements[id];
      return element instanceof HTMLInputElement ? element.value : element.textContent;
    },

    setAccessibleName(id, name) {
      elements[id].setAttribute('aria-label', name);
    },

    focus(id) {
      const element = elements[id];
      const frame = element.closest('.form');
      if (frame !== null && frame.hidden) frame.binomial.pendingFocus = element;
      else element.focus({ preventScroll: true });
    },

    focused(id) {
      const element = elements[id];
      const frame = element.closest('.form');
      if (frame !== null && frame.hidden) return frame.binomial.pendingFocus === element;
      return document.activeElement === element;
    },

    // Tab moves through the form's controls in this order, and past them to what else
    // takes the keyboard (the chart).
    setTabOrder(ids) {
      ids.forEach((id, i) => {
        elements[id].tabIndex = i + 1;
      });
    },

    // Width of a text and height of a line in a font, device pixels.
    textExtent(face, height, text) {
      const ctx = context();
      ctx.font = font(face, height);
      const width = advances(ctx, text).reduce((sum, c) => sum + c[1], 0);
      const m = metricsAt(face, emSize(face, height));
      return [width, m[0] + m[1]];
    },

    // ---- the image ----------------------------------------------------------------
    newImage(formId) {
      const canvas = document.createElement('canvas');
      canvas.className = 'control image';
      canvas.width = 0;
      canvas.height = 0;
      canvas.setAttribute('role', 'img');
      elements[formId].binomial.client.appendChild(canvas);
      const id = add(canvas);
      // The event's place on the picture, in its pixels.
      const postAt = (what, e) => {
        const r = canvas.getBoundingClientRect();
        const scale = cssPerPicturePixel(canvas, r);
        post(id, what, Math.floor((e.clientX - r.left) / scale), Math.floor((e.clientY - r.top) / scale));
      };
      canvas.addEventListener('pointermove', (e) => postAt(kind.pointerMove, e));
      // A finger has no hover: a touch shows the values of its place (and a finger slid
      // along the chart follows them, style.css), and they stay when it lifts, which
      // ends a touch pointer, until a touch elsewhere.
      canvas.addEventListener('pointerdown', (e) => {
        if (e.pointerType === 'touch') postAt(kind.pointerMove, e);
      });
      canvas.addEventListener('pointerleave', (e) => {
        if (e.pointerType !== 'touch') post(id, kind.pointerLeave);
      });
      document.addEventListener('pointerdown', (e) => {
        if (e.pointerType === 'touch' && e.target !== canvas) post(id, kind.pointerLeave);
      });
      canvas.addEventListener('contextmenu', (e) => {
        e.preventDefault();
        postAt(kind.contextMenu, e);
      });
      canvas.addEventListener('keydown', (e) => {
        if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
          e.preventDefault();
          post(id, kind.contextMenu, -1, -1);
          return;
        }
        if (e.key in navigationKeys && !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey) {
          e.preventDefault();
          post(id, kind.navigationKey, navigationKeys[e.key]);
        }
      });
      canvas.addEventListener('blur', () => post(id, kind.focusLeft));
      // A click on the chart leaves the focus where it was: Enter still presses the
      // button that has it.
      canvas.addEventListener('mousedown', (e) => e.preventDefault());
      return id;
    },

    // The picture's pixels: width x height colours $00BBGGRR at address (RGBA in memory
    // once the top byte is 255). The canvas is made at the picture's size once.
    showPicture(id, address, width, height) {
      const canvas = elements[id];
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        canvas.style.width = css(width);
        canvas.style.height = css(height);
      }
      if (width === 0 || height === 0) return;
      const pixels = new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4);
      canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    },

    clearPicture(id) {
      const canvas = elements[id];
      canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
    },

    setImageTabStop(id, on) {
      elements[id].tabIndex = on ? 1000 : -1;
    },

    // A tooltip at pixel (x, y) of the element; '' hides it.
    showToolTip(id, x, y, text) {
      let tip = document.getElementById('tooltip');
      if (text === '') {
        if (tip !== null) tip.hidden = true;
        return;
      }
      if (tip === null) {
        tip = document.createElement('div');
        tip.id = 'tooltip';
        tip.setAttribute('role', 'tooltip');
        document.body.appendChild(tip);
      }
      const r = elements[id].getBoundingClientRect();
      const scale = cssPerPicturePixel(elements[id], r);
      tip.textContent = text;
      tip.hidden = false;
      const left = Math.min(r.left + x * scale + 12, document.documentElement.clientWidth - tip.offsetWidth - 2);
      tip.style.left = Math.max(0, left) + 'px';
      tip.style.top = r.top + y * scale + 20 + 'px';
      elements[id].setAttribute('aria-describedby', 'tooltip');
    },

    // A menu at pixel (x, y) of the element; entries as [caption, enabled]. Choosing one
    // posts its index; Escape, a click elsewhere or Tab dismisses it.
    showMenu(id, x, y, entries) {
      const menu = document.createElement('div');
      menu.className = 'menu';
      menu.setAttribute('role', 'menu');
      const items = entries.map((entry, index) => {
        const item = document.createElement('button');
        item.type = 'button';
        item.setAttribute('role', 'menuitem');
        item.textContent = entry[0];
        item.disabled = !entry[1];
        item.addEventListener('click', () => done(index));
        menu.appendChild(item);
        return item;
      });
      const returnFocus = document.activeElement;
      let open = true;
      function done(index) {
        if (!open) return;
        open = false;
        menu.remove();
        document.removeEventListener('pointerdown', outside, true);
        if (returnFocus && returnFocus.focus) returnFocus.focus({ preventScroll: true });
        post(id, index >= 0 ? kind.menuChosen : kind.menuDismissed, index);
      }
      function outside(e) {
        if (!menu.contains(e.target)) done(-1);
      }
      menu.addEventListener('keydown', (e) => {
        const enabled = items.filter((i) => !i.disabled);
        const at = enabled.indexOf(document.activeElement);
        if (e.key === 'Escape' || e.key === 'Tab') {
          e.preventDefault();
          done(-1);
        } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
          e.preventDefault();
          if (enabled.length === 0) return;
          const step = e.key === 'ArrowDown' ? 1 : enabled.length - 1;
          enabled[(at + step) % enabled.length].focus();
        }
      });
      document.body.appendChild(menu);
      const r = elements[id].getBoundingClientRect();
      const scale = cssPerPicturePixel(elements[id], r);
      menu.style.left = Math.min(r.left + x * scale, document.documentElement.clientWidth - menu.offsetWidth) + 'px';
      menu.style.top = Math.min(r.top + y * scale, document.documentElement.clientHeight - menu.offsetHeight) + 'px';
      document.addEventListener('pointerdown', outside, true);
      const first = items.find((i) => !i.disabled);
      (first || menu).focus();
      if (!first) menu.tabIndex = -1;
    },

    // ---- the error box ------------------------------------------------------------
    // Modal: the rest of the page takes no input while it is up. Enter (OK has the focus)
    // and Escape close it.
    showErrorBox(title, text) {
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
      const id = add(dialog);
      caption.id = 'error-caption-' + id;
      message.id = 'error-message-' + id;
      dialog.setAttribute('role', 'alertdialog');
      dialog.setAttribute('aria-labelledby', caption.id);
      dialog.setAttribute('aria-describedby', message.id);
      keepFocusInside(dialog);
      if (page.answerErrorBoxes) {
        // The backend's test driver: OK as soon as the box is up, and a record of it.
        page.shownErrorBoxes.push([title, text]);
        setTimeout(() => dialog.close(), 0);
      }
      const returnFocus = document.activeElement;
      ok.addEventListener('click', () => dialog.close());
      dialog.addEventListener('close', () => {
        dialog.remove();
        if (returnFocus && returnFocus.isConnected) returnFocus.focus({ preventScroll: true });
        post(id, kind.dialogClosed);
      });
      document.body.appendChild(dialog);
      dialog.showModal();
      ok.focus();
      return id;
    },

    // ---- text on a picture --------------------------------------------------------
    // Draws the glyphs of text (no background) with the top-left of its cell at (x, y)
    // onto the picture at address, through a canvas as large as the text's cell.
    drawText(address, width, height, x, y, face, fontHeight, text, color) {
      const ctx0 = context();
      ctx0.font = font(face, fontHeight);
      const chars = advances(ctx0, text);
      const cellMetrics = metricsAt(face, emSize(face, fontHeight));
      const ascent = cellMetrics[0];
      const descent = cellMetrics[1];
      // Glyphs may reach a little past their advance: the cell and a margin around it.
      const margin = Math.ceil((ascent + descent) / 2) + 2;
      const textWidth = chars.reduce((sum, c) => sum + c[1], 0);
      const left = Math.max(0, x - margin);
      const top = Math.max(0, y - margin);
      const right = Math.min(width, x + textWidth + margin);
      const bottom = Math.min(height, y + ascent + descent + margin);
      if (right <= left || bottom <= top) return;
      const w = right - left;
      const h = bottom - top;
      if (scratch === null) scratch = document.createElement('canvas');
      if (scratch.width < w) scratch.width = w;
      if (scratch.height < h) scratch.height = h;
      const ctx = scratch.getContext('2d', { willReadFrequently: true });
      const region = new ImageData(w, h);
      for (let row = 0; row < h; ++row) {
        const from = address + ((top + row) * width + left) * 4;
        region.data.set(HEAPU8.subarray(from, from + w * 4), row * w * 4);
      }
      ctx.putImageData(region, 0, 0);
      ctx.font = font(face, fontHeight);
      ctx.fillStyle = color;
      ctx.textBaseline = 'alphabetic';
      let at = x - left;
      chars.forEach((c) => {
        ctx.fillText(c[0], at, y - top + ascent);
        at += c[1];
      });
      const drawn = ctx.getImageData(0, 0, w, h).data;
      for (let row = 0; row < h; ++row) {
        const to = address + ((top + row) * width + left) * 4;
        const line = drawn.subarray(row * w * 4, (row + 1) * w * 4);
        // The top byte stays 255 (opaque): the picture's colours are whole.
        for (let i = 3; i < line.length; i += 4) line[i] = 255;
        HEAPU8.set(line, to);
      }
    },

    // ---- clipboard and downloads --------------------------------------------------
    copyPicture(address, width, height) {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const pixels = new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4).slice();
      canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
      const png = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
      if (navigator.clipboard && window.ClipboardItem) {
        navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]).catch(() => {});
      }
    },

    copyText(text) {
      if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
    },

    // Offers bytes as a download of the given file name.
    download(name, address, length) {
      const blob = new Blob([HEAPU8.slice(address, address + length)], { type: 'image/png' });
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.hidden = true;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    },
  };
  return page;
})();
