// The image (web_image.cpp): the picture on a canvas, the pointer and the keys over it,
// its values tip and its context menu.

(function (page, shared) {
  'use strict';

  const elements = shared.elements;
  const post = shared.post;
  const kind = page.kind;
  // peer::NavigationKey's numbers, without Shift and with it.
  const navigationKeys = { ArrowLeft: 0, ArrowRight: 1, PageUp: 2, PageDown: 3, Home: 4, End: 5, Escape: 10 };
  const shiftedNavigationKeys = { ArrowLeft: 6, ArrowRight: 7, Home: 8, End: 9 };
  // A finger selects once held this long (milliseconds) within this many CSS pixels of
  // where it touched.
  const holdMs = 500;
  const holdSlop = 6;

  page.newImage = function (formId) {
    const canvas = document.createElement('canvas');
    canvas.className = 'control image';
    canvas.width = 0;
    canvas.height = 0;
    canvas.setAttribute('role', 'img');
    elements[formId].binomial.client.appendChild(canvas);
    const id = shared.add(canvas);
    // The event's place on the picture, in its pixels.
    const postAt = (what, e) => {
      const r = canvas.getBoundingClientRect();
      const scale = shared.cssPerPicturePixel(canvas, r);
      post(id, what, Math.floor((e.clientX - r.left) / scale), Math.floor((e.clientY - r.top) / scale));
    };
    // The pointer that drags on the chart, if any: a mouse's main button or a pen pressed
    // on it, or a finger held still on it for a moment (a finger that moves before, or
    // lifts, keeps to its values). The one that drags reports its moves as the drag's.
    let dragging = null;
    let holding = null;
    const endHold = () => {
      if (holding === null) return;
      clearTimeout(holding.timer);
      holding = null;
    };
    canvas.addEventListener('pointermove', (e) => {
      if (dragging === e.pointerId) {
        // The values under it as ever, until the drag places a tip of its own (web_image.cpp).
        postAt(kind.pointerMove, e);
        postAt(kind.dragMove, e);
        return;
      }
      if (
        holding !== null &&
        holding.pointerId === e.pointerId &&
        Math.hypot(e.clientX - holding.clientX, e.clientY - holding.clientY) > holdSlop
      ) {
        endHold();
      }
      postAt(kind.pointerMove, e);
    });
    // A finger has no hover: a touch shows the values of its place (and a finger slid
    // along the chart follows them, style.css), and they stay when it lifts, which
    // ends a touch pointer, until a touch elsewhere.
    canvas.addEventListener('pointerdown', (e) => {
      if (dragging !== null) return;
      if (e.pointerType === 'touch') {
        postAt(kind.pointerMove, e);
        endHold();
        const held = { pointerId: e.pointerId, clientX: e.clientX, clientY: e.clientY };
        held.timer = setTimeout(() => {
          holding = null;
          dragging = held.pointerId;
          postAt(kind.dragPress, held);
        }, holdMs);
        holding = held;
        return;
      }
      if (e.button !== 0) return;
      dragging = e.pointerId;
      postAt(kind.dragPress, e);
    });
    const release = (e) => {
      if (holding !== null && holding.pointerId === e.pointerId) endHold();
      if (dragging !== e.pointerId) return;
      dragging = null;
      postAt(kind.dragRelease, e);
    };
    // Released anywhere on the page, the drag ends; off the chart its range stays as it was.
    // (No pointer capture: a captured pointer's release makes some engines report it as
    // leaving the chart, which would hide the values a click shows.)
    document.addEventListener('pointerup', release);
    document.addEventListener('pointercancel', release);
    // Nothing of the page moves under a finger that selects (the chart takes no touch
    // gesture anyway, style.css).
    canvas.addEventListener(
      'touchmove',
      (e) => {
        if (dragging !== null) e.preventDefault();
      },
      { passive: false }
    );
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
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      const keys = e.shiftKey ? shiftedNavigationKeys : navigationKeys;
      if (e.key in keys) {
        e.preventDefault();
        post(id, kind.navigationKey, keys[e.key]);
      }
    });
    canvas.addEventListener('blur', () => post(id, kind.focusLeft));
    // A click on the chart leaves the focus where it was: Enter still presses the
    // button that has it.
    canvas.addEventListener('mousedown', (e) => e.preventDefault());
    return id;
  };

  // The picture's pixels: width x height colours $00BBGGRR at address (RGBA in memory
  // once the top byte is 255), of which only the area from (left, top) goes onto the
  // canvas: the browser converts no more than that. The canvas is made at the picture's
  // size once.
  page.showPicture = function (id, address, width, height, left, top, areaWidth, areaHeight) {
    const canvas = elements[id];
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = shared.css(width);
      canvas.style.height = shared.css(height);
    }
    if (width === 0 || height === 0) return;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0, left, top, areaWidth, areaHeight);
  };

  page.clearPicture = function (id) {
    const canvas = elements[id];
    canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
  };

  page.setImageTabStop = function (id, on) {
    elements[id].tabIndex = on ? 0 : -1;
  };

  // A tooltip at pixel (x, y) of the element; '' hides it.
  page.showToolTip = function (id, x, y, text) {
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
    const scale = shared.cssPerPicturePixel(elements[id], r);
    tip.textContent = text;
    tip.hidden = false;
    // Below and right of the pointer; above it or to its left where the viewport ends
    // there, and never past its left or top edge.
    const view = document.documentElement;
    const px = r.left + x * scale;
    const py = r.top + y * scale;
    const left = px + 12 + tip.offsetWidth <= view.clientWidth ? px + 12 : view.clientWidth - tip.offsetWidth - 2;
    const top = py + 20 + tip.offsetHeight <= view.clientHeight ? py + 20 : py - 4 - tip.offsetHeight;
    tip.style.left = Math.max(0, left) + 'px';
    tip.style.top = Math.max(0, top) + 'px';
    elements[id].setAttribute('aria-describedby', 'tooltip');
  };

  // A menu at pixel (x, y) of the element; entries as [caption, enabled]. Choosing one
  // posts its index; Escape, a click elsewhere or Tab dismisses it.
  page.showMenu = function (id, x, y, entries) {
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    const items = entries.map((entry, index) => {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', entry[2] === null ? 'menuitem' : 'menuitemcheckbox');
      if (entry[2] !== null) {
        item.setAttribute('aria-checked', String(entry[2]));
        item.classList.toggle('checked', entry[2]);
      }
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
    const scale = shared.cssPerPicturePixel(elements[id], r);
    menu.style.left = Math.max(0, Math.min(r.left + x * scale, document.documentElement.clientWidth - menu.offsetWidth)) + 'px';
    menu.style.top = Math.max(0, Math.min(r.top + y * scale, document.documentElement.clientHeight - menu.offsetHeight)) + 'px';
    document.addEventListener('pointerdown', outside, true);
    // The first entry that can be chosen takes the focus, or the menu itself when none
    // can: Escape closes it either way.
    const first = items.find((i) => !i.disabled);
    if (!first) menu.tabIndex = -1;
    (first || menu).focus();
  };
})(BinomialPage, binomialShared);
