// The screen (web_screen.cpp): its device pixel ratio, and a new one told to every form.

(function (page, shared) {
  'use strict';

  page.devicePixelRatio = shared.ratio;

  // A new device pixel ratio (the browser's zoom, or the window moved to another screen)
  // is told to every form, which the program lays out again as for a screen of another
  // resolution on the desktop. Browsers tell it through a media query; one that does not
  // (an emulated ratio) has it noticed before the next input is queued.
  const formsToTell = [];
  let toldRatio = null;
  function noticeRatioChange() {
    if (shared.ratio() === toldRatio) return;
    const first = toldRatio === null;
    toldRatio = shared.ratio();
    matchMedia(`(resolution: ${toldRatio}dppx)`).addEventListener('change', noticeRatioChange, { once: true });
    if (first) return;
    for (const id of formsToTell) shared.post(id, page.kind.resolutionChanged);
  }
  shared.noticeRatioChange = noticeRatioChange;

  shared.tellRatioChanges = function (formId) {
    formsToTell.push(formId);
    noticeRatioChange();
  };
})(BinomialPage, binomialShared);
