// Text (web_raster.cpp): the program's fonts as the page's, text measured in whole pixels
// and drawn onto a picture through a canvas.

// Text is measured with the page's own fonts: the program starts once they are loaded.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (typeof document === 'undefined' || !document.fonts) return;
  addRunDependency('binomial-fonts');
  Promise.all(['"BinomialGothic"', '"BinomialPGothic"'].map((f) => document.fonts.load('16px ' + f)))
    .catch(() => {})
    .then(() => removeRunDependency('binomial-fonts'));
});

(function (page, shared) {
  'use strict';

  // The faces of the window's design and the fonts that stand in for them, served with the
  // page (site/fonts/).
  const faces = {
    'ＭＳ ゴシック': '"BinomialGothic"',
    'ＭＳ Ｐゴシック': '"BinomialPGothic"',
    'MS Gothic': '"BinomialGothic"',
    'MS PGothic': '"BinomialPGothic"',
  };

  let measuring = null;
  let scratch = null;

  function family(face) {
    return (faces[face] || (face ? JSON.stringify(face) : '"BinomialPGothic"')) + ', sans-serif';
  }

  function context() {
    if (measuring === null) measuring = document.createElement('canvas').getContext('2d');
    return measuring;
  }

  // Whole-pixel ascent and descent of a face at an em size, in device pixels: the face's
  // own, rounded to the nearest pixel. Browsers round a font's metrics at each size their
  // own way (Chromium to the nearest pixel, Firefox up), so the page measures the face once
  // at a large size and scales: the same cell in every browser, and twice the size gives
  // twice the cell, as the program's layout for another pixel ratio expects.
  const perPixel = new Map();
  const measuredSize = 1000;
  function metricsAt(face, pixels) {
    if (!perPixel.has(face)) perPixel.set(face, metricsPerPixel(face));
    const [ascent, descent] = perPixel.get(face);
    return [Math.round(ascent * pixels), Math.round(descent * pixels)];
  }

  function metricsPerPixel(face) {
    const ctx = context();
    ctx.font = measuredSize + 'px ' + family(face);
    const m = ctx.measureText('0');
    const metrics =
      m.fontBoundingBoxAscent === undefined || m.fontBoundingBoxDescent === undefined
        ? metricsFromLayout(ctx.font)
        : [m.fontBoundingBoxAscent, m.fontBoundingBoxDescent];
    return metrics.map((length) => length / measuredSize);
  }

  // Where the canvas tells no font's ascent and descent (older Firefox and Safari have no
  // fontBoundingBoxAscent), the page's layout does: a line of text in the font spans them
  // as its content area, and an empty inline block stands on its baseline. The lengths are
  // those of the font's size, as the canvas's are.
  let probe = null;
  function metricsFromLayout(fontCss) {
    if (probe === null) {
      probe = document.createElement('div');
      probe.setAttribute('aria-hidden', 'true');
      probe.style.cssText = 'position: absolute; left: -10000px; top: 0; visibility: hidden; white-space: nowrap';
      const text = document.createElement('span');
      text.textContent = '0';
      const baseline = document.createElement('span');
      baseline.style.cssText = 'display: inline-block; width: 0; height: 0';
      probe.append(text, baseline);
      document.body.appendChild(probe);
    }
    probe.style.font = fontCss;
    const box = probe.firstChild.getBoundingClientRect();
    const baseline = probe.lastChild.getBoundingClientRect().bottom;
    return [baseline - box.top, box.bottom - baseline];
  }

  const sizeCache = new Map();
  // The em size in device pixels for a font of the program: a negative height is the em
  // size, a positive one the cell (ascent + descent), met by the largest em size whose
  // cell is no taller; 0 is the platform's default size (16 CSS pixels).
  function emSize(face, height) {
    if (height < 0) return -height;
    if (height === 0) return Math.round(16 * shared.ratio());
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

  // The font as CSS sizes it, for the elements of a form.
  shared.fontCss = function (face, height) {
    return emSize(face, height) / shared.ratio() + 'px ' + family(face);
  };

  // The characters of a text, each advancing by a whole number of pixels: the text's
  // width is the sum of theirs, and it is drawn a character at a time at those places.
  function advances(ctx, text) {
    return Array.from(text).map((c) => [c, Math.round(ctx.measureText(c).width)]);
  }

  // Width of a text and height of a line in a font, device pixels.
  page.textExtent = function (face, height, text) {
    const ctx = context();
    ctx.font = font(face, height);
    const width = advances(ctx, text).reduce((sum, c) => sum + c[1], 0);
    const m = metricsAt(face, emSize(face, height));
    return [width, m[0] + m[1]];
  };

  // Draws the glyphs of text (no background) with the top-left of its cell at (x, y)
  // onto the picture at address, through a canvas as large as the text's cell.
  page.drawText = function (address, width, height, x, y, face, fontHeight, text, color) {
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
  };
})(BinomialPage, binomialShared);
