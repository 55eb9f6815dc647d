'use strict';
// The site's worker, registered from the site's root whatever address the
// page was opened at. Once a newer build has taken over, the page says so
// and offers to load it; it does not reload on its own, which would lose the
// values set. `site` is filled in by the build.
(() => {
  if (!('serviceWorker' in navigator)) return;
  const site = /*@SITE@*/;
  const workers = navigator.serviceWorker;

  // Empty until there is news: a live region that exists before its words,
  // so screen readers read them when they come.
  const notice = document.createElement('div');
  notice.className = 'update';
  notice.setAttribute('role', 'status');
  document.body.append(notice);
  const announce = () => {
    if (notice.childElementCount > 0) return;
    const words = document.createElement('p');
    words.textContent = site.texts.updateReady;
    const load = document.createElement('button');
    load.type = 'button';
    load.textContent = site.texts.updateLoad;
    load.addEventListener('click', () => location.reload());
    notice.append(words, load);
  };
  // A newer build has taken over when the worker that controls the page is
  // active and this page's store is gone: each build drops the older ones
  // once it is active, a moment after it controls the pages.
  const activated = (worker) =>
    new Promise((done) => {
      const settled = () => worker.state === 'activated' && done();
      if (!settled()) worker.addEventListener('statechange', settled);
    });
  const check = () => {
    const worker = workers.controller;
    if (worker === null) return;
    activated(worker)
      .then(() => caches.has(site.store))
      .then(
        (current) => current || announce(),
        () => {}, // no store to look in: nothing to say
      );
  };
  workers.addEventListener('controllerchange', check);

  workers
    .getRegistration()
    .then((known) => workers.register(new URL(site.worker, known?.scope ?? location.href), { updateViaCache: 'none' }))
    .then((registration) => {
      // A page kept open, as on a phone's home screen, looks for a new build
      // each time it comes to the front; without network there is none.
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') registration.update().catch(() => {});
      });
      check();
    });
})();
