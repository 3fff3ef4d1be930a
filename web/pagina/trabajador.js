// El trabajador de servicio de la página servida: guarda la página, su manifiesto y sus
// iconos la primera vez, y los da sin conexión. Con conexión, la página se pide siempre al
// servidor (y se guarda de nuevo): una versión nueva se ve en cuanto se publica. Solo toca esos
// archivos, por su dirección exacta: otra página de la misma carpeta no es asunto suyo.
"use strict";
const CACHE = "dalverin-{{HUELLA}}";
const SITIO = {{SITIO}};
const PAGINA = "dalverin.html";
const Direccion = (archivo) => new URL(archivo, self.registration.scope).href;
// La dirección sin consulta ni fragmento: "dalverin.html#f=50" es la misma página.
function SinConsulta(url) {
    const u = new URL(url);
    u.search = "";
    u.hash = "";
    return u.href;
}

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
    if (e.request.method !== "GET") return;
    const direccion = SinConsulta(e.request.url);
    if (!SITIO.some((archivo) => Direccion(archivo) === direccion)) return;
    if (e.request.mode === "navigate" && direccion === Direccion(PAGINA)) {
        e.respondWith(
            fetch(e.request)
                .then((respuesta) => {
                    if (respuesta.ok) {
                        const copia = respuesta.clone();
                        e.waitUntil(caches.open(CACHE).then((c) => c.put(PAGINA, copia)));
                    }
                    return respuesta;
                })
                .catch(() => caches.match(PAGINA, { cacheName: CACHE }))
        );
        return;
    }
    e.respondWith(caches.match(e.request, { cacheName: CACHE, ignoreSearch: true }).then((guardada) => guardada ?? fetch(e.request)));
});
