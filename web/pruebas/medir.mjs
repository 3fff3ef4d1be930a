// Medidas de la página para bench.sh, en el mismo Chromium sin cabeza de las pruebas:
//   pintura <página base ms> <dalverin ms>  medianas, alternando una y otra carga;
//   calculo <ns>                            mediana por Calcular a través del enlace.
// La pintura va desde la navegación hasta la primera pintura con contenido; en dalverin.html,
// hasta la última pintura de un texto de la ventana principal (Element Timing), si llegara a
// ser posterior: así cuenta la ventana entera. La base es una página con una etiqueta y una
// caja.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { AbrirNavegador, PAGINA } from "./navegador.mjs";

const CARGAS = Number(process.env.DALVERIN_CARGAS ?? 15);

const mediana = (v) => {
    const o = [...v].sort((a, b) => a - b);
    const m = o.length >> 1;
    return o.length % 2 ? o[m] : (o[m - 1] + o[m]) / 2;
};

// Copias marcadas con elementtiming, en una carpeta aparte: la página publicada no lleva
// nada que solo sirva para medir.
const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), "dalverin-medir-"));
const base = path.join(carpeta, "base.html");
fs.writeFileSync(
    base,
    '<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>Base</title></head>' +
        '<body><label for="c">f :</label> <input id="c" type="text"></body></html>'
);
const marcada = path.join(carpeta, "dalverin.html");
const html = fs.readFileSync(PAGINA, "utf8");
const inicioDeForm1 = html.indexOf('<main id="Form1"');
const finDeForm1 = html.indexOf("</main>");
fs.writeFileSync(
    marcada,
    html.slice(0, inicioDeForm1) +
        html.slice(inicioDeForm1, finDeForm1).replaceAll("<span ", '<span elementtiming="t" ').replaceAll("<button ", '<button elementtiming="t" ') +
        html.slice(finDeForm1)
);

// Lo que tarda en verse entero.
async function Pintura(navegador, archivo) {
    const pagina = await navegador.newPage({ viewport: { width: 800, height: 600 } });
    await pagina.goto(pathToFileURL(archivo).href);
    const ms = await pagina.evaluate(
        () =>
            new Promise((listo) => {
                const marcados = [...document.querySelectorAll("[elementtiming]")].filter((e) => e.checkVisibility()).length;
                const tiempos = [];
                const quizaListo = () => {
                    const pintura = performance.getEntriesByName("first-contentful-paint")[0];
                    if (pintura && tiempos.length >= marcados) listo(Math.max(pintura.startTime, ...tiempos));
                };
                new PerformanceObserver((lista) => {
                    for (const e of lista.getEntries()) tiempos.push(e.renderTime || e.loadTime);
                    quizaListo();
                }).observe({ type: "element", buffered: true });
                new PerformanceObserver(quizaListo).observe({ type: "paint", buffered: true });
            })
    );
    await pagina.close();
    return ms;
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

const navegador = await AbrirNavegador();
try {
    // Una carga de cada una para calentar el navegador, sin contarla.
    await Pintura(navegador, base);
    await Pintura(navegador, marcada);
    const tiempos = { base: [], dalverin: [] };
    for (let k = 0; k < CARGAS; k++) {
        tiempos.base.push(await Pintura(navegador, base));
        tiempos.dalverin.push(await Pintura(navegador, marcada));
    }
    console.log(`pintura ${mediana(tiempos.base).toFixed(1)} ${mediana(tiempos.dalverin).toFixed(1)}`);
    console.log(`calculo ${(await Calculo(navegador)).toFixed(0)}`);
} finally {
    await navegador.close();
    fs.rmSync(carpeta, { recursive: true, force: true });
}
