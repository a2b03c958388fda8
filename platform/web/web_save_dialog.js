// Saving a file (web_save_dialog.cpp): the browser's download of the bytes, under the
// file name the program gives.

(function (page) {
  'use strict';

  page.download = function (name, address, length) {
    const blob = new Blob([HEAPU8.slice(address, address + length)], { type: 'image/png' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  };
})(BinomialPage);
