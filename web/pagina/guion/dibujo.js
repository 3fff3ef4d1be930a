// Los dos dibujos de la chapa: el del detalle y el de varios bobinados. Las partes, con su
// lugar en la zona del dibujo (la caja de vista del SVG), y los renglones de la leyenda los da
// el núcleo, los mismos que pinta el escritorio; la página solo los pinta.

import { DETALLE, BOBINADOS } from "./datos.js";

const SVG = "http://www.w3.org/2000/svg";
const VACIA = { x: 0, y: 0, ancho: 0, alto: 0 };

// La parte de ese tipo (de un bobinado, la de ese bobinado); sin ancho si el dibujo no la tiene.
const Parte = (d, tipo, bobinado = 0) => d.partes.find((p) => p.tipo === tipo && (tipo !== "bobinado" || p.bobinado === bobinado)) ?? VACIA;

function Ubicar(e, lugar) {
    for (const [a, valor] of [["x", lugar.x], ["y", lugar.y], ["width", lugar.ancho], ["height", lugar.alto]]) e.setAttribute(a, valor);
}

// El eje de la lengüeta: el dibujo muestra solo su mitad.
function UbicarEje(eje, d) {
    const l = Parte(d, "lengueta");
    for (const [a, valor] of [["x1", l.x], ["x2", l.x], ["y1", l.y], ["y2", Number(l.y) + Number(l.alto)]]) eje.setAttribute(a, valor);
}

// Lo que la construcción pone en la ventana: el carrete, los márgenes rayados, las cintas y cada
// capa como una línea, en el orden de la lista; lo que no cabe, aparte, sobre todo lo demás.
const DE_LA_CONSTRUCCION = { carrete: "carrete", margen: "margen", cinta: "cinta" };
// Como en el escritorio, capas más juntas que tres píxeles serían un relleno oscuro que tapa el
// color del bobinado: se pinta una de cada tantas.
function PintarConstruccion(grupo, desbordes, d) {
    grupo.replaceChildren();
    desbordes.replaceChildren();
    const capas = [];
    const ultima = new Map();
    for (const parte of d.partes) {
        if (parte.tipo === "capa") {
            const x = Number(parte.x) + Number(parte.ancho) / 2;
            if (x - (ultima.get(parte.bobinado) ?? -Infinity) < 3) continue;
            ultima.set(parte.bobinado, x);
            const e = document.createElementNS(SVG, "line");
            e.setAttribute("class", "linea");
            for (const [a, valor] of [["x1", x], ["x2", x], ["y1", parte.y], ["y2", Number(parte.y) + Number(parte.alto)]]) e.setAttribute(a, valor);
            capas.push(e);
            continue;
        }
        const clase = parte.tipo === "desborde" ? "desborde" : DE_LA_CONSTRUCCION[parte.tipo];
        if (!clase || (parte.tipo === "desborde" && !(Number(parte.ancho) > 0))) continue;
        for (const extra of parte.tipo === "desborde" || parte.tipo === "margen" ? ["", " trama"] : [""]) {
            const e = document.createElementNS(SVG, "rect");
            e.setAttribute("class", clase + extra);
            Ubicar(e, parte);
            (parte.tipo === "desborde" ? desbordes : grupo).appendChild(e);
        }
    }
    // Las capas van encima de todo, también de lo que no cabe.
    desbordes.append(...capas);
}

// El SVG del detalle trae un rectángulo por parte, con la clase de su relleno, y su leyenda un
// renglón por bobinado, lo libre, lo que no cabe y la nota de que no es a escala.
const DEL_DETALLE = [["hierro", "hierro"], ["hueco", "ventana"], ["contorno", "ventana"], ["primario", "bobinado", 0], ["secundario", "bobinado", 1]];
export function Dibujar(dibujo, detalle) {
    const d = detalle.dibujo;
    const svg = dibujo.querySelector("svg");
    const leyenda = dibujo.querySelector(".leyenda");
    dibujo.setAttribute("aria-description", d.descripcion);
    dibujo.querySelector(".sin-dibujo").hidden = d.partes !== null;
    svg.style.display = leyenda.style.display = d.partes ? "" : "none";
    if (!d.partes) return;
    dibujo.setAttribute("aria-label", d.aEscala ? DETALLE.nombreDelDibujo : DETALLE.nombreNoAEscala);
    for (const [clase, tipo, bobinado] of DEL_DETALLE) for (const e of svg.querySelectorAll("rect." + clase)) Ubicar(e, Parte(d, tipo, bobinado));
    PintarConstruccion(svg.querySelector(".construccion"), svg.querySelector(".desbordes"), d);
    UbicarEje(svg.querySelector(".eje"), d);
    // Sin hueco libre, su renglón en la leyenda lo toma lo que no cabe.
    leyenda.querySelector('[data-parte="libre"]').hidden = d.desborda;
    const desborde = leyenda.querySelector('[data-parte="desborde"]');
    desborde.hidden = !d.desborda;
    if (d.desborda) desborde.querySelector("span").textContent = d.hueco;
    leyenda.querySelector('[data-parte="no-a-escala"]').hidden = d.aEscala;
}

// Cada bobinado es una capa en la ventana de la chapa: el primario contra la lengüeta y los
// secundarios hacia afuera, en su orden. Lo que pasa del hueco va en rojo, más allá de la
// pierna exterior.
const TONOS = [120, 35, 280, 180, 330, 60, 200, 15];
const ColorDe = (bobinado) => (bobinado === 0 ? "var(--primario)" : `hsl(${TONOS[(bobinado - 1) % TONOS.length]} 55% 50%)`);
export function DibujarBobinados(dibujo, r) {
    const svg = dibujo.querySelector("svg");
    const leyenda = dibujo.querySelector(".leyenda");
    svg.replaceChildren();
    leyenda.replaceChildren();
    const d = r.dibujo;
    dibujo.hidden = d.partes === null;
    if (dibujo.hidden) return;
    const [ancho, alto] = BOBINADOS.zona;
    svg.setAttribute("viewBox", `0 0 ${ancho} ${alto}`);
    // Sus tramas, propias: las del detalle no se pintan mientras el detalle está oculto.
    svg.insertAdjacentHTML("afterbegin", '<defs><pattern id="b-trama-margen" width="4" height="4" patternUnits="userSpaceOnUse"><path class="trazo-desborde" d="M0,4 l4,-4"/></pattern><pattern id="b-trama-desborde" width="6" height="6" patternUnits="userSpaceOnUse"><path class="trazo-desborde" d="M0,6 l6,-6 M0,0 l6,6"/></pattern></defs>');
    dibujo.setAttribute("aria-description", d.descripcion);
    const Rect = (clase, lugar, color) => {
        const e = document.createElementNS(SVG, "rect");
        e.setAttribute("class", clase);
        Ubicar(e, lugar);
        if (color) e.style.fill = color;
        svg.appendChild(e);
    };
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
    for (const parte of d.partes)
        if (parte.tipo === "hierro") Rect("hierro", parte);
        else if (parte.tipo === "ventana") Rect("hueco", parte);
    for (const parte of d.partes) if (parte.tipo === "bobinado") Rect("capa", parte, ColorDe(parte.bobinado));
    const construccion = document.createElementNS(SVG, "g");
    construccion.setAttribute("class", "construccion");
    const desbordes = document.createElementNS(SVG, "g");
    desbordes.setAttribute("class", "desbordes");
    PintarConstruccion(construccion, desbordes, d);
    svg.appendChild(construccion);
    Rect("contorno", Parte(d, "ventana"));
    const eje = document.createElementNS(SVG, "line");
    eje.setAttribute("class", "eje");
    UbicarEje(eje, d);
    svg.appendChild(eje);
    svg.appendChild(desbordes);
    // Lo libre no tiene renglón: la hoja impresa de ocho secundarios no tiene lugar para él.
    d.leyendas.forEach((texto, k) => Renglon(texto, ColorDe(k)));
    Renglon(BOBINADOS.carrete, "var(--carrete)");
    if (d.desborda) Renglon(d.hueco, null, "desborde-texto");
    if (!d.aEscala) Renglon(BOBINADOS.noAEscala, null, "no-a-escala");
}
