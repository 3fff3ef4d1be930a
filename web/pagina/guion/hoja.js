// La ventana principal: sus cajas, el cálculo y Borrar.

import { DATOS, CAMPOS, HojaVacia, DATOS_DE_ENTRADA } from "./datos.js";
import { NavegadorViejo, AnotarFalla } from "./nucleo.js";
import { Hacer } from "./marca.js";
import { MostrarMensaje } from "./mensaje.js";
import { Anunciar } from "./anuncio.js";
import { Despachar } from "./acciones.js";
import { GuardarEnLaDireccion } from "./direccion.js";
import { SeguirDetalle } from "./detalle.js";

export const form1 = document.getElementById("Form1");
export const cajas = Object.fromEntries(CAMPOS.map((c) => [c, document.getElementById(c)]));
const borrar = form1.querySelector('button[data-accion="Borrar"]');
export let hoja = HojaVacia();
let calculando = false;
// Lo que había en las cajas cuando el cálculo en curso las leyó.
let leidas = null;
// La hoja del último cálculo completo, la que comprueba el detalle.
export let comprobada = null;
const RESULTADOS = CAMPOS.filter((c) => !DATOS_DE_ENTRADA.includes(c));
export const DatosEnLasCajas = () => DATOS_DE_ENTRADA.map((c) => cajas[c].value);

function LeerCajas() {
    for (const c of CAMPOS) hoja[c] = cajas[c].value;
    leidas = { ...hoja };
}

// Con qué datos escribió el núcleo cada resultado que se ve. Lo que el usuario escribe a
// mano en un resultado no sale de ningún cálculo.
const origen = new Map();
// El nombre de cada resultado para el lector de pantalla, antes de decir que es del anterior.
const nombresAccesibles = new Map();
const nota = document.getElementById("Anteriores");

// Tras un cálculo: escritos dice qué campos escribió, y respetar, lo que había en las cajas
// al leerlas.
function MostrarHoja(escritos = null, respetar = null) {
    for (let k = 0; k < CAMPOS.length; k++) {
        const c = CAMPOS[k];
        const caja = cajas[c];
        // Lo que el usuario escribió mientras el núcleo se armaba o calculaba es más nuevo
        // que lo que vuelve, y se queda.
        if (respetar && caja.value !== respetar[c]) {
            hoja[c] = caja.value;
            origen.delete(c);
            continue;
        }
        // Solo se toca lo que cambia, para no mover el cursor de una caja que no se escribió.
        if (caja.value !== hoja[c]) {
            caja.value = hoja[c];
            // Lo que escribe el programa se ve desde su principio, como en el escritorio.
            caja.setSelectionRange(0, 0);
            caja.scrollLeft = 0;
        }
        if (escritos && escritos[k] === "1") origen.set(c, DATOS_DE_ENTRADA.map((d) => respetar[d]));
    }
    borrar.hidden = !hoja.BorrarVisible;
    MarcarAnteriores();
    RecortarTodas();
}

// Un resultado que salió de otros datos que los de las cajas se ve atenuado, y su nombre
// lo dice: tras un cálculo rechazado quedan los de antes, y al cambiar un dato, los de
// ahora dejan de corresponderle.
function MarcarAnteriores() {
    const ahora = DatosEnLasCajas();
    let alguno = false;
    for (const c of RESULTADOS) {
        const datos = origen.get(c);
        const anterior = datos !== undefined && cajas[c].value !== "" && datos.some((d, k) => d !== ahora[k]);
        const caja = cajas[c];
        if (caja.parentElement.classList.contains("anterior") !== anterior) {
            caja.parentElement.classList.toggle("anterior", anterior);
            if (!nombresAccesibles.has(c)) nombresAccesibles.set(c, caja.getAttribute("aria-label"));
            caja.setAttribute("aria-label", nombresAccesibles.get(c) + (anterior ? ", del cálculo anterior" : ""));
        }
        alguno ||= anterior;
    }
    nota.hidden = !alguno;
}
form1.addEventListener("input", (e) => {
    if (RESULTADOS.includes(e.target.id)) origen.delete(e.target.id);
    MarcarAnteriores();
    Recortar(e.target);
});

// Un número con exponente más ancho que su caja se ve cortado en la mantisa, con el
// exponente a la vista: "6.545456…E-05", y no "6.5454561263", que se lee como 6,5. Lo cortado
// es solo un dibujo encima de la caja, que el lector de pantalla no lee; la caja conserva
// el texto entero, que se ve en cuanto tiene el foco, para seleccionarlo y copiarlo.
const CON_EXPONENTE = /^(.*\d.*?)([Ee][+-]?\d+)$/;
let regla = null;
function Ancho(texto, letra) {
    regla ??= document.createElement("canvas").getContext("2d");
    regla.font = letra;
    return regla.measureText(texto).width;
}
function Recortar(caja) {
    const dibujo = caja.nextElementSibling?.classList.contains("recorte") ? caja.nextElementSibling : null;
    const partes = document.activeElement === caja ? null : CON_EXPONENTE.exec(caja.value);
    let corto = null;
    if (partes && caja.offsetWidth > 0) {
        const estilo = getComputedStyle(caja);
        const letra = estilo.font || `${estilo.fontSize} ${estilo.fontFamily}`;
        const lugar = caja.clientWidth - parseFloat(estilo.paddingLeft) - parseFloat(estilo.paddingRight);
        if (Ancho(caja.value, letra) > lugar) {
            const [, mantisa, exponente] = partes;
            let k = mantisa.length - 1;
            while (k > 1 && Ancho(mantisa.slice(0, k) + "…" + exponente, letra) > lugar) k--;
            corto = mantisa.slice(0, k) + "…" + exponente;
        }
    }
    caja.classList.toggle("recortada", corto !== null);
    if (corto === null) {
        if (dibujo) dibujo.hidden = true;
        return;
    }
    const d = dibujo ?? caja.insertAdjacentElement("afterend", Object.assign(document.createElement("span"), { className: "recorte" }));
    d.setAttribute("aria-hidden", "true");
    d.textContent = corto;
    Object.assign(d.style, { left: caja.offsetLeft + "px", top: caja.offsetTop + "px", width: caja.offsetWidth + "px", height: caja.offsetHeight + "px" });
    d.hidden = false;
}
const cajasDeForm1 = Object.values(cajas);
const RecortarTodas = () => cajasDeForm1.forEach(Recortar);
form1.addEventListener("focusin", (e) => e.target.matches("input") && Recortar(e.target));
form1.addEventListener("focusout", (e) => e.target.matches("input") && setTimeout(() => Recortar(e.target), 0));
document.fonts?.addEventListener?.("loadingdone", RecortarTodas);

const Resumen = () =>
    DATOS.anuncio.filter(([campo]) => hoja[campo] !== "").map(([campo, simbolo, unidad]) => `${simbolo}: ${hoja[campo]}${unidad ? " " + unidad : ""}`);

export async function Calcular_Click() {
    if (calculando) return;
    calculando = true;
    try {
        LeerCajas();
        let r;
        try {
            r = await Dalverin.calcular(hoja);
        } catch (error) {
            AnotarFalla(error);
            await MostrarMensaje(
                NavegadorViejo()
                    ? "Este navegador no puede hacer el cálculo: pruebe con uno más nuevo.-"
                    : "No se pudo preparar el cálculo. Vuelva a cargar la página.-"
            );
            return;
        }
        // Lo escrito antes de cada aviso se ve detrás de él.
        if (r.avisos.length) Anunciar();
        for (let k = 0; k < r.avisos.length; k++) {
            hoja = r.hojasAlAvisar[k];
            MostrarHoja(r.escritosAlAvisar[k], leidas);
            await MostrarMensaje(r.avisos[k]);
        }
        hoja = r.hoja;
        // El detalle comprueba la hoja del último cálculo completo, aunque después se
        // edite una caja: la que dejó el núcleo, no lo que el usuario tecleó mientras tanto.
        comprobada = r.avisos.length === 0 ? { ...r.hoja } : null;
        MostrarHoja(r.escritos, leidas);
        // La dirección guarda solo datos que dieron un diseño.
        if (r.avisos.length === 0) {
            Anunciar(Resumen());
            GuardarEnLaDireccion();
        }
    } finally {
        calculando = false;
        leidas = null;
        SeguirDetalle();
    }
}

export function Borrar_Click() {
    hoja = HojaVacia();
    comprobada = null;
    origen.clear();
    MostrarHoja();
    Anunciar();
    GuardarEnLaDireccion();
    SeguirDetalle();
    // Borrar se ocultó con el foco encima: se empieza de nuevo por la frecuencia.
    cajas.Frecuencia.focus();
}

form1.addEventListener("click", Despachar);

// Enter en una caja de datos calcula, como en un formulario de la web.
form1.addEventListener("keydown", (e) => {
    if (e.key === "Enter" && !e.isComposing && e.target.inputMode === "decimal") {
        e.preventDefault();
        Hacer(Calcular_Click);
    }
});

// En la columna, los resultados solo se leen: el teclado del teléfono no se abre sobre
// ellos. La hoja de estilo decide la disposición; aquí solo se mira cuál quedó.
const resultados = [...form1.querySelectorAll(".resultados input")];
export function SeguirDisposicion() {
    const columna = getComputedStyle(form1).display === "flex";
    for (const caja of resultados) caja.readOnly = columna;
}
// Se mira al preparar la página, después de la primera pintura, y cuando cambia el tamaño
// de la ventana del navegador (o su zoom).
addEventListener("resize", () => {
    SeguirDisposicion();
    RecortarTodas();
});
