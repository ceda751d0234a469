// Offline after one visit: every file the page fetched is kept, the network
// asked first so that a new build shows at once, the copy used without it.
const CACHE = "zunabi";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(["./", "index.html", "page.css", "page.js", "texts.js", "unbounded.js", "unbounded_worker.js",
                  "zunabi_page.mjs", "zunabi_page.wasm",
                  "manifest.webmanifest", "zunabi_icon.svg"])));
  self.skipWaiting();
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  }).catch(() => caches.match(request, {ignoreSearch: true}).then((hit) => hit || Response.error())));
});
