// The page's service worker: keeps one version of the page for offline play.
// scripts/web/package.mjs fills in the version and the files of the first start.
//
// - Installing a version stores its first-start files (the page, its script, module and
//   data package, the manifest and the icon) in a cache named after the version.
// - Every other file of the page (a language's faces, the pictures and music the game
//   fetches when it first wants them) is stored when it is first fetched, so what the
//   player has seen plays offline.
// - Files with a content hash in their name never change: they are answered from the
//   cache. The page itself is asked of the network first and answered from the cache
//   when the network is off.
// - A new version waits until the page tells it to take over (at the page's start,
//   before a conversation runs) or until no page uses the old one; then the caches of
//   the old versions are dropped, keeping the faces fetched meanwhile.
const VERSION = '{{VERSION}}';
const FIRST_START = {{FIRST_START}};
const PAGE_CACHE = `quorvel-page-${VERSION}`;
const FILE_CACHE = 'quorvel-files';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(PAGE_CACHE).then((cache) => cache.addAll(FIRST_START)));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('quorvel-page-') && name !== PAGE_CACHE) await caches.delete(name);
    }
    // Faces, pictures and music of versions no longer served are dropped; the current
    // version's are kept.
    const files = await caches.open(FILE_CACHE);
    const current = new Set(FIRST_START.concat({{LATER}}).map((path) => new URL(path, self.registration.scope).href));
    for (const request of await files.keys()) {
      if (!current.has(request.url)) await files.delete(request);
    }
    await self.clients.claim();
  })());
});

const hashed = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith((async () => {
      try {
        const answer = await fetch(request);
        if (answer.ok) return answer;
        throw new Error(`status ${answer.status}`);
      } catch (error) {
        const page = await caches.open(PAGE_CACHE);
        return (await page.match('./', { ignoreSearch: true })) || (await page.match('index.html')) || Response.error();
      }
    })());
    return;
  }
  if (!hashed.test(url.pathname) && !url.pathname.endsWith('.webmanifest') && !url.pathname.endsWith('.png')) return;
  event.respondWith((async () => {
    const found = await caches.match(request, { ignoreSearch: true });
    if (found) return found;
    const answer = await fetch(request);
    if (answer.ok) {
      const files = await caches.open(FILE_CACHE);
      await files.put(request, answer.clone());
    }
    return answer;
  })());
});
