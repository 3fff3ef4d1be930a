// Los dos dibujos de la chapa: el del detalle y el de varios bobinados.

import { DETALLE, BOBINADOS } from "./datos.js";

export function Dibujar(dibujo, d) {
    const svg = dibujo.querySelector("svg");
    const leyenda = dibujo.querySelector(".leyenda");
    dibujo.setAttribute("aria-description", d.descripcion);
    dibujo.querySelector(".sin-dibujo").hidden = d.partes !== null;
    svg.style.display = leyenda.style.display = d.partes ? "" : "none";
    if (!d.partes) return;
    const { partes } = d;
    for (const [clase, parte] of [["hierro", "hierro"], ["hueco", "ventana"], ["contorno", "ventana"], ["primario", "primario"], ["secundario", "secundario"], ["desborde", "desborde"]])
        for (const e of svg.querySelectorAll("rect." + clase)) {
            const r = partes[parte];
            e.setAttribute("x", r.x);
            e.setAttribute("y", r.y);
            e.setAttribute("width", r.ancho);
            e.setAttribute("height", r.alto);
        }
    // El eje de la lengüeta: el dibujo muestra solo su mitad.
    const eje = svg.querySelector(".eje");
    const l = partes.lengueta;
    eje.setAttribute("x1", l.x);
    eje.setAttribute("x2", l.x);
    eje.setAttribute("y1", l.y);
    eje.setAttribute("y2", Number(l.y) + Number(l.alto));
    // Sin hueco libre, su renglón en la leyenda lo toma lo que no cabe.
    const desborda = Number(partes.desborde.ancho) > 0;
    leyenda.querySelector('[data-parte="libre"]').hidden = desborda;
    const desborde = leyenda.querySelector('[data-parte="desborde"]');
    desborde.hidden = !desborda;
    desborde.querySelector("span").textContent = d.cortado ? DETALLE.noCabeCortado : DETALLE.noCabe;
}

// Cada bobinado es una capa en la ventana de la chapa: el primario contra la lengüeta y los
// secundarios hacia afuera, en su orden. Lo que pasa del hueco va en rojo, más allá de la
// pierna exterior. Las partes las arma el núcleo en la zona del dibujo, la caja de vista
// del SVG, como las del escritorio; la página solo las pinta.
const SVG = "http://www.w3.org/2000/svg";
const TONOS = [120, 35, 280, 180, 330, 60, 200, 15];
export function DibujarBobinados(dibujo, r) {
    const svg = dibujo.querySelector("svg");
    const leyenda = dibujo.querySelector(".leyenda");
    svg.replaceChildren();
    leyenda.replaceChildren();
    const d = r.dibujo;
    dibujo.hidden = d === null;
    if (dibujo.hidden) return;
    const [ancho, alto] = BOBINADOS.zona;
    svg.setAttribute("viewBox", `0 0 ${ancho} ${alto}`);
    dibujo.setAttribute("aria-description", d.descripcion);
    const Rect = (clase, lugar, color) => {
        const e = document.createElementNS(SVG, "rect");
        e.setAttribute("class", clase);
        for (const [a, valor] of [["x", lugar.x], ["y", lugar.y], ["width", lugar.ancho], ["height", lugar.alto]]) e.setAttribute(a, valor);
        if (color) e.style.fill = color;
        svg.appendChild(e);
    };
    Rect("hierro", d.hierro);
    Rect("hueco", d.ventana);
    const nombres = ["Primario", ...r.resultados.map((s) => s.llamado)];
    const gruesos = [`${r.comprobacion.t1} mm`, ...r.resultados.map((s) => `${s.cifras.t} mm`)];
    const Renglon = (texto, color, clase = "") => {
        const li = document.createElement("li");
        li.className = clase;
        if (color) {
            const muestra = document.createElementNS(SVG, "svg");
            muestra.setAttribute("class", "muestra");
            muestra.setAttribute("viewBox", "0 0 10 10");
            muestra.setAttribute("aria-hidden", "true");
            const cuadro = document.createElementNS(SVG, "rect");
            cuadro.setAttribute("width", 10);
            cuadro.setAttribute("height", 10);
            cuadro.style.fill = color;
            muestra.appendChild(cuadro);
            li.append(muestra);
        }
        li.append(texto);
        leyenda.appendChild(li);
    };
    d.capas.forEach((capa, k) => {
        const color = k === 0 ? "var(--primario)" : `hsl(${TONOS[(k - 1) % TONOS.length]} 55% 50%)`;
        Rect("capa", capa, color);
        Renglon(`${nombres[k]}: ${gruesos[k]}`, color);
    });
    Rect("contorno", d.ventana);
    // El eje de la lengüeta: el dibujo muestra solo su mitad.
    const eje = document.createElementNS(SVG, "line");
    eje.setAttribute("class", "eje");
    for (const [a, valor] of [["x1", d.lengueta.x], ["x2", d.lengueta.x], ["y1", d.lengueta.y], ["y2", Number(d.lengueta.y) + Number(d.lengueta.alto)]]) eje.setAttribute(a, valor);
    svg.appendChild(eje);
    if (Number(d.desborde.ancho) > 0) {
        Rect("desborde", d.desborde);
        Renglon(d.cortado ? DETALLE.noCabeCortado : DETALLE.noCabe, null, "desborde-texto");
    }
    if (!d.aEscala) Renglon(BOBINADOS.noAEscala, null, "no-a-escala");
}
