// The clipboard (web_clipboard.cpp): the picture as a PNG, or a text, through the
// browser's asynchronous Clipboard API.

(function (page) {
  'use strict';

  page.copyPicture = function (address, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4).slice();
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    const png = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    if (navigator.clipboard && window.ClipboardItem) {
      navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]).catch(() => {});
    }
  };

  page.copyText = function (text) {
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  };
})(BinomialPage);
