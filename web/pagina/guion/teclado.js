// El teclado en las ventanas secundarias.

import { mensaje } from "./mensaje.js";

export function Enfocables(raiz) {
    return [...raiz.querySelectorAll("input, select, button, textarea, a[href]")].filter(
        (e) => !e.hidden && e.tabIndex >= 0 && !e.closest("[hidden]") && e.getClientRects().length > 0
    );
}

// En una ventana secundaria, Tab recorre sus controles y al final vuelve al primero, como
// en el escritorio. La principal no retiene el foco: desde su último control, Tab sigue a
// los controles del navegador.
document.addEventListener("keydown", (e) => {
    if (e.key !== "Tab" || e.altKey || e.ctrlKey || e.metaKey || mensaje.open) return;
    const raiz = e.target.closest && e.target.closest(".ventana");
    if (!raiz) return;
    const lista = Enfocables(raiz);
    const k = lista.indexOf(e.target);
    // Desde el título, que tiene el foco al abrir el detalle en un teléfono, Tab va al
    // primer control y Mayús+Tab al último, sin pasar por el área que se recorre.
    if (k < 0 && e.target.matches(".titulo") && lista.length) {
        e.preventDefault();
        lista[e.shiftKey ? lista.length - 1 : 0].focus();
    }
    if (k < 0) return;
    if (e.shiftKey ? k === 0 : k === lista.length - 1) {
        e.preventDefault();
        lista[e.shiftKey ? lista.length - 1 : 0].focus();
    }
});
