// Varios bobinados.
//
// La ventana guarda su diseño como el texto de su archivo, la misma forma que va al disco y
// a la dirección; el núcleo lo lee, lo calcula y lo escribe. Los datos se juzgan mientras se
// teclean, y cada cambio que da un diseño que se lee rehace los resultados; con un dato que
// no sirve, quedan los del último, atenuados.

import { BOBINADOS, DATOS_DE_ENTRADA, ELECCIONES } from "./datos.js";
import { Separador } from "./separador.js";
import { enlace, Nucleo, AnotarFalla } from "./nucleo.js";
import { Hacer, Demorar } from "./marca.js";
import { Anunciar } from "./anuncio.js";
import { cajas } from "./hoja.js";
import { PonerBobinadosEnLaDireccion } from "./direccion.js";
import { EstadoDe } from "./secundarias.js";
import { elecciones } from "./elecciones.js";
import { DibujarBobinados } from "./dibujo.js";
import { AbrirDiseno } from "./archivos.js";

const TIPOS = Object.fromEntries(BOBINADOS.tipos.map(([nombre, rectificado]) => [nombre, { rectificado }]));
// Como en el escritorio, el diseño tiene cambios sin guardar desde que el usuario cambia
// algo en la ventana hasta que lo guarda o abre otro; archivo es el nombre con que se guardó
// o del que se abrió ("" si ninguno). La ventana existe una vez: esto es de la que haya.
export const guardadoDeBobinados = { sinGuardar: false, archivo: "" };

export function PrepararBobinados(v) {
    Object.assign(EstadoDe(v), { archivo: null, paraCopiar: BOBINADOS.falla + "\n" });
    Object.assign(guardadoDeBobinados, { sinGuardar: false, archivo: "" });
    const Cambiado = (e, cuales) => {
        if (!e.target.matches(cuales)) return;
        guardadoDeBobinados.sinGuardar = true;
        Hacer(RehacerBobinados, v);
    };
    v.addEventListener("input", (e) => Cambiado(e, "input:not([type=file]), select"));
    v.addEventListener("change", (e) => Cambiado(e, "select"));
    // Enter en una caja rehace y anuncia, como Calcular en la principal; no cierra nada.
    v.addEventListener("keydown", (e) => {
        if (e.key === "Enter" && !e.isComposing && e.target.matches("input:not([type=file])")) {
            e.preventDefault();
            Hacer(RehacerBobinados, v, true);
        }
    });
    const archivo = v.querySelector('input[type="file"]');
    archivo.addEventListener("change", () => {
        const elegido = archivo.files[0];
        archivo.value = "";
        if (elegido) Hacer(AbrirDiseno, v, elegido);
    });
    // La primera vez, los cuatro datos de la principal, como un secundario alterno; lo que
    // no sea un número queda vacío.
    const datos = DATOS_DE_ENTRADA.map((c) => cajas[c].value);
    const elegidas = ELECCIONES.map(([nombre, , , numero]) => (numero ? elecciones[nombre].replaceAll(".", Separador()) : elecciones[nombre]));
    MostrarDatosDeBobinados(v, { f: datos[0], V1: datos[1], secundarios: [{ nombre: "", tipo: "ca", tension: datos[2], corriente: datos[3] }], elecciones: elegidas });
    if (enlace) {
        for (const caja of v.querySelectorAll("#b-f, #b-V1, .secundarios input[inputmode=decimal]")) if (enlace.datoDeBobinados(caja.value, Separador()).mensaje) caja.value = "";
        RehacerBobinados(v);
    } else {
        Hacer(() => Nucleo().then(() => RehacerBobinados(v), AnotarFalla));
    }
}

// Las cajas y listas de la ventana con los datos de un diseño, ya escritos con el separador.
export function MostrarDatosDeBobinados(v, d) {
    v.querySelector("#b-f").value = d.f;
    v.querySelector("#b-V1").value = d.V1;
    const cuerpo = v.querySelector(".secundarios tbody");
    cuerpo.replaceChildren();
    for (const s of d.secundarios) NuevaFila(v, s);
    ELECCIONES.forEach(([nombre], k) => (v.querySelector(`[id="b-${nombre}"]`).value = d.elecciones[k]));
    for (const m of v.querySelectorAll(".mensaje-dato, .mensaje-eleccion")) MensajeDeDato(m, "");
    Renumerar(v);
}

function NuevaFila(v, s) {
    const fila = v.querySelector(".fila-secundario").content.firstElementChild.cloneNode(true);
    fila.querySelector('[data-campo="tipo"]').value = s.tipo;
    fila.querySelector('[data-campo="nombre"]').value = s.nombre;
    fila.querySelector('[data-campo="tension"]').value = s.tension;
    fila.querySelector('[data-campo="corriente"]').value = s.corriente;
    v.querySelector(".secundarios tbody").appendChild(fila);
    return fila;
}

// Cada fila con su número en sus ids y en el nombre de su botón; cada dato con la magnitud
// de su tipo (V o Vcc, I o Icc). De 1 a BOBINADOS.maximo filas.
function Renumerar(v) {
    const filas = [...v.querySelectorAll(".secundarios tbody tr")];
    filas.forEach((fila, k) => {
        const n = k + 1;
        fila.querySelector(".numero").textContent = n;
        for (const control of fila.querySelectorAll("[data-campo]")) {
            const id = `b-${control.dataset.campo}-${n}`;
            control.id = id;
            fila.querySelector(`label[data-para="${control.dataset.campo}"]`).htmlFor = id;
            const mensaje = control.nextElementSibling;
            if (mensaje?.classList.contains("mensaje-dato")) {
                mensaje.id = id + "-mensaje";
                control.setAttribute("aria-describedby", mensaje.id);
            }
        }
        const rectificado = TIPOS[fila.querySelector('[data-campo="tipo"]').value]?.rectificado;
        fila.querySelector('label[data-para="tension"]').textContent = rectificado ? "Vcc (V)" : "V (V)";
        fila.querySelector('label[data-para="corriente"]').textContent = rectificado ? "Icc (A)" : "I (A)";
        const nombre = fila.querySelector('[data-campo="nombre"]').value.trim();
        const quitar = fila.querySelector('[data-accion="QuitarSecundario"]');
        quitar.setAttribute("aria-label", `Quitar el secundario ${n}${nombre ? ` («${nombre}»)` : ""}`);
        quitar.disabled = filas.length === 1;
    });
    v.querySelector('[data-accion="AgregarSecundario"]').disabled = filas.length >= BOBINADOS.maximo;
}

export function AgregarSecundario(v) {
    if (v.querySelectorAll(".secundarios tbody tr").length >= BOBINADOS.maximo) return;
    const fila = NuevaFila(v, { nombre: "", tipo: "ca", tension: "", corriente: "" });
    guardadoDeBobinados.sinGuardar = true;
    Renumerar(v);
    fila.querySelector("select").focus();
    RehacerBobinados(v);
}

// El foco pasa a la fila que toma su lugar, o a la anterior si era la última.
export function QuitarSecundario(boton) {
    const v = boton.closest(".ventana");
    const fila = boton.closest("tr");
    if (v.querySelectorAll(".secundarios tbody tr").length <= 1) return;
    const siguiente = fila.nextElementSibling ?? fila.previousElementSibling;
    fila.remove();
    guardadoDeBobinados.sinGuardar = true;
    Renumerar(v);
    const quitar = siguiente.querySelector('[data-accion="QuitarSecundario"]');
    (quitar.disabled ? v.querySelector('[data-accion="AgregarSecundario"]') : quitar).focus();
    RehacerBobinados(v);
}

function MensajeDeDato(mensaje, texto) {
    mensaje.textContent = texto;
    const caja = mensaje.previousElementSibling;
    if (texto) caja.setAttribute("aria-invalid", "true");
    else caja.removeAttribute("aria-invalid");
}

// El archivo de lo que hay en la ventana, o null si un dato no sirve: cada caja dice por
// qué, y una vacía, que falta. Los números van como los escribe el núcleo, con el punto.
function ArchivoDeLaVentana(v) {
    const sep = Separador();
    let sirve = true;
    const Numero = (caja, positivo = true) => {
        const { valor, mensaje } = enlace.datoDeBobinados(caja.value, sep);
        const vacia = caja.value.trim() === "";
        const texto = vacia ? "" : valor === "" ? mensaje : positivo ? mensaje : "";
        const renglon = caja.nextElementSibling?.classList.contains("mensaje-dato") ? caja.nextElementSibling : document.getElementById(caja.id + "-mensaje");
        // Mientras se teclea, una caja vacía no se reprocha; solo no da diseño.
        if (renglon) MensajeDeDato(renglon, texto);
        if (vacia || texto) sirve = false;
        return valor;
    };
    const f = Numero(v.querySelector("#b-f"));
    const V1 = Numero(v.querySelector("#b-V1"));
    const secundarios = [...v.querySelectorAll(".secundarios tbody tr")].map((fila) => {
        const tipo = fila.querySelector('[data-campo="tipo"]').value;
        const [tension, corriente] = TIPOS[tipo].rectificado ? ["Vcc", "Icc"] : ["V", "I"];
        return `{"nombre":${JSON.stringify(fila.querySelector('[data-campo="nombre"]').value)},"tipo":${JSON.stringify(tipo)},"${tension}":${Numero(fila.querySelector('[data-campo="tension"]'))},"${corriente}":${Numero(fila.querySelector('[data-campo="corriente"]'))}}`;
    });
    const partes = [`"formato":${JSON.stringify(BOBINADOS.formato)}`, `"version":${BOBINADOS.version}`, `"f":${f}`, `"V1":${V1}`, `"secundarios":[${secundarios.join(",")}]`];
    for (const [nombre, , , numero] of ELECCIONES) {
        const control = v.querySelector(`[id="b-${nombre}"]`);
        partes.push(`${JSON.stringify(nombre)}:${numero ? Numero(control, false) : JSON.stringify(control.value)}`);
    }
    return sirve ? `{${partes.join(",")}}` : null;
}

// Lee la ventana y, si da un diseño, lo calcula y lo muestra; con anunciar, lo anuncia
// aunque no haya cambiado.
function RehacerBobinados(v, anunciar = false) {
    if (!enlace) return;
    const estado = EstadoDe(v);
    Renumerar(v);
    const archivo = ArchivoDeLaVentana(v);
    const resultados = v.querySelector(".resultados-bobinados");
    const falla = v.querySelector(".falla");
    if (archivo === null) {
        // Sin resultados de antes, el porqué de que no los haya.
        resultados.classList.toggle("anterior", estado.archivo !== null);
        if (estado.archivo === null) {
            falla.textContent = BOBINADOS.falla;
            falla.hidden = false;
        }
        estado.vigente = false;
        return;
    }
    const r = enlace.bobinados(archivo, Separador());
    if (r.error) {
        // Un valor que el lector no admite (una temperatura fuera de rango): su mensaje, y
        // los resultados de antes, atenuados.
        falla.textContent = r.error;
        falla.hidden = false;
        resultados.classList.toggle("anterior", estado.archivo !== null);
        estado.vigente = false;
        return;
    }
    MostrarBobinados(v, r, anunciar);
}

export function MostrarBobinados(v, r, anunciar = false) {
    Object.assign(EstadoDe(v), { archivo: r.archivo, vigente: true, paraCopiar: r.texto });
    const resultados = v.querySelector(".resultados-bobinados");
    resultados.classList.remove("anterior");
    const falla = v.querySelector(".falla");
    falla.textContent = r.falla;
    falla.hidden = !r.falla;
    const bloques = v.querySelector(".bloques");
    const dibujo = v.querySelector(".dibujo-bobinados");
    bloques.replaceChildren();
    v.querySelector(".veredicto").textContent = r.falla ? "" : r.veredicto;
    v.querySelector(".avisos").replaceChildren(...(r.falla ? [] : r.avisos).map((a) => Object.assign(document.createElement("li"), { textContent: a })));
    v.querySelector(".supuestos").textContent = r.falla ? "" : r.supuestos;

    dibujo.hidden = Boolean(r.falla);
    PonerBobinadosEnLaDireccion(JSON.stringify(JSON.parse(r.archivo)));
    if (r.falla) {
        AnunciarBobinados(v, [r.falla], anunciar);
        return;
    }
    // Los bloques y sus renglones, como los arma el núcleo: la página solo los pinta.
    for (const bloque of r.bloques) bloques.appendChild(Bloque(bloque.titulo, bloque.renglones.map((x) => [x.etiqueta, x.conUnidad])));
    if (r.hoja.length > 0) bloques.appendChild(HojaDeBobinado(r.hoja));
    DibujarBobinados(dibujo, r);
    const potencia = r.bloques[0].renglones.find((x) => x.clave === "P");
    const anuncio = [`P: ${potencia.conUnidad}`, `N1: ${r.nucleo.N1}`];
    r.resultados.forEach((s) => anuncio.push(`${s.llamado}: ${s.cifras.espiras} espiras`));
    AnunciarBobinados(v, anuncio, anunciar);
}

// Un bloque de resultados: una tabla con su título, la etiqueta de cada cifra como
// encabezado de su renglón.
function Bloque(titulo, filas) {
    const tabla = document.createElement("table");
    tabla.className = "bloque";
    tabla.createCaption().textContent = titulo;
    const cuerpo = tabla.createTBody();
    for (const [etiqueta, valor] of filas) {
        const fila = cuerpo.insertRow();
        const encabezado = document.createElement("th");
        encabezado.scope = "row";
        encabezado.textContent = etiqueta;
        fila.appendChild(encabezado);
        fila.insertCell().textContent = valor;
    }
    return tabla;
}

// La hoja de bobinado, su propio bloque tras los de las cifras, a todo su ancho: su título y
// un párrafo por paso, los renglones que da el núcleo. Impresa, fluye con ellos en sus columnas.
function HojaDeBobinado([texto, ...pasos]) {
    const bloque = Object.assign(document.createElement("section"), { className: "hoja-de-bobinado" });
    const titulo = Object.assign(document.createElement("h3"), { textContent: texto, id: "b-hoja-de-bobinado" });
    bloque.setAttribute("aria-labelledby", titulo.id);
    bloque.append(titulo, ...pasos.map((paso) => Object.assign(document.createElement("p"), { textContent: paso })));
    return bloque;
}

// Se anuncia lo que cambió, un momento después de dejar de teclear: no en cada tecla.
let anuncioDeBobinados = null;
function AnunciarBobinados(v, partes, siempre) {
    const texto = partes.join(", ");
    const estado = EstadoDe(v);
    if (!siempre && texto === estado.anunciado) return;
    estado.anunciado = texto;
    anuncioDeBobinados?.();
    anuncioDeBobinados = Demorar(() => Anunciar(partes), siempre ? 0 : 600);
}
