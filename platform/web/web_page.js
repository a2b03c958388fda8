// The page side of the web backend, put in front of the program's loader (--pre-js), one
// file for each role of the backend's C++ files (web_form.js beside web_form.cpp, ...),
// this one first. The C++ peers reach the page only through BinomialPage (web_page.cpp):
// they make elements, each known by a number, and change them. The page never calls into
// the program: whatever the user does is queued as an event (web_events.js), and the
// program takes the events one by one in its loop, so it runs on one stack, as on the
// desktop, and may wait in the middle of a handler (the modal error box) without being
// entered a second time.

// What the program calls; each file of the page adds its role's functions.
var BinomialPage = {};

// What the page's files share among themselves, out of the program's reach.
const binomialShared = (function () {
  'use strict';

  const elements = [null];

  function ratio() {
    return window.devicePixelRatio || 1;
  }

  return {
    elements,

    add(element) {
      elements.push(element);
      return elements.length - 1;
    },

    ratio,

    // Device pixels, in which the program measures everything, as CSS pixels.
    css(devicePixels) {
      return devicePixels / ratio() + 'px';
    },

    // CSS pixels per pixel of a picture: a canvas keeps the size its bitmap was made at
    // when the device pixel ratio changes later, as a bitmap keeps its pixels on the
    // desktop. rect: the canvas's bounding rectangle, which the caller has already read.
    cssPerPicturePixel(canvas, rect) {
      return canvas.width > 0 ? rect.width / canvas.width : 1 / ratio();
    },

    // The element the program's forms live in.
    root() {
      let r = document.getElementById('program');
      if (r === null) {
        r = document.createElement('div');
        r.id = 'program';
        document.body.appendChild(r);
      }
      return r;
    },
  };
})();
