// What the tests and the benchmark ask of the page, put after the program's loader only in
// the builds that need them: the backend's test programs (--post-js) and the site's copy
// for its browser tests and its benchmark (the site_with_hooks target). The shipped page
// has none of it. It runs before the program's module has started, so every event the
// program takes goes through the timed next() below.

(function (page, shared) {
  'use strict';

  // Whether the program has taken every event so far and waits for the next: what a test
  // waits for after its input, before it looks.
  page.isWaiting = () => shared.programWaits() && shared.queuedEvents() === 0;
  page.hasQueuedEvents = () => shared.queuedEvents() > 0;

  // How long the program took over the last event it has finished with, in
  // milliseconds, from taking it to waiting again, and over every event since one counted
  // (an action can set off more than one: a menu's entry, then the focus going back): what
  // the benchmark reads.
  let takenAt = null;
  let lastHandlingMs = 0;
  const handlingTimes = [];
  const next = page.next;
  page.next = function () {
    if (takenAt !== null) {
      lastHandlingMs = performance.now() - takenAt;
      handlingTimes.push(lastHandlingMs);
    }
    return next().then((event) => {
      takenAt = performance.now();
      return event;
    });
  };
  page.handlingTime = () => lastHandlingMs;
  page.handledEvents = () => handlingTimes.length;
  page.handlingTimeSince = (count) => handlingTimes.slice(count).reduce((sum, ms) => sum + ms, 0);

  // The errors the page met, from here on: what a test reads where the browser's driver
  // gives no console log (WebKitWebDriver).
  page.loggedErrors = [];
  const logError = console.error;
  console.error = function (...parts) {
    page.loggedErrors.push(parts.map(String).join(' '));
    return logError.apply(console, parts);
  };
  window.addEventListener('error', (e) => page.loggedErrors.push(String(e.message)));
  window.addEventListener('unhandledrejection', (e) => page.loggedErrors.push(String(e.reason)));

  // For the backend's test driver (testing/web_test_driver.cpp): a button clicked as by
  // the user, and error boxes answered with OK at once and recorded.
  page.clickForTest = function (id) {
    shared.elements[id].click();
  };
  page.answerErrorBoxes = false;
  page.shownErrorBoxes = [];
  const showErrorBox = page.showErrorBox;
  page.showErrorBox = function (title, text) {
    const id = showErrorBox(title, text);
    if (page.answerErrorBoxes) {
      page.shownErrorBoxes.push([title, text]);
      setTimeout(() => shared.elements[id].close(), 0);
    }
    return id;
  };

  // Choice dialogs answered, once the driver asks, from the test's queue as soon as they are
  // up, as a user does:
  // the text typed over the one there, the choice clicked, then Enter; or Escape. Each is
  // recorded as it opened, read back from its elements: [title, label, text, legend,
  // choices joined by newlines, the index checked, note].
  page.answerChoiceDialogs = false;
  page.choiceAnswers = [];
  page.shownChoiceDialogs = [];
  const showChoiceDialog = page.showChoiceDialog;
  page.showChoiceDialog = function (...request) {
    const id = showChoiceDialog(...request);
    if (!page.answerChoiceDialogs) return id;
    const dialog = shared.elements[id];
    const input = dialog.querySelector('input[type=text]');
    const radios = Array.from(dialog.querySelectorAll('input[type=radio]'));
    page.shownChoiceDialogs.push([
      dialog.querySelector('.caption').textContent,
      dialog.querySelector('label[for="' + input.id + '"]').textContent,
      input.value,
      dialog.querySelector('legend').textContent,
      radios.map((r) => r.parentElement.textContent.replace(/^ /, '')).join('\n'),
      String(radios.findIndex((r) => r.checked)),
      dialog.querySelector('.note').textContent,
    ]);
    const answer = page.choiceAnswers.length > 0 ? page.choiceAnswers.shift() : null;
    setTimeout(() => {
      const press = (key) =>
        document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
      if (answer === null) {
        press('Escape');
        return;
      }
      input.value = answer.text;
      input.dispatchEvent(new Event('input', { bubbles: true }));
      radios[answer.chosen].click();
      radios[answer.chosen].focus();
      press('Enter');
    }, 0);
    return id;
  };
})(BinomialPage, binomialShared);
