// The page's service worker: keeps this build's files so a later visit starts without the network.
// The cache is named after the build (a hash of the files below, written in at build time); a new
// build's worker fills a cache of its own, and once it takes over the old ones are dropped.
'use strict';
var CACHE = 'callfloor-@CALLFLOOR_BUILD@';
var FILES = [@CALLFLOOR_FILES@];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    // Past the browser's own cache: the files of this build, not of an older one.
    return cache.addAll(FILES.map(function(f) { return new Request(f, {cache: 'reload'}); }));
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(n) { return n.indexOf('callfloor-') == 0 && n != CACHE; })
                            .map(function(n) { return caches.delete(n); }));
  }).then(function() { return self.clients.claim(); }));
});

// The build's own files from its cache, all from the same build (the program and its wasm must
// match); anything else from the network as usual.
self.addEventListener('fetch', function(event) {
  if (event.request.method != 'GET') return;
  var url = new URL(event.request.url);
  if (url.origin != location.origin) return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function(hit) {
      return hit || fetch(event.request);
    });
  }));
});
