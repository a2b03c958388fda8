// The browser's number format (web_locale.cpp).

(function (page) {
  'use strict';

  page.decimalSeparator = function () {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '';
  };
})(BinomialPage);
