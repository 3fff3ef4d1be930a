// Para las pruebas y las medidas: el mismo camino que sigue el botón Calcular.

import { HojaVacia, ELECCIONES } from "./datos.js";
import { Separador } from "./separador.js";
import { Nucleo, EscribirUtf8 } from "./nucleo.js";
import { preparacion } from "./preparacion.js";
import { Terminada } from "./marca.js";
import { desdeLaDireccion } from "./direccion.js";

window.Dalverin = {
    get separador() {
        return Separador();
    },
    get nucleo() {
        return Nucleo();
    },
    // La página quedó lista: foco en la frecuencia, núcleo armado y, si la dirección traía
    // datos, calculados.
    get listo() {
        return preparacion.then(Nucleo).then(() => desdeLaDireccion).then(() => true);
    },
    // Se cumple, con la marca de fin, cuando a la página ya no le queda nada empezado.
    get terminada() {
        return Terminada();
    },
    calcular: async (hoja, sep = Separador()) => (await Nucleo()).calcular(hoja, sep),
    // Sin elecciones, las de omisión.
    detalle: async (hoja, sep = Separador(), elegidas = ELECCIONES.map(([, , omision]) => omision)) =>
        (await Nucleo()).comprobar(hoja, sep, elegidas).detalle,
    hojaVacia: HojaVacia,
    bobinados: async (archivo, sep = Separador()) => (await Nucleo()).bobinados(archivo, sep),
    escribirUtf8: EscribirUtf8,
};
