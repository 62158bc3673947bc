// Keeps the page's files for a visit without a network. web/package-page.mjs writes the build's name and
// its files in place of the two placeholders, so every build is a new worker: it fetches that build's files
// into a cache of its own, takes over at once and deletes the caches of earlier builds. A page that is open
// keeps the build it loaded; the next visit gets the new one. Only the page's own files go through the
// worker, each from its build's cache first; the game's progress lives in IndexedDB, which no build touches.
const Build = '@BUILD@';
const Files = @FILES@;
const CachePrefix = 'pixel-cloud-';
const CacheName = CachePrefix + Build;

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches
            .open(CacheName)
            // Revalidated with the server, so no file of an earlier build that the HTTP cache kept gets in.
            .then((cache) => cache.addAll(Files.map((file) => new Request(file, { cache: 'no-cache' }))))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith(CachePrefix) && name !== CacheName).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    // A visit to the page's address is its index.html.
    const key = request.mode === 'navigate' ? new URL('index.html', self.registration.scope).href : request;
    event.respondWith(
        caches
            .open(CacheName)
            .then((cache) => cache.match(key, { ignoreSearch: true }))
            .then((cached) => cached || fetch(request)),
    );
});
