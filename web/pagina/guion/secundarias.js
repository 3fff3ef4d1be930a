// Las ventanas secundarias.
//
// Cada una existe a lo sumo una vez: se crea al mostrarse por primera vez, centrada; su
// propio botón la oculta y la conserva; su cuadro de cierre la destruye. Al cerrarse de
// un modo u otro, el foco vuelve al control que la abrió.

import { DATOS, BOBINADOS } from "./datos.js";
import { Hacer } from "./marca.js";
import { cajas } from "./hoja.js";
import { Despachar } from "./acciones.js";
import { bobinadosEnLaDireccion, PonerBobinadosEnLaDireccion } from "./direccion.js";
import { Enfocables } from "./teclado.js";
import { DETALLE_NOMBRE, SeguirDetalle, PrepararDetalle } from "./detalle.js";
import { PrepararBobinados } from "./bobinados.js";
import { PuedeDescartarBobinados } from "./archivos.js";

export const ventanas = new Map();
// Lo que la página recuerda de cada ventana (quién la abrió, dónde tenía el foco, lo que
// muestra y lo que copia), en un objeto suyo que se va con ella.
const estados = new WeakMap();
export const EstadoDe = (v) => estados.get(v);
let arriba = 10;

export function Mostrar(nombre, abridor) {
    let v = ventanas.get(nombre);
    if (!v) {
        v = Crear(nombre);
        ventanas.set(nombre, v);
    }
    if (abridor) EstadoDe(v).abridor = abridor;
    if (nombre === DETALLE_NOMBRE) SeguirDetalle();
    v.hidden = false;
    AlFrente(v);
    // En la columna (un teléfono), el detalle se abre por arriba, con el foco en su
    // título: Copiar, que la tabla elige, queda al pie de una ventana que hay que recorrer.
    if (nombre === DETALLE_NOMBRE && getComputedStyle(v).getPropertyValue("--columna").trim() === "1") {
        const titulo = v.querySelector(".titulo");
        titulo.tabIndex = -1;
        titulo.focus({ preventScroll: true });
        v.querySelector(".cliente").scrollTop = 0;
        return v;
    }
    // La primera vez, el control que la tabla elige o el primero que no sea un enlace: en
    // la del autor, Salir, como en el escritorio.
    const { ultimoFoco } = EstadoDe(v);
    const foco =
        ultimoFoco && ultimoFoco.isConnected && !ultimoFoco.matches(".titulo")
            ? ultimoFoco
            : (v.querySelector("[data-foco]") ?? Enfocables(v).find((e) => !e.matches("a")));
    foco.focus();
    AlaVista(v, foco);
    return v;
}

// El control con el foco, a la vista, cada vez que la ventana se abre. Con zoom grande el
// área cliente se recorre, y el navegador no siempre lo lleva hasta él al enfocarlo; la
// primera vez, además, un dibujo que termina de leerse después lo corre hacia abajo.
function AlaVista(v, foco) {
    const mostrar = () => {
        if (document.activeElement === foco && !v.hidden) foco.scrollIntoView({ block: "nearest", inline: "nearest" });
    };
    mostrar();
    for (const img of v.querySelectorAll("img"))
        if (!img.complete)
            Hacer(
                () =>
                    new Promise((leida) => {
                        img.addEventListener("load", () => leida(mostrar()), { once: true });
                        img.addEventListener("error", leida, { once: true });
                    })
            );
}

export function Crear(nombre) {
    const v = document.getElementById("plantilla-" + nombre).content.firstElementChild.cloneNode(true);
    estados.set(v, {});
    document.body.appendChild(v);
    v.style.left = Math.max(0, (innerWidth - v.offsetWidth) / 2) + "px";
    v.style.top = Math.max(0, (innerHeight - v.offsetHeight) / 2) + "px";
    v.addEventListener("click", Despachar);
    v.querySelector(".cerrar").addEventListener("click", () => Hacer(Cerrar, v));
    v.addEventListener("focusin", (e) => (EstadoDe(v).ultimoFoco = e.target));
    v.addEventListener("pointerdown", () => AlFrente(v));
    // Escape cierra la ventana que tiene el foco, como un diálogo de la web; en la
    // pregunta de salida es "No".
    v.addEventListener("keydown", (e) => {
        if (e.key === "Escape") {
            e.preventDefault();
            Hacer(Ocultar, v);
        }
    });
    Arrastrable(v);
    if (v.classList.contains("autor")) PrepararAutor(v);
    if (nombre === DETALLE_NOMBRE) PrepararDetalle(v);
    if (nombre === BOBINADOS.nombre) PrepararBobinados(v);
    return v;
}

// El cuadro de cierre: un diseño de varios bobinados con cambios sin guardar no se pierde
// sin preguntar.
async function Cerrar(v) {
    if (v.dataset.nombre === BOBINADOS.nombre && !(await PuedeDescartarBobinados(v))) return;
    Destruir(v);
}

function Destruir(v) {
    v.remove();
    ventanas.delete(v.dataset.nombre);
    // Cerrado, el diseño de varios bobinados deja la dirección.
    if (v.dataset.nombre === BOBINADOS.nombre && bobinadosEnLaDireccion !== null) PonerBobinadosEnLaDireccion(null);
    DevolverFoco(v);
}

export function Ocultar(v) {
    v.hidden = true;
    DevolverFoco(v);
}

// Al control que abrió la ventana; si ya no se ve (su ventana se ocultó o se cerró), al
// que abrió aquella, y si no, a la frecuencia.
const Visible = (e) => e && e.isConnected && !e.hidden && !e.closest("[hidden]");
function DevolverFoco(v) {
    let destino = EstadoDe(v)?.abridor;
    while (destino && !Visible(destino)) destino = EstadoDe(destino.closest(".ventana"))?.abridor;
    (destino ?? cajas.Frecuencia).focus({ preventScroll: true });
}

function AlFrente(v) {
    v.style.zIndex = ++arriba;
}

function Arrastrable(v) {
    const barra = v.querySelector(".barra");
    barra.addEventListener("pointerdown", (e) => {
        if (e.target.closest(".cerrar")) return;
        const x0 = e.clientX - v.offsetLeft;
        const y0 = e.clientY - v.offsetTop;
        barra.setPointerCapture(e.pointerId);
        const mover = (m) => {
            v.style.left = m.clientX - x0 + "px";
            v.style.top = Math.max(0, m.clientY - y0) + "px";
        };
        barra.addEventListener("pointermove", mover);
        barra.addEventListener("lostpointercapture", () => barra.removeEventListener("pointermove", mover), {
            once: true,
        });
    });
}

// Los enlaces de correo se ponen del color resaltado bajo el puntero y vuelven a azul
// sobre el fondo.
function PrepararAutor(v) {
    const enlaces = [...v.querySelectorAll(".enlace")];
    const cliente = v.querySelector(".cliente");
    const azul = enlaces[0].style.color;
    enlaces.forEach((a) => a.addEventListener("mousemove", () => (a.style.color = DATOS.resaltado)));
    cliente.addEventListener("mousemove", (e) => {
        if (e.target === cliente || e.target.classList.contains("linea"))
            enlaces.forEach((a) => (a.style.color = azul));
    });
    // Salir es el botón por omisión: Enter lo pulsa, salvo sobre un enlace, que se sigue.
    v.addEventListener("keydown", (e) => {
        if (e.key === "Enter" && !e.target.closest("a")) {
            e.preventDefault();
            Hacer(Ocultar, v);
        }
    });
}
