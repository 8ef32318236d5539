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

// What an address of the folder that is not the calculator's shows with no network: a note
// and the way to the calculator, with nothing the page's policy would have to allow.
function offlineNote() {
  const body = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Steerwise Calculator: offline</title></head>
<body><p>This address is not part of the calculator, and without a network it cannot be fetched.</p>
<p><a href="${new URL(self.registration.scope).href}">Open the Steerwise Calculator</a></p></body></html>
`;
  return new Response(body, { status: 503, statusText: 'Offline', headers: { 'Content-Type': 'text/html; charset=utf-8' } });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(kCache).then(async (cache) => {
      // The page's own files, the page itself only at the folder's address and as index.html:
      // its files are found relative to it, and at any other address they would be looked for
      // in a folder that does not hold them.
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      if (request.mode === 'navigate') return fetch(request).catch(() => offlineNote());
      return fetch(request);
    }),
  );
});
