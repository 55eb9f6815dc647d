'use strict';
// Keeps the site for use without network. Everything is stored at install,
// fetched past the HTTP cache, so a new build's store holds that build's
// files whatever the host's cache headers say; requests are answered from
// the store first; a new build takes over at once and drops the older store.
const store = /*@STORE@*/;
const files = /*@FILES@*/;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(store)
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('tessaro-') && n !== store).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    (async () => {
      // Looked up by name only: opening the store would make it anew once dropped.
      const kept = await caches.match(request, { cacheName: store, ignoreSearch: true });
      if (kept) return kept;
      // Any other address in the site opens its start page, where the page's
      // own links (manifest, icons, this worker) resolve to the stored files.
      if (request.mode === 'navigate') return Response.redirect(self.registration.scope, 303);
      return fetch(request);
    })(),
  );
});
