// Lo común a las pruebas, las medidas y las capturas: el Chromium de Debian sin cabeza,
// manejado con playwright-core, y la página construida.
import { chromium } from "playwright-core";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

export const RAIZ = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const PAGINA = process.env.DALVERIN_PAGINA ?? path.join(RAIZ, "build/web/sitio/dalverin.html");
export const URL_PAGINA = pathToFileURL(PAGINA).href;

// Las máquinas de prueba corren como root y sin red: sin sandbox y sin nada que salga afuera.
// playwright-core le da a cada lanzamiento un perfil nuevo y vacío.
export const OPCIONES_CHROMIUM = {
    executablePath: process.env.DALVERIN_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
    ],
};

export async function AbrirNavegador() {
    if (!fs.existsSync(PAGINA))
        throw new Error(`Falta ${PAGINA}: construya antes con "cmake --build --preset web".`);
    return chromium.launch(OPCIONES_CHROMIUM);
}

// Una pestaña nueva con el idioma y el tamaño dados, que anota todo lo que llega a la consola
// y todo error sin atrapar.
export async function AbrirPagina(navegador, { idioma = "es-MX", ancho = 800, alto = 600, tactil = false } = {}) {
    const contexto = await navegador.newContext({ locale: idioma, viewport: { width: ancho, height: alto }, hasTouch: tactil, isMobile: tactil });
    const pagina = await contexto.newPage();
    pagina.consola = [];
    pagina.on("console", (m) => pagina.consola.push(`${m.type()}: ${m.text()}`));
    pagina.on("pageerror", (e) => pagina.consola.push(`error: ${e.message}`));
    await pagina.goto(URL_PAGINA);
    await pagina.evaluate(() => Dalverin.listo);
    return pagina;
}

// El sitio construido servido en 127.0.0.1, como lo haría un alojamiento estático: cada
// archivo de la carpeta con su tipo, y 404 a todo lo demás. Anota cada pedido. vecinos agrega
// páginas de la misma carpeta que no son del sitio: { "/index.html": "<!DOCTYPE html>..." }.
export async function ServirSitio({ vecinos = {} } = {}) {
    const sitio = path.dirname(PAGINA);
    const tipos = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml" };
    const pedidos = [];
    const servidor = http.createServer((pedido, respuesta) => {
        const camino = decodeURIComponent(new URL(pedido.url, "http://127.0.0.1").pathname);
        pedidos.push(camino);
        if (Object.hasOwn(vecinos, camino)) return respuesta.writeHead(200, { "Content-Type": tipos[".html"] }).end(vecinos[camino]);
        const ruta = path.join(sitio, camino);
        if (!ruta.startsWith(sitio + path.sep) || !fs.existsSync(ruta) || !fs.statSync(ruta).isFile()) return respuesta.writeHead(404).end();
        respuesta.writeHead(200, { "Content-Type": tipos[path.extname(ruta)] ?? "application/octet-stream" });
        respuesta.end(fs.readFileSync(ruta));
    });
    await new Promise((listo) => servidor.listen(0, "127.0.0.1", listo));
    return {
        direccion: `http://127.0.0.1:${servidor.address().port}/dalverin.html`,
        pedidos,
        cerrar: () => {
            const cerrado = new Promise((listo) => servidor.close(listo));
            servidor.closeAllConnections();
            return cerrado;
        },
    };
}
