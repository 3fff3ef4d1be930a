import { chromium } from "playwright-core";
import { OPCIONES_CHROMIUM, URL_PAGINA } from "./navegador.mjs";
const T = ["ca", "puente", "toma_central", "media_onda"];
const OCHO = JSON.stringify({ formato: "dalverin-diseno", version: 1, f: 50, V1: 230, chapa: "auto",
  secundarios: T.concat(T).map((tipo, k) => ({ nombre: `Salida auxiliar número ${k + 1}`, tipo, ...(tipo === "ca" ? { V: 12, I: 1 } : { Vcc: 12 + k, Icc: 0.5 }) })) });
const b = await chromium.launch(OPCIONES_CHROMIUM);
const p = await b.newPage({ viewport: { width: +process.argv[2], height: 1123 } });
await p.goto(URL_PAGINA + "#bobinados=" + encodeURIComponent(OCHO));
await p.evaluate(() => Dalverin.listo);
await p.locator('.ventana[data-nombre="VariosBobinados"] .bloque').first().waitFor();
await p.evaluate(() => document.body.classList.add("imprime-bobinados"));
await p.emulateMedia({ media: "print" });
console.log(await p.evaluate(() => {
  const r = (s) => { const e = document.querySelector(s); const b = e.getBoundingClientRect(); return [s, Math.round(b.left), Math.round(b.right), Math.round(b.width)]; };
  return [r(".ventana.bobinados .interior"), r(".dibujo-bobinados"), r(".bobinados .diseno"), r(".secundarios"), r(".secundarios select.c"), r(".secundarios input.c"), r(".secundarios .celda-dato input")];
}));
await b.close();
