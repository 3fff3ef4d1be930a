// La dirección de la página: #f=50&v1=220&v2=12&i2=2&chapa=auto&acero=...
//
// Los datos van en la dirección siempre con ".", para que sirva en cualquier idioma; en las
// cajas, con el separador de la página.
// Un dato más largo que esto no es uno que alguien quiera enviar (un número pegado con un
// millón de ceros) y haría de la dirección un texto enorme: entonces la dirección queda
// sin datos. Cortarlo daría otro número.

import { DATOS, BOBINADOS, ELECCIONES } from "./datos.js";
import { Separador } from "./separador.js";
import { enlace, Nucleo, AnotarFalla } from "./nucleo.js";
import { preparacion } from "./preparacion.js";
import { Hacer } from "./marca.js";
import { MostrarMensaje } from "./mensaje.js";
import { cajas, hoja, DatosEnLasCajas, Calcular_Click } from "./hoja.js";
import { Mostrar } from "./secundarias.js";
import { elecciones, Elegir } from "./elecciones.js";
import { guardadoDeBobinados, MostrarDatosDeBobinados, MostrarBobinados } from "./bobinados.js";

const LARGO_EN_LA_DIRECCION = 64;
export function GuardarEnLaDireccion() {
    const sep = Separador();
    const parametros = new URLSearchParams();
    const largo = DATOS.enLaDireccion.some(([campo]) => hoja[campo].length > LARGO_EN_LA_DIRECCION);
    for (const [campo, nombre] of largo ? [] : DATOS.enLaDireccion)
        if (hoja[campo] !== "") parametros.set(nombre, sep === "." ? hoja[campo] : hoja[campo].replaceAll(sep, "."));
    CambiarDireccion(parametros);
}

// Las elecciones van siempre tras los datos: quien abre la dirección ve la misma
// comprobación, sean cuales sean las que recuerda su navegador. Sin datos, la dirección
// queda vacía.
export function CambiarDireccion(parametros) {
    for (const [, nombre] of ELECCIONES) parametros.delete(nombre);
    if (DATOS.enLaDireccion.some(([, nombre]) => parametros.has(nombre)))
        for (const [eleccion, nombre] of ELECCIONES) parametros.set(nombre, elecciones[eleccion]);
    // El diseño de varios bobinados, si la ventana tiene uno, va al final: es el más largo.
    parametros.delete(BOBINADOS_EN_LA_DIRECCION);
    if (bobinadosEnLaDireccion !== null) parametros.set(BOBINADOS_EN_LA_DIRECCION, bobinadosEnLaDireccion);
    const hash = parametros.toString();
    // Sin entradas nuevas en el historial: Atrás sale de la página, no recorre cálculos.
    history.replaceState(history.state, "", hash ? "#" + hash : location.pathname + location.search);
    ultimaDireccion = location.hash;
}

let ultimaDireccion = null;
// Al arrancar, lo que el usuario ya tecleó gana a la dirección; las elecciones que trae la
// dirección ganan a las recordadas.
function LeerDeLaDireccion(alArrancar = false) {
    if (location.hash === ultimaDireccion || location.hash.length < 2) return false;
    ultimaDireccion = location.hash;
    const parametros = new URLSearchParams(location.hash.slice(1));
    const traidas = {};
    for (const [eleccion, nombre] of ELECCIONES) if (parametros.has(nombre)) traidas[eleccion] = parametros.get(nombre);
    if (Object.keys(traidas).length) Elegir({ ...elecciones, ...traidas }, { porOmision: true, direccion: false });
    if (alArrancar && DatosEnLasCajas().some((v) => v !== "")) return false;
    if (!DATOS.enLaDireccion.some(([, nombre]) => parametros.has(nombre))) return false;
    const sep = Separador();
    for (const [campo, nombre] of DATOS.enLaDireccion) {
        const valor = parametros.get(nombre) ?? "";
        cajas[campo].value = sep === "." ? valor : valor.replaceAll(".", sep);
    }
    return true;
}
// Las elecciones de la dirección las lee el núcleo: se espera a que se arme, y si no se
// arma, el cálculo lo dice. La página queda lista sin esperar a que se responda el mensaje
// de un diseño que el lector rechaza; lo que trajo la dirección termina al responderlo.
export const desdeLaDireccion = preparacion
    .then(() => Nucleo())
    .then(() => Elegir(elecciones, { porOmision: true, direccion: false }), AnotarFalla)
    .then(
        () =>
            new Promise((lista, fallo) =>
                Hacer(async () => {
                    // Se toma antes de calcular: el cálculo rehace la dirección.
                    const bobinados = BobinadosTraidos();
                    if (LeerDeLaDireccion(true)) await Calcular_Click();
                    const mensaje = BobinadosDeLaDireccion(bobinados);
                    if (mensaje) lista();
                    await mensaje;
                }).then(lista, fallo)
            )
    );
addEventListener("hashchange", () =>
    Hacer(async () => {
        const bobinados = BobinadosTraidos();
        if (LeerDeLaDireccion()) await Calcular_Click();
        await BobinadosDeLaDireccion(bobinados);
    })
);

// #...&bobinados={"formato":...}: el archivo sin blancos, codificado como cualquier valor de
// la dirección.
const BOBINADOS_EN_LA_DIRECCION = "bobinados";
export let bobinadosEnLaDireccion = null;
export function PonerBobinadosEnLaDireccion(texto) {
    bobinadosEnLaDireccion = texto;
    CambiarDireccion(new URLSearchParams(location.hash.slice(1)));
}

// La dirección con un diseño abre la ventana con él; uno que el lector rechaza da su
// mensaje, que se devuelve para esperarlo, y no toca nada más.
const BobinadosTraidos = () => new URLSearchParams(location.hash.slice(1)).get(BOBINADOS_EN_LA_DIRECCION);
function BobinadosDeLaDireccion(texto) {
    if (texto === null || texto === bobinadosEnLaDireccion || !enlace) return null;
    const r = enlace.bobinados(texto, Separador());
    if (r.error) return MostrarMensaje(r.error);
    const v = Mostrar(BOBINADOS.nombre);
    MostrarDatosDeBobinados(v, r);
    MostrarBobinados(v, r, true);
    Object.assign(guardadoDeBobinados, { sinGuardar: false, archivo: "" });
    return null;
}
