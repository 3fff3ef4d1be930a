// Lo impreso, leído del PDF que da el navegador como lo lee pdftotext: cada palabra con su hoja
// y su caja, en puntos. Las pruebas miran ahí lo que el papel muestra: que cada texto esté,
// cada etiqueta a la izquierda de su valor y en su renglón, nada encima de nada y nada fuera de
// los márgenes de la hoja.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const PDFTOTEXT = process.env.DALVERIN_PDFTOTEXT ?? "pdftotext";

// Los márgenes de @page, 12 mm, en puntos.
const MARGEN = (12 / 25.4) * 72;

const Entidades = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const Decodificar = (texto) => texto.replace(/&(amp|lt|gt|quot|apos);/g, (_, e) => Entidades[e]);

// Las hojas del PDF: su tamaño y sus palabras en el orden de lectura de pdftotext.
export function LeerPdf(pdf) {
    const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), "dalverin-pdf-"));
    try {
        const archivo = path.join(carpeta, "impresa.pdf");
        fs.writeFileSync(archivo, pdf);
        const xhtml = execFileSync(PDFTOTEXT, ["-bbox", archivo, "-"], { encoding: "utf8" });
        const hojas = [];
        for (const [, ancho, alto, cuerpo] of xhtml.matchAll(/<page width="([\d.]+)" height="([\d.]+)">([^]*?)<\/page>/g)) {
            const palabras = [...cuerpo.matchAll(/<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)<\/word>/g)].map(
                ([, x0, y0, x1, y1, texto]) => ({ x0: Number(x0), y0: Number(y0), x1: Number(x1), y1: Number(y1), texto: Decodificar(texto) })
            );
            hojas.push({ ancho: Number(ancho), alto: Number(alto), palabras });
        }
        return hojas;
    } finally {
        fs.rmSync(carpeta, { recursive: true, force: true });
    }
}

const Palabras = (texto) => texto.split(/\s+/).filter((p) => p !== "");

// Cada vez que las palabras del texto van seguidas en una hoja: la hoja y sus cajas. Un texto
// partido sigue en el renglón de abajo, desde donde empezó, aunque pdftotext lea antes lo que
// queda a su derecha (el valor de una etiqueta de dos renglones).
function Apariciones(hojas, texto) {
    const [primera, ...resto] = Palabras(texto);
    const halladas = [];
    hojas.forEach((hoja, numero) => {
        const p = hoja.palabras;
        for (let k = 0; k < p.length; k++) {
            if (p[k].texto !== primera) continue;
            const cajas = [p[k]];
            let j = k;
            for (const buscada of resto) {
                const ultima = p[j];
                if (p[j + 1]?.texto === buscada && Math.abs(Centro(p[j + 1]) - Centro(ultima)) < Alto(ultima) / 2) {
                    j++;
                } else {
                    const abajo = p.findIndex((c, i) => i > j && i <= j + 60 && c.texto === buscada && c.y0 >= ultima.y1 - Alto(ultima) / 2 && Math.abs(c.x0 - p[k].x0) < 1);
                    if (abajo < 0) break;
                    j = abajo;
                }
                cajas.push(p[j]);
            }
            if (cajas.length === resto.length + 1) halladas.push({ numero, cajas });
        }
    });
    return halladas;
}

const Centro = (c) => (c.y0 + c.y1) / 2;
const Alto = (c) => c.y1 - c.y0;

// La caja que encierra unas cajas.
const Union = (cajas) => ({
    x0: Math.min(...cajas.map((c) => c.x0)),
    y0: Math.min(...cajas.map((c) => c.y0)),
    x1: Math.max(...cajas.map((c) => c.x1)),
    y1: Math.max(...cajas.map((c) => c.y1)),
});

// Un texto corrido (un título, un párrafo): sus palabras en el orden en que pdftotext las lee,
// que puede pasar de una hoja a la siguiente; o, si sus renglones quedan junto a los de otra
// columna, donde empieza y debajo.
function Esta(hojas, texto) {
    const todas = hojas.flatMap((h) => h.palabras.map((p) => p.texto));
    const buscadas = Palabras(texto);
    for (let k = 0; k < todas.length; k++) if (Siguen(todas, k, buscadas)) return true;
    return Apariciones(hojas, texto).length > 0;
}

// Las palabras buscadas, desde la k-ésima: una palabra partida en dos renglones (Firefox parte
// "450·(W/cm²)" tras la barra) es dos palabras seguidas que juntas la forman.
function Siguen(todas, k, buscadas) {
    for (const buscada of buscadas) {
        let armada = todas[k++] ?? "";
        while (armada !== buscada && buscada.startsWith(armada) && k < todas.length) armada += todas[k++];
        if (armada !== buscada) return false;
    }
    return true;
}

// Una fila de textos, como [etiqueta, valor, unidad], está entera donde cada uno queda a la
// derecha del anterior, en la misma hoja y a la altura de alguno de sus renglones (una etiqueta
// larga se parte). Cuenta cuántas apariciones del primero empiezan una fila entera.
function Filas(hojas, fila) {
    const alLado = (a, b) => a.numero === b.numero && b.caja.x0 >= a.caja.x1 - 0.5 && b.caja.y0 < a.caja.y1 && b.caja.y1 > a.caja.y0;
    const [primeras, ...siguientes] = fila.map((texto) => Apariciones(hojas, texto).map((a) => ({ numero: a.numero, caja: Union(a.cajas) })));
    let cuenta = 0;
    for (const inicio of primeras) {
        let frente = [inicio];
        for (const candidatas of siguientes) frente = candidatas.filter((b) => frente.some((a) => alLado(a, b)));
        if (frente.length > 0) cuenta++;
    }
    return cuenta;
}

// Lo que falla en lo impreso: los textos corridos que faltan, las filas que no están enteras
// (tantas veces como se piden), dos palabras encimadas y una palabra fuera de los márgenes.
export function RevisarImpresa(hojas, { textos = [], filas = [] }) {
    const fallas = [];
    for (const texto of textos) if (!Esta(hojas, texto)) fallas.push(`falta «${texto}»`);
    const pedidas = new Map();
    for (const fila of filas) pedidas.set(JSON.stringify(fila), (pedidas.get(JSON.stringify(fila)) ?? 0) + 1);
    for (const [clave, veces] of pedidas) {
        const halladas = Filas(hojas, JSON.parse(clave));
        if (halladas < veces) fallas.push(`la fila ${clave} está ${halladas} de ${veces} veces`);
    }
    // pdftotext da a la letra negrita que el navegador dibuja con la normal cajas más altas que
    // su renglón: de lo alto se mira el centro. Encimadas son dos palabras que comparten ancho
    // con sus centros a menos de medio renglón.
    hojas.forEach((hoja, numero) => {
        const p = hoja.palabras;
        for (const c of p)
            if (c.x0 < MARGEN - 1 || c.x1 > hoja.ancho - MARGEN + 1 || Centro(c) < MARGEN || Centro(c) > hoja.alto - MARGEN)
                fallas.push(`hoja ${numero + 1}: «${c.texto}» fuera de los márgenes`);
        for (let i = 0; i < p.length; i++)
            for (let j = i + 1; j < p.length; j++) {
                const a = p[i];
                const b = p[j];
                if (Math.min(a.x1, b.x1) - Math.max(a.x0, b.x0) > 0.5 && Math.abs(Centro(a) - Centro(b)) < Math.min(Alto(a), Alto(b)) / 2)
                    fallas.push(`hoja ${numero + 1}: «${a.texto}» y «${b.texto}» se enciman`);
            }
    });
    return fallas;
}
