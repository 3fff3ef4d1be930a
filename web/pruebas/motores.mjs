// Los dos motores de las pruebas con una sola forma de usarlos: el Chromium de Debian con
// playwright-core y el Firefox ESR de Debian con puppeteer-core por WebDriver BiDi (playwright
// necesita un Firefox propio, que aquí no se puede instalar). Una prueba pide el motor con
// DALVERIN_MOTOR=chromium|firefox y lo usa solo a través de Motor y Pestana.
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { PAGINA, URL_PAGINA, OPCIONES_CHROMIUM } from "./navegador.mjs";

export const MOTOR = process.env.DALVERIN_MOTOR ?? "chromium";

// Una pestaña, con lo que anotó su consola. En Firefox, las descargas caen en la carpeta de su
// perfil, sin preguntar.
class Pestana {
    constructor(pagina, cerrar, descargas = null) {
        this.p = pagina;
        this.cerrarTodo = cerrar;
        this.descargas = descargas;
        this.consola = [];
        pagina.on("console", (m) => this.consola.push(`${m.type()}: ${m.text()}`));
        pagina.on("pageerror", (e) => this.consola.push(`error: ${e.message ?? e}`));
    }
    ir(direccion = URL_PAGINA) {
        return this.p.goto(direccion);
    }
    recargar() {
        return this.p.reload();
    }
    evaluar(funcion, argumento) {
        return this.p.evaluate(funcion, argumento);
    }
    async esperar(funcion, argumento) {
        if (MOTOR === "firefox") await this.p.waitForFunction(funcion, { polling: 50, timeout: 20000 }, argumento);
        else await this.p.waitForFunction(funcion, argumento, { polling: 50, timeout: 20000 });
    }
    // La marca de fin de la página (data-terminadas en la raíz): sube cada vez que a la página
    // no le queda nada empezado. Se lee con la página quieta, cuando Dalverin.terminada se cumple.
    terminadas() {
        return this.p.evaluate(() => Dalverin.terminada);
    }
    // Espera a que la marca pase de antes: lo empezado después de leerla terminó.
    terminada(antes) {
        return this.esperar((antes) => Number(document.documentElement.dataset.terminadas) > antes, antes);
    }
    // Hace la acción y espera a que la página la termine.
    async hecho(accion) {
        const antes = await this.terminadas();
        const r = await accion();
        await this.terminada(antes);
        return r;
    }
    // "Shift+Tab", "Enter", "Escape"...
    async tecla(combinacion) {
        const teclas = combinacion.split("+");
        for (const t of teclas) await this.p.keyboard.down(t);
        for (const t of teclas.reverse()) await this.p.keyboard.up(t);
    }
    teclear(texto) {
        return this.p.keyboard.type(texto);
    }
    enfocado() {
        return this.p.evaluate(() => document.activeElement.id || document.activeElement.dataset.nombre || document.activeElement.tagName);
    }
    // La página ya lista: foco en la frecuencia y núcleo armado.
    listo() {
        return this.p.evaluate(() => Dalverin.listo);
    }
    // Lo que baja la acción, como lo guarda el navegador: su nombre y su texto.
    async descargar(accion) {
        if (this.descargas === null) {
            const [descarga] = await Promise.all([this.p.waitForEvent("download"), accion()]);
            return { nombre: descarga.suggestedFilename(), texto: fs.readFileSync(await descarga.path(), "utf8") };
        }
        for (const f of fs.readdirSync(this.descargas)) fs.rmSync(path.join(this.descargas, f), { force: true });
        await accion();
        // Firefox escribe primero un .part y lo renombra al terminar.
        for (let espera = 0; espera < 400; espera++) {
            const listos = fs.readdirSync(this.descargas).filter((f) => !f.endsWith(".part"));
            const pendientes = fs.readdirSync(this.descargas).filter((f) => f.endsWith(".part"));
            if (listos.length > 0 && pendientes.length === 0)
                return { nombre: listos[0], texto: fs.readFileSync(path.join(this.descargas, listos[0]), "utf8") };
            await new Promise((listo) => setTimeout(listo, 50));
        }
        throw new Error(`Firefox no bajó nada a ${this.descargas}`);
    }
    // La página impresa en A4, como la imprime el navegador: los bytes del PDF.
    async imprimir() {
        return Buffer.from(await this.p.pdf({ format: "A4", preferCSSPageSize: true, printBackground: true }));
    }
    cerrar() {
        return this.cerrarTodo();
    }
}

// Firefox tiene un tamaño mínimo por grupo de idioma: la página es del occidental, y los demás
// van igual por si un texto cae en otro.
const GRUPOS_DE_IDIOMA = ["x-western", "x-unicode", "x-cyrillic", "el", "he", "ar", "th", "ja", "ko", "zh-CN", "zh-TW", "zh-HK", "x-math"];

// El motor, con un tamaño mínimo de letra (0: el del navegador) y un idioma.
export async function AbrirMotor({ minimo = 0, idioma = "es-MX" } = {}) {
    if (!fs.existsSync(PAGINA))
        throw new Error(`Falta ${PAGINA}: construya antes con "cmake --build --preset web".`);
    if (MOTOR === "firefox") {
        const descargas = fs.mkdtempSync(path.join(os.tmpdir(), "dalverin-descargas-"));
        const navegador = await puppeteer.launch({
            browser: "firefox",
            executablePath: process.env.DALVERIN_FIREFOX ?? "/usr/bin/firefox-esr",
            headless: true,
            extraPrefsFirefox: {
                ...Object.fromEntries(GRUPOS_DE_IDIOMA.map((grupo) => [`font.minimum-size.${grupo}`, minimo])),
                "intl.accept_languages": idioma,
                "intl.locale.requested": idioma,
                "javascript.use_us_english_locale": false,
                "browser.download.folderList": 2,
                "browser.download.dir": descargas,
                "browser.download.useDownloadDir": true,
                "browser.download.always_ask_before_handling_new_types": false,
                "browser.download.start_downloads_in_tmp_dir": false,
            },
        });
        return {
            async pestana({ ancho = 1280, alto = 800 } = {}) {
                const p = await navegador.newPage();
                await p.setViewport({ width: ancho, height: alto });
                return new Pestana(p, () => p.close(), descargas);
            },
            async cerrar() {
                await navegador.close();
                fs.rmSync(descargas, { recursive: true, force: true });
            },
        };
    }
    // En Chromium el tamaño mínimo de letra es una preferencia del perfil: hace falta uno
    // propio, persistente, con sus preferencias escritas antes de arrancar.
    const perfil = fs.mkdtempSync(path.join(os.tmpdir(), "dalverin-perfil-"));
    fs.mkdirSync(path.join(perfil, "Default"));
    fs.writeFileSync(
        path.join(perfil, "Default/Preferences"),
        JSON.stringify({ webkit: { webprefs: { minimum_font_size: minimo, minimum_logical_font_size: minimo } } })
    );
    const contexto = await chromium.launchPersistentContext(perfil, { ...OPCIONES_CHROMIUM, locale: idioma });
    return {
        // La escala de la pantalla no cambia la disposición: el zoom de 200 % en una pantalla
        // de 1280 × 800 es, para la página, una de 640 × 400.
        async pestana({ ancho = 1280, alto = 800 } = {}) {
            const p = await contexto.newPage();
            await p.setViewportSize({ width: ancho, height: alto });
            return new Pestana(p, () => p.close());
        },
        async cerrar() {
            await contexto.close();
            fs.rmSync(perfil, { recursive: true, force: true });
        },
    };
}
