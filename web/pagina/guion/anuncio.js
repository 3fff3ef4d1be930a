import { Demorar } from "./marca.js";

const anuncio = document.getElementById("Anuncio");

// Quien no ve la ventana oye, tras cada cálculo, los resultados que se llevan al taller;
// tras uno rechazado, solo su mensaje, que dice el diálogo.
let anunciando = null;
export function Anunciar(partes = []) {
    // Se vacía antes: el mismo anuncio dos veces seguidas también se oye.
    anunciando?.();
    anunciando = null;
    anuncio.textContent = "";
    if (partes.length) anunciando = Demorar(() => (anuncio.textContent = partes.join(", ") + "."), 50);
}
