// The clipboard (web_clipboard.cpp): the picture as a PNG, or a text, through the
// browser's asynchronous Clipboard API. Where the browser has none for the page (outside a
// secure context) or refuses it, the page says so in a notice instead of failing silently.

(function (page, shared) {
  'use strict';

  // A line at the foot of the viewport, read out by screen readers, gone at the next input.
  function notify(text) {
    let notice = document.getElementById('notice');
    if (notice === null) {
      notice = document.createElement('div');
      notice.id = 'notice';
      notice.setAttribute('role', 'status');
      document.body.appendChild(notice);
      const hide = () => {
        notice.hidden = true;
      };
      document.addEventListener('keydown', hide, true);
      document.addEventListener('pointerdown', hide, true);
    }
    notice.textContent = text;
    notice.hidden = false;
  }

  function refused(error) {
    const why = error && error.message ? error.message : 'the browser refused it';
    notify(`Nothing was copied: ${why}`);
  }

  function clipboard(needsItems) {
    if (navigator.clipboard && (!needsItems || window.ClipboardItem)) return navigator.clipboard;
    notify('Nothing was copied: this browser gives this page no clipboard (it needs HTTPS or localhost).');
    return null;
  }

  page.copyPicture = function (address, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4).slice();
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    const png = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    const board = clipboard(true);
    if (board !== null) board.write([new ClipboardItem({ 'image/png': png })]).catch(refused);
  };

  page.copyText = function (text) {
    const board = clipboard(false);
    if (board !== null) board.writeText(text).catch(refused);
  };
})(BinomialPage, binomialShared);
