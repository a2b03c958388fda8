// The site's service worker: on the first visit it keeps every file of this version of the
// site in a cache of its own, and from then on the page opens from there, with the network
// or without it. The build writes the version (a digest of every file) and the file list
// below (finish_site.py). A new version installs beside the old one on a visit after it is
// published, its cache filled whole, and waits until the page of that visit has loaded
// everything it loads (start.js tells it); then it takes over for the next visit and the
// old cache goes: a page never gets files of two versions.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'binomial-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))),
  );
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('binomial-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(event.request)),
  );
});
