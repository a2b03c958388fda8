// The page before the program (index.html), run before its loader: a loading line until
// the program shows its form or says what went wrong (web_application.js). If the loader
// itself never ran (missing, or refused for its type), the line says so once the page has
// loaded. Without JavaScript there is no loading line, only the page's <noscript> words.
// Where the browser runs service workers (HTTPS, or this machine), the site's worker keeps
// its files for visits without the network (service-worker.js), registered once the
// program has started.
(function () {
  'use strict';
  // A new version of the site, once installed, takes over when this page has loaded all it
  // loads (the program has started): this page stays whole, the next visit is the new one.
  let started = false;
  let registered = null;
  function letNewVersionTakeOver() {
    if (started && registered !== null && registered.waiting !== null) registered.waiting.postMessage('take over');
  }
  // Registered once the program has started: on a first visit the worker's copies of the
  // site's files are fetched after the page's own, not beside them over a slow network.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker
      .register('service-worker.js')
      .then((registration) => {
        registered = registration;
        registration.addEventListener('updatefound', () => {
          const worker = registration.installing;
          worker.addEventListener('statechange', () => {
            if (worker.state === 'installed') letNewVersionTakeOver();
          });
        });
        letNewVersionTakeOver();
      })
      .catch(() => {});
  }
  const line = document.createElement('p');
  line.id = 'loading';
  line.className = 'loading';
  line.setAttribute('role', 'status');
  line.textContent = 'Loading\u2026';
  document.getElementById('program').appendChild(line);
  // Opened from a file, a browser fetches nothing beside the page: the program cannot start.
  if (location.protocol === 'file:') {
    line.className = 'failed';
    line.setAttribute('role', 'alert');
    line.textContent =
      'This page cannot start from a file: serve its folder over HTTP (scripts/run-site.sh does) and open the address it prints.';
    return;
  }
  // The program asks for the number format of the browser's language as it starts; a browser
  // loads its locale data on the first use, in Chromium a task of tens of milliseconds. Done
  // once the loader has run (the module is then on its way) and before the module is there, it
  // is not part of the program's start.
  if (typeof Intl === 'object' && typeof Intl.NumberFormat === 'function') {
    document.addEventListener('DOMContentLoaded', () => setTimeout(() => new Intl.NumberFormat().formatToParts(1.5), 0));
  }
  // The program takes the loading line away when its form is shown.
  new MutationObserver((changes, observer) => {
    if (line.isConnected) return;
    observer.disconnect();
    started = true;
    registerWorker();
  }).observe(document.getElementById('program'), { childList: true });
  window.addEventListener('load', () => {
    if (typeof BinomialPage !== 'undefined' || !line.isConnected) return;
    line.className = 'failed';
    line.setAttribute('role', 'alert');
    line.textContent = 'The program could not be loaded. Reload the page, or open it in another browser.';
  });
})();
