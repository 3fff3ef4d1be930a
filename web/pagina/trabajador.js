// El trabajador de servicio de la página servida: guarda la página, su manifiesto y sus
// iconos la primera vez, y los da sin conexión. Con conexión, la página se pide siempre al
// servidor (y se guarda de nuevo): una versión nueva se ve en cuanto se publica.
"use strict";
const CACHE = "dalverin-{{HUELLA}}";
const SITIO = ["dalverin.html", "manifest.webmanifest", "iconos/dalverin.svg", "iconos/48.png", "iconos/32.png"];

self.addEventListener("install", (e) => {
    e.waitUntil(caches.open(CACHE).then((c) => c.addAll(SITIO)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
    e.waitUntil(
        caches
            .keys()
            .then((nombres) => Promise.all(nombres.filter((n) => n.startsWith("dalverin-") && n !== CACHE).map((n) => caches.delete(n))))
            .then(() => self.clients.claim())
    );
});

self.addEventListener("fetch", (e) => {
    if (e.request.method !== "GET" || new URL(e.request.url).origin !== location.origin) return;
    if (e.request.mode === "navigate") {
        e.respondWith(
            fetch(e.request)
                .then((respuesta) => {
                    if (respuesta.ok) {
                        const copia = respuesta.clone();
                        e.waitUntil(caches.open(CACHE).then((c) => c.put("dalverin.html", copia)));
                    }
                    return respuesta;
                })
                .catch(() => caches.match("dalverin.html", { cacheName: CACHE }))
        );
        return;
    }
    e.respondWith(caches.match(e.request, { cacheName: CACHE, ignoreSearch: true }).then((guardada) => guardada ?? fetch(e.request)));
});
