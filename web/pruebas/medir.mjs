// Medidas de la página para bench.sh, en el mismo Chromium sin cabeza de las pruebas:
//   pintura <disposición> <sin guion ms> <página ms> <usable ms>
//       medianas, alternando las cargas, en la ventana (800 × 600) y en la columna (360 × 740);
//   carga <origen> <pintura ms> <listo ms>
//       medianas en la ventana, abierta desde el disco (file) y servida (http), alternadas:
//       la primera pintura y cuando Dalverin.listo se cumple;
//   calculo <ns>          mediana por Calcular a través del enlace;
//   codificar <encodeInto ns> <a mano ns>   por hoja: diecinueve textos y el separador.
// La pintura va desde la navegación hasta la primera pintura con contenido o, si llegara a ser
// posterior, la última pintura de un texto de la ventana principal (Element Timing): así
// cuenta la ventana entera. "Sin guion" es la misma página, con su marcado y su estilo, sin
// ningún <script>. "Usable" es cuando un Calcular pulsado en la primera pintura ya respondió.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { AbrirNavegador, PAGINA, ServirSitio } from "./navegador.mjs";

const CARGAS = Number(process.env.DALVERIN_CARGAS ?? 15);

const mediana = (v) => {
    const o = [...v].sort((a, b) => a - b);
    const m = o.length >> 1;
    return o.length % 2 ? o[m] : (o[m - 1] + o[m]) / 2;
};

// Copias marcadas con elementtiming, en una carpeta aparte: la página publicada no lleva
// nada que solo sirva para medir.
const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), "dalverin-medir-"));
const html = fs.readFileSync(PAGINA, "utf8");
const inicioDeForm1 = html.indexOf('<main id="Form1"');
const finDeForm1 = html.indexOf("</main>");
const marcado =
    html.slice(0, inicioDeForm1) +
    html
        .slice(inicioDeForm1, finDeForm1)
        .replace(/<(span|label|button) /g, '<$1 elementtiming="t" ') +
    html.slice(finDeForm1);
const marcada = path.join(carpeta, "dalverin.html");
fs.writeFileSync(marcada, marcado);
const sinGuion = path.join(carpeta, "sin-guion.html");
fs.writeFileSync(sinGuion, marcado.replace(/<script\b[\s\S]*?<\/script>/g, ""));

// Lo que tarda en verse entera y, si se pide, en dar su primer cálculo.
// Un Calcular pulsado en cuanto la ventana se ve, como lo haría el usuario más rápido, medido
// desde la página misma: esperar a que la prueba pregunte sumaría lo que tarda la pregunta.
function PulsarCalcularApenasSePueda() {
    document.addEventListener("DOMContentLoaded", async () => {
        await new Promise((listo) =>
            new PerformanceObserver((lista) => lista.getEntriesByName("first-contentful-paint").length && listo()).observe({ type: "paint", buffered: true })
        );
        ["Frecuencia", "Tension1", "Tension2", "Corriente2"].forEach((c, k) => (document.getElementById(c).value = ["50", "220", "12", "2"][k]));
        const awg = document.getElementById("AWG2Text");
        // El valor de una caja no es un atributo: se mira enseguida después del clic, en cada
        // cambio de un atributo de la caja y, si no cambia ninguno, cada milisegundo. El
        // observador se arma en cada vuelta: uno armado una sola vez queda resuelto con el
        // primer cambio (la columna pone readonly en las cajas apenas se pulsa), y la espera
        // giraría en la cola de microtareas sin dejar que el núcleo termine de compilarse.
        const otroCambio = () =>
            new Promise((listo) => {
                const observador = new MutationObserver(() => seguir());
                const seguir = () => {
                    observador.disconnect();
                    listo();
                };
                observador.observe(awg, { attributes: true });
                setTimeout(seguir, 1);
            });
        document.querySelector('button[data-accion="Calcular"]').click();
        while (awg.value === "") await otroCambio();
        window.dalverinUsable = performance.now();
    });
}

// Cuándo la página quedó lista, medido desde ella misma, como el primer cálculo.
function AnotarListo() {
    document.addEventListener("DOMContentLoaded", () => Dalverin.listo.then(() => (window.dalverinListo = performance.now())));
}

// Lo que tarda en verse entera y, si se pide, en dar su primer cálculo o en quedar lista.
async function Cargar(navegador, direccion, viewport, { usable = false, listo = false } = {}) {
    const pagina = await navegador.newPage({ viewport });
    if (usable) await pagina.addInitScript(PulsarCalcularApenasSePueda);
    if (listo) await pagina.addInitScript(AnotarListo);
    await pagina.goto(direccion);
    const ms = await pagina.evaluate(
        () =>
            new Promise((listo) => {
                // Solo lo que se ve al abrir: Borrar, que aparece con el primer cálculo, no cuenta.
                const marcados = new Set([...document.querySelectorAll("[elementtiming]")].filter((e) => e.checkVisibility()));
                const tiempos = [];
                const quizaListo = () => {
                    const pintura = performance.getEntriesByName("first-contentful-paint")[0];
                    if (pintura && tiempos.length >= marcados.size) listo(Math.max(pintura.startTime, ...tiempos));
                };
                new PerformanceObserver((lista) => {
                    for (const e of lista.getEntries()) if (marcados.has(e.element)) tiempos.push(e.renderTime || e.loadTime);
                    quizaListo();
                }).observe({ type: "element", buffered: true });
                new PerformanceObserver(quizaListo).observe({ type: "paint", buffered: true });
            })
    );
    const calculado = usable ? await (await pagina.waitForFunction(() => window.dalverinUsable)).jsonValue() : null;
    const lista = listo ? await (await pagina.waitForFunction(() => window.dalverinListo)).jsonValue() : null;
    await pagina.close();
    return { ms, calculado, lista };
}

async function Calculo(navegador) {
    const pagina = await navegador.newPage();
    await pagina.goto(pathToFileURL(PAGINA).href);
    const ns = await pagina.evaluate(async () => {
        const enlace = await Dalverin.nucleo;
        // Como bench_calculo: cada vez, una hoja nueva con las cuatro entradas del ejemplo.
        const entradas = { ...Dalverin.hojaVacia(), Frecuencia: "50", Tension1: "220", Tension2: "12", Corriente2: "2" };
        const vuelta = (n) => {
            const t0 = performance.now();
            for (let k = 0; k < n; k++) enlace.calcular({ ...entradas }, ".");
            return ((performance.now() - t0) * 1e6) / n;
        };
        vuelta(5000);
        const tandas = Array.from({ length: 10 }, () => vuelta(5000)).sort((a, b) => a - b);
        return (tandas[4] + tandas[5]) / 2;
    });
    await pagina.close();
    return ns;
}

// El codificador a mano de la página frente a TextEncoder.encodeInto, con los textos de una
// hoja ya calculada: cuál escribe antes los veinte textos que van al núcleo.
async function Codificar(navegador) {
    const pagina = await navegador.newPage();
    await pagina.goto(pathToFileURL(PAGINA).href);
    const ns = await pagina.evaluate(async () => {
        const hoja = { ...Dalverin.hojaVacia(), Frecuencia: "50", Tension1: "220", Tension2: "12", Corriente2: "2" };
        const textos = [...Object.values((await Dalverin.calcular(hoja)).hoja).filter((v) => typeof v === "string"), "."];
        const bytes = new Uint8Array(4096);
        const codificador = new TextEncoder();
        const formas = {
            encodeInto: () => {
                let pos = 0;
                for (const t of textos) pos += codificador.encodeInto(t, bytes.subarray(pos)).written;
                return pos;
            },
            aMano: () => {
                let pos = 0;
                for (const t of textos) pos = Dalverin.escribirUtf8(t, bytes, pos);
                return pos;
            },
        };
        const medir = (forma, n) => {
            const t0 = performance.now();
            let suma = 0;
            for (let k = 0; k < n; k++) suma += forma();
            if (suma === 0) throw new Error("nada escrito");
            return ((performance.now() - t0) * 1e6) / n;
        };
        const resultado = {};
        for (const [nombre, forma] of Object.entries(formas)) {
            medir(forma, 20000);
            resultado[nombre] = [...Array(9)].map(() => medir(forma, 20000)).sort((a, b) => a - b)[4];
        }
        return resultado;
    });
    await pagina.close();
    return ns;
}

const navegador = await AbrirNavegador();
// La copia marcada, servida junto al sitio como lo sirve un alojamiento estático.
const servidor = await ServirSitio({ vecinos: { "/medir.html": marcado } });
try {
    const marcadaEnElDisco = pathToFileURL(marcada).href;
    for (const [disposicion, viewport] of [["ventana", { width: 800, height: 600 }], ["columna", { width: 360, height: 740 }]]) {
        // Una carga de cada una para calentar el navegador, sin contarla.
        await Cargar(navegador, pathToFileURL(sinGuion).href, viewport);
        await Cargar(navegador, marcadaEnElDisco, viewport, { usable: true });
        const t = { sinGuion: [], pagina: [], usable: [] };
        // El primer cálculo, en cargas aparte: el que lo pide desde la página no cambia así la
        // pintura que se mide.
        for (let k = 0; k < CARGAS; k++) {
            t.sinGuion.push((await Cargar(navegador, pathToFileURL(sinGuion).href, viewport)).ms);
            t.pagina.push((await Cargar(navegador, marcadaEnElDisco, viewport)).ms);
            t.usable.push((await Cargar(navegador, marcadaEnElDisco, viewport, { usable: true })).calculado);
        }
        console.log(`pintura ${disposicion} ${mediana(t.sinGuion).toFixed(1)} ${mediana(t.pagina).toFixed(1)} ${mediana(t.usable).toFixed(1)}`);
    }
    const ventana = { width: 800, height: 600 };
    const origenes = [["file", marcadaEnElDisco], ["http", servidor.direccion.replace(/dalverin\.html$/, "medir.html")]];
    for (const [, direccion] of origenes) await Cargar(navegador, direccion, ventana, { listo: true });
    const cargas = Object.fromEntries(origenes.map(([origen]) => [origen, { pintura: [], listo: [] }]));
    for (let k = 0; k < CARGAS; k++)
        for (const [origen, direccion] of origenes) {
            const { ms, lista } = await Cargar(navegador, direccion, ventana, { listo: true });
            cargas[origen].pintura.push(ms);
            cargas[origen].listo.push(lista);
        }
    for (const [origen] of origenes)
        console.log(`carga ${origen} ${mediana(cargas[origen].pintura).toFixed(1)} ${mediana(cargas[origen].listo).toFixed(1)}`);
    console.log(`calculo ${(await Calculo(navegador)).toFixed(0)}`);
    const c = await Codificar(navegador);
    console.log(`codificar ${c.encodeInto.toFixed(0)} ${c.aMano.toFixed(0)}`);
} finally {
    await servidor.cerrar();
    await navegador.close();
    fs.rmSync(carpeta, { recursive: true, force: true });
}
