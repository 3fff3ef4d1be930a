import { HojaVacia, ELECCIONES } from "./datos.js";
import { Separador } from "./separador.js";
import { enlace } from "./nucleo.js";
import { CambiarDireccion } from "./direccion.js";
import { ventanas } from "./secundarias.js";
import { DETALLE_NOMBRE, SeguirDetalle } from "./detalle.js";

const POR_OMISION = Object.fromEntries(ELECCIONES.map(([nombre, , omision]) => [nombre, omision]));
export const ParaElNucleo = (e) => ELECCIONES.map(([nombre, , , numero]) => (numero ? e[nombre].replaceAll(".", Separador()) : e[nombre]));
const RECORDADAS = "dalverin.elecciones";
// Las recordadas, como texto: las que no sirvan las descarta el núcleo al leerlas. Un
// navegador que no deja guardar nada anda igual, con las de omisión.
export let elecciones = { ...POR_OMISION };
try {
    const guardadas = JSON.parse(localStorage.getItem(RECORDADAS));
    for (const [nombre] of ELECCIONES) if (typeof guardadas?.[nombre] === "string") elecciones[nombre] = guardadas[nombre];
} catch {}
export let eleccionesLeidas = false;

// Lee las elecciones con el núcleo y las toma, escritas como él las escribe, y las recuerda.
// Con porOmision, una que no sirve queda como por omisión; si no, no se toma nada y vuelven
// los mensajes de las que no sirven. Al arrancar no se toca la dirección, que todavía no
// se leyó.
export function Elegir(candidatas, { porOmision = false, direccion = true, textos = ParaElNucleo(candidatas) } = {}) {
    if (!enlace) return [];
    const r = enlace.comprobar(HojaVacia(), Separador(), textos);
    const malas = r.mensajes.filter((m) => m !== "");
    if (malas.length && !porOmision) return malas;
    const sep = Separador();
    ELECCIONES.forEach(([nombre, , , numero], k) => (elecciones[nombre] = numero ? r.elegidas[k].replaceAll(sep, ".") : r.elegidas[k]));
    eleccionesLeidas = true;
    try {
        localStorage.setItem(RECORDADAS, JSON.stringify(elecciones));
    } catch {}
    if (direccion) CambiarDireccion(new URLSearchParams(location.hash.slice(1)));
    const v = ventanas.get(DETALLE_NOMBRE);
    if (v) MostrarElecciones(v);
    SeguirDetalle();
    return [];
}

// Las listas muestran las elecciones que hay; la caja de la temperatura también, salvo
// mientras el usuario escribe en ella.
export function MostrarElecciones(v) {
    for (const [nombre, , , numero] of ELECCIONES) {
        const control = v.querySelector(`[id="e-${nombre}"]`);
        if (document.activeElement === control) continue;
        control.value = numero ? elecciones[nombre].replaceAll(".", Separador()) : elecciones[nombre];
        if (numero) MensajeDeEleccion(control, "");
    }
}

export function MensajeDeEleccion(control, texto) {
    document.getElementById(control.id + "-mensaje").textContent = texto;
    if (texto) control.setAttribute("aria-invalid", "true");
    else control.removeAttribute("aria-invalid");
}
