// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Keeps the page's own files for use offline, under a name that carries the version: a new
// version is fetched whole, from the network, into a cache of its own, and the old cache is
// dropped only once the new one is complete, so that a page never mixes two versions.

const kVersion = '@STEER_VERSION@';
const kCache = `steerwise-${kVersion}`;
const kFiles = [@STEER_SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('steerwise-') && name !== kCache).map((name) => caches.delete(name)))),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(kCache).then(async (cache) => {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      // Any page of the folder opened offline is the calculator.
      if (request.mode === 'navigate') {
        const page = await cache.match('./');
        if (page) return fetch(request).catch(() => page);
      }
      return fetch(request);
    }),
  );
});
