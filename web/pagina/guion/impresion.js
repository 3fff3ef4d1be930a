// Lo impreso lleva la comprobación de la hoja aunque su ventana no se haya abierto: se
// crea oculta, y así queda.

import { BOBINADOS } from "./datos.js";
import { form1 } from "./hoja.js";
import { ventanas, Crear } from "./secundarias.js";
import { DETALLE_NOMBRE, SeguirDetalle } from "./detalle.js";

addEventListener("beforeprint", () => {
    if (!form1.isConnected) return;
    // Con la de varios bobinados a la vista, se imprime ella sola.
    const bobinados = ventanas.get(BOBINADOS.nombre);
    document.body.classList.toggle("imprime-bobinados", Boolean(bobinados && !bobinados.hidden));
    // Con letra grande (o con el tamaño mínimo del navegador), la ventana no cabe a lo
    // ancho de la hoja: se imprime en renglones. Firefox no aplica al imprimir la consulta
    // de contenedor que en la pantalla elige la columna; la hoja de estilo da las dos medidas.
    const medidas = getComputedStyle(form1);
    const ancho = (nombre) => parseFloat(medidas.getPropertyValue(nombre));
    document.body.classList.toggle("imprime-en-renglones", ancho("--ancho-de-la-ventana") > ancho("--ancho-de-la-hoja") + 0.5);
    if (!ventanas.has(DETALLE_NOMBRE)) {
        const v = Crear(DETALLE_NOMBRE);
        v.hidden = true;
        ventanas.set(DETALLE_NOMBRE, v);
    }
    SeguirDetalle();
});
