// El detalle del diseño.
//
// Como en el escritorio, la ventana, si existe, sigue a la hoja, también oculta: muestra
// la comprobación de la hoja del último cálculo completo (comprobada), con su primer
// renglón diciendo de qué datos es; tras Borrar o un cálculo que terminó en un mensaje, no
// hay ninguna. El núcleo decide si la hoja está completa.

import { DETALLE, ELECCIONES } from "./datos.js";
import { Separador } from "./separador.js";
import { enlace, Nucleo, AnotarFalla } from "./nucleo.js";
import { Hacer } from "./marca.js";
import { MostrarMensaje } from "./mensaje.js";
import { comprobada } from "./hoja.js";
import { ventanas, EstadoDe } from "./secundarias.js";
import { ParaElNucleo, elecciones, eleccionesLeidas, Elegir, MostrarElecciones, MensajeDeEleccion } from "./elecciones.js";
import { Dibujar } from "./dibujo.js";

export const DETALLE_NOMBRE = "DetalleDelDiseno";
export function SeguirDetalle() {
    const v = ventanas.get(DETALLE_NOMBRE);
    if (!v) return;
    if (!enlace) {
        MostrarDetalle(v, null);
        Hacer(() => Nucleo().then(SeguirDetalle, AnotarFalla));
        return;
    }
    MostrarDetalle(v, comprobada && enlace.comprobar(comprobada, Separador(), ParaElNucleo(elecciones)).detalle);
}

// Cambiar una elección rehace la comprobación en el acto. La temperatura se toma en cuanto
// se lee; el mensaje de una que no sirve se da al dejarla, y hasta que se corrija sigue la
// última que sirvió.
export function PrepararDetalle(v) {
    const cambiar = (e, alDejar) => {
        const nombre = e.target.id.slice(2);
        const k = ELECCIONES.findIndex(([n]) => n === nombre);
        if (k < 0) return;
        if (!eleccionesLeidas) Elegir(elecciones, { porOmision: true });
        const textos = ParaElNucleo(elecciones);
        textos[k] = e.target.value;
        const malas = Elegir(elecciones, { textos });
        if (e.target.tagName === "INPUT" && (malas.length === 0 || alDejar)) MensajeDeEleccion(e.target, malas.join(" "));
    };
    v.addEventListener("input", (e) => e.target.tagName === "INPUT" && Hacer(cambiar, e, false));
    v.addEventListener("change", (e) => Hacer(cambiar, e, true));
    // Enter en la temperatura la toma, como en las cajas de datos; no cierra nada.
    v.addEventListener("keydown", (e) => {
        if (e.key === "Enter" && e.target.matches(".elecciones input")) {
            e.preventDefault();
            Hacer(cambiar, e, true);
        }
    });
    if (enlace && !eleccionesLeidas) Elegir(elecciones, { porOmision: true });
    MostrarElecciones(v);
}

function MostrarDetalle(v, d) {
    EstadoDe(v).detalle = d;
    const cifras = v.querySelector(".cifras");
    const dibujo = v.querySelector(".dibujo-detalle");
    const datos = v.querySelector(".datos-detalle");
    cifras.hidden = dibujo.hidden = datos.hidden = !d;
    datos.textContent = d ? d.datos : "";
    const nota = d ? d.nota : DETALLE.sin;
    v.querySelector('textarea[data-nombre="Nota"]').value = nota;
    v.querySelector(".nota-impresa").textContent = nota;
    for (const clave of DETALLE.renglones) {
        const caja = v.querySelector(`[id="d-${clave}"]`);
        // Una cifra sin valor dice por qué, en su ayuda y al lector de pantalla.
        const motivo = d ? d.motivos[clave] : "";
        caja.value = d ? d.valores[clave] : "";
        caja.scrollLeft = 0;
        for (const atributo of ["title", "aria-description"])
            if (motivo) caja.setAttribute(atributo, motivo);
            else caja.removeAttribute(atributo);
    }
    // La hoja de bobinado: su título y un párrafo por paso, los renglones que da el núcleo.
    const [titulo = "", ...pasos] = d ? d.hoja : [];
    const hoja = v.querySelector(".hoja-de-bobinado");
    hoja.hidden = !titulo;
    hoja.querySelector(".titulo-hoja").textContent = titulo;
    hoja.querySelector(".pasos").replaceChildren(...pasos.map((paso) => Object.assign(document.createElement("p"), { textContent: paso })));
    if (d) Dibujar(dibujo, d);
}

// Las partes las calcula el núcleo en la zona de la chapa, la caja de vista del SVG.

// El mismo texto que dalverin-calc --detalle. Desde el disco, o si el navegador no deja
// escribir en el portapapeles, se copia como siempre: seleccionado.
export async function Copiar(boton) {
    const v = boton.closest(".ventana");
    const { paraCopiar, detalle } = EstadoDe(v);
    const texto = paraCopiar ?? (detalle ? detalle.copiar : DETALLE.sin + "\n");
    try {
        await navigator.clipboard.writeText(texto);
        return;
    } catch {}
    const area = Object.assign(document.createElement("textarea"), { value: texto, className: "oculto" });
    v.appendChild(area);
    area.select();
    const copiado = document.execCommand("copy");
    area.remove();
    boton.focus();
    if (!copiado) await MostrarMensaje("Este navegador no dejó copiar la comprobación: selecciónela en la nota y cópiela desde allí.-");
}
