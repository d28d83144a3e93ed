// Keeps the page's files in the browser, so that the game loads without the network. The
// build writes the site's other files into FILES, and VERSION from all of them: a new version
// of any file is a new worker, which fetches them all afresh beside the old ones, takes over
// at once and then deletes the old ones.
const VERSION = '@VERSION@';
const PREFIX = 'bitmancer-';
const CACHE = PREFIX + VERSION;
const PAGE = './';
const FILES = [PAGE, @FILES@];

self.addEventListener('install', (event) => {
    // Past the browser's own cache, which may still hold the files of the old version.
    const requests = FILES.map((file) => new Request(file, {cache: 'no-cache'}));
    event.waitUntil(caches.open(CACHE)
                        .then((cache) => cache.addAll(requests))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names
                            .filter((name) => name.startsWith(PREFIX) && name !== CACHE)
                            .map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    const key = request.mode === 'navigate' ? PAGE : request;
    event.respondWith(caches.open(CACHE)
                          .then((cache) => cache.match(key, {ignoreSearch: true}))
                          .then((kept) => kept || fetch(request)));
});
