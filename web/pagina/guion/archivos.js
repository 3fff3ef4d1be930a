// Los archivos de diseño de varios bobinados: guardar, abrir y no perder cambios.

// Descarga el diseño como lo escribe el núcleo; con un dato que no sirve, su mensaje.
// Devuelve si lo bajó.

import { BOBINADOS } from "./datos.js";
import { Separador } from "./separador.js";
import { Nucleo } from "./nucleo.js";
import { MostrarMensaje } from "./mensaje.js";
import { EstadoDe } from "./secundarias.js";
import { guardadoDeBobinados, MostrarDatosDeBobinados, MostrarBobinados } from "./bobinados.js";

export async function GuardarDiseno(v) {
    const { vigente, archivo } = EstadoDe(v);
    if (!vigente || archivo === null) {
        const malo = [...v.querySelectorAll(".mensaje-dato, .falla")].find((m) => m.textContent && !m.hidden);
        await MostrarMensaje(malo && malo.classList.contains("mensaje-dato") ? malo.textContent : v.querySelector(".falla").textContent || BOBINADOS.falla);
        return false;
    }
    const a = Object.assign(document.createElement("a"), {
        href: URL.createObjectURL(new Blob([archivo], { type: BOBINADOS.mime })),
        download: "diseno" + BOBINADOS.extension,
    });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    Object.assign(guardadoDeBobinados, { sinGuardar: false, archivo: a.download });
    return true;
}

// Antes de perder un diseño con cambios sin guardar, la pregunta del escritorio: Guardar lo
// baja y sigue si pudo; No guardar sigue; Cancelar, o Escape, no. Devuelve si se sigue.
export async function PuedeDescartarBobinados(v) {
    if (!guardadoDeBobinados.sinGuardar) return true;
    const [guardar, noGuardar] = BOBINADOS.respuestas;
    const respuesta = await MostrarMensaje(BOBINADOS.descartar(guardadoDeBobinados.archivo), BOBINADOS.respuestas);
    return respuesta === guardar ? GuardarDiseno(v) : respuesta === noGuardar;
}

// Uno de más de BOBINADOS.tamanoMaximo se rechaza sin leerlo. Uno que el lector rechaza deja
// el diseño abierto como estaba.
export async function AbrirDiseno(v, archivo) {
    if (archivo.size > BOBINADOS.tamanoMaximo) {
        await MostrarMensaje(BOBINADOS.muyGrande);
        return;
    }
    const bytes = new Uint8Array(await archivo.arrayBuffer());
    const r = (await Nucleo()).bobinados(bytes, Separador());
    if (r.error) {
        await MostrarMensaje(r.error);
        return;
    }
    MostrarDatosDeBobinados(v, r);
    MostrarBobinados(v, r, true);
    Object.assign(guardadoDeBobinados, { sinGuardar: false, archivo: archivo.name });
}
