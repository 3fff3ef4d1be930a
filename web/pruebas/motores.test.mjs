// La página en cada motor (DALVERIN_MOTOR=chromium|firefox): las dos disposiciones a varios
// tamaños, axe-core con cada ventana abierta, el uso solo con el teclado y sin conexión.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import { AbrirMotor, MOTOR } from "./motores.mjs";
import { RevisarDisposicion } from "./revisar.mjs";
import { ServirSitio, URL_PAGINA } from "./navegador.mjs";
import { Calc, CalcDetalle, CalcDiseno, DATOS, EJEMPLO_DE_BOBINADOS, MensajeDeDalverinCalc, OCHO_SECUNDARIOS, RenglonesDeLaHoja, TextosDeLaHoja } from "./calc.mjs";
import { LeerPdf, RevisarImpresa } from "./impresion.mjs";

const motores = new Map();
async function Motor(minimo = 0) {
    if (!motores.has(minimo)) motores.set(minimo, await AbrirMotor({ minimo }));
    return motores.get(minimo);
}
after(async () => {
    for (const m of motores.values()) await m.cerrar();
});

async function Abrir(opciones = {}, minimo = 0) {
    const p = await (await Motor(minimo)).pestana(opciones);
    await p.ir();
    await p.listo();
    return p;
}

// Las ventanas, cada una por el botón que la abre.
const VENTANAS = [
    ["Salirdeltrafo", ["Salirdeltrafo"]],
    ["Ayuda123", ["Ayuda123"]],
    ["AyudaSignificado", ["Ayuda123", "AyudaSignificado"]],
    ["AyudaFormulas", ["Ayuda123", "AyudaFormulas"]],
    ["Form2", ["Ayuda123", "Form2"]],
    ["Form3", ["Form3"]],
    ["AutordelTrafo", ["AutordelTrafo"]],
    ["DetalleDelDiseno", ["DetalleDelDiseno"]],
    ["VariosBobinados", ["VariosBobinados"]],
];

// Varios bobinados con una fila de cada tipo: cada lista tiene que mostrar el suyo entero.
function UnaFilaDeCadaTipo() {
    const v = document.querySelector('.ventana[data-nombre="VariosBobinados"]');
    const tipos = [...v.querySelector('.secundarios [data-campo="tipo"]').options].map((o) => o.value);
    while (v.querySelectorAll(".secundarios tbody tr").length < tipos.length) v.querySelector('[data-accion="AgregarSecundario"]').click();
    v.querySelectorAll('.secundarios [data-campo="tipo"]').forEach((lista, k) => {
        lista.value = tipos[k];
        lista.dispatchEvent(new Event("change", { bubbles: true }));
    });
}

// Abre una ventana con sus botones y deja solo esa a la vista.
// Espera la marca de fin: la ventana del autor termina de leer su dibujo después de abrirse.
function MostrarSola(p, pasos) {
    return p.hecho(() =>
        p.evaluar((pasos) => {
            document.querySelectorAll(".ventana").forEach((v) => v.querySelector(".cerrar").click());
            for (const ventana of pasos) document.querySelector(`button[data-accion="Mostrar"][data-ventana="${ventana}"]:not(.ventana[hidden] *)`).click();
            const menu = document.querySelector('.ventana[data-nombre="Ayuda123"]');
            if (pasos.length > 1) menu.hidden = true;
        }, pasos)
    );
}

// Sin mensajes: espera la marca de fin de la página, que llega tras la última caja, el detalle
// y el anuncio.
async function Calcular(p, entradas) {
    await p.hecho(() =>
        p.evaluar((entradas) => {
            ["Frecuencia", "Tension1", "Tension2", "Corriente2"].forEach((c, k) => (document.getElementById(c).value = entradas[k]));
            document.querySelector('button[data-accion="Calcular"]').click();
        }, entradas)
    );
}

const TAMANOS = [
    { caso: "ventana al 100 %", ancho: 1280, alto: 800, columna: false },
    { caso: "ventana al 200 % (1280 × 800 con zoom)", ancho: 640, alto: 400, columna: false },
    { caso: "letra mínima de 16 px", ancho: 1280, alto: 800, minimo: 16, columna: false },
    { caso: "letra mínima de 24 px", ancho: 1280, alto: 800, minimo: 24, columna: true },
    { caso: "columna a 320 px", ancho: 320, alto: 568, columna: true },
    { caso: "columna a 360 px", ancho: 360, alto: 740, columna: true },
    { caso: "zoom de 400 % (1280 × 800)", ancho: 320, alto: 200, columna: true },
    // Más bajos que la ventana con su letra a 16 px: teléfonos apaisados.
    { caso: "teléfono apaisado de 640 × 360", ancho: 640, alto: 360, columna: true },
    { caso: "teléfono apaisado de 844 × 390", ancho: 844, alto: 390, columna: true },
];

for (const t of TAMANOS) {
    test(`${MOTOR}: disposición, ${t.caso}: nada se encima ni se corta, con cada ventana`, async () => {
        const p = await Abrir({ ancho: t.ancho, alto: t.alto }, t.minimo);
        await Calcular(p, ["50", "220", "12", "0.004"]);
        const vista = await p.evaluar(RevisarDisposicion);
        assert.equal(vista.columna, t.columna);
        assert.deepEqual(vista.fallas, []);
        if (t.columna) {
            const datos = await p.evaluar(() => [...document.querySelectorAll("#Form1 input")].map((c) => [c.inputMode, c.readOnly]));
            assert.deepEqual(datos.slice(0, 4), Array(4).fill(["decimal", false]));
            assert.deepEqual(datos.slice(4), Array(15).fill(["", true]));
        }
        for (const [nombre, pasos] of VENTANAS) {
            await MostrarSola(p, pasos);
            const conVentana = await p.evaluar(RevisarDisposicion);
            assert.deepEqual(conVentana.fallas, [], nombre);
            if (nombre === "VariosBobinados") {
                await p.evaluar(UnaFilaDeCadaTipo);
                assert.deepEqual((await p.evaluar(RevisarDisposicion)).fallas, [], `${nombre}, una fila de cada tipo`);
            }
        }
        assert.deepEqual(p.consola, []);
        await p.cerrar();
    });
}

// En la columna, cada ventana muestra su título entero, sin los blancos con que el escritorio
// lo centra, y las fórmulas conservan sus renglones: se recorren de lado en vez de partirse.
test(`${MOTOR}: columna: títulos enteros y fórmulas sin partir`, async () => {
    const p = await Abrir({ ancho: 360, alto: 740 });
    for (const [nombre, pasos] of VENTANAS) {
        await MostrarSola(p, pasos);
        const titulo = await p.evaluar((n) => {
            const t = document.querySelector(`.ventana[data-nombre="${n}"] .titulo`);
            return { texto: t.textContent, ancho: t.scrollWidth, visible: t.clientWidth };
        }, nombre);
        assert.ok(titulo.ancho <= titulo.visible, `el título de ${nombre} se corta: ${titulo.ancho} > ${titulo.visible}`);
        // Los del detalle y de varios bobinados no tienen blancos, tampoco en el escritorio.
        if (!["DetalleDelDiseno", "VariosBobinados"].includes(nombre)) assert.match(titulo.texto, /^ +\S/, `el título de ${nombre} conserva sus blancos en el documento`);
    }
    await MostrarSola(p, ["Ayuda123", "AyudaFormulas"]);
    const formulas = await p.evaluar(() => {
        const t = document.querySelector('.ventana[data-nombre="AyudaFormulas"] textarea');
        // Con un interlineado fijo, la altura del texto cuenta sus renglones a la vista.
        t.style.lineHeight = "20px";
        const estilo = getComputedStyle(t);
        const alto = t.scrollHeight - parseFloat(estilo.paddingTop) - parseFloat(estilo.paddingBottom);
        const r = { renglones: t.value.split("\n").length, vistos: Math.round(alto / 20), ancho: t.scrollWidth, visible: t.clientWidth, recorre: estilo.overflowX };
        t.style.lineHeight = "";
        return r;
    });
    assert.equal(formulas.vistos, formulas.renglones, "un renglón de las fórmulas se parte");
    assert.ok(formulas.ancho > formulas.visible);
    assert.match(formulas.recorre, /auto|scroll/);
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// Con zoom de 300 a 400 %, la ventana del autor se recorre: al abrirse, su Salir, que tiene el
// foco, queda a la vista, también la primera vez.
for (const [ancho, alto] of [[320, 200], [427, 267]]) {
    test(`${MOTOR}: a ${ancho} × ${alto}, el control con el foco de una ventana que se abre queda a la vista`, async () => {
        const p = await Abrir({ ancho, alto });
        for (const [nombre, pasos] of VENTANAS) {
            await MostrarSola(p, pasos);
            for (let vez = 1; vez <= 2; vez++) {
                // La segunda vez, oculta con lo recorrido al principio y abierta de nuevo.
                if (vez === 2)
                    await p.hecho(() =>
                        p.evaluar((n) => {
                            const v = document.querySelector(`.ventana[data-nombre="${n}"]`);
                            v.querySelector(".cliente").scrollTop = 0;
                            v.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
                            document.querySelector(`button[data-accion="Mostrar"][data-ventana="${n}"]`).click();
                        }, nombre)
                    );
                const foco = await p.evaluar(() => {
                    const e = document.activeElement;
                    const r = e.getBoundingClientRect();
                    return { nombre: e.dataset.nombre ?? e.tagName, arriba: r.top, abajo: r.bottom, izquierda: r.left, derecha: r.right };
                });
                const donde = `${nombre}, vez ${vez}: ${JSON.stringify(foco)}`;
                assert.ok(foco.arriba >= -0.5 && foco.abajo <= alto + 0.5 && foco.izquierda >= -0.5 && foco.derecha <= ancho + 0.5, donde);
            }
        }
        await p.cerrar();
    });
}

const axe = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
async function Axe(p) {
    await p.evaluar(axe);
    return p.evaluar(async () => {
        const r = await axe.run(document, { resultTypes: ["violations"] });
        return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
}

for (const [disposicion, ancho, alto] of [["ventana", 1280, 800], ["columna", 360, 740]]) {
    test(`${MOTOR}: axe-core sin faltas en la ${disposicion}, con cada ventana abierta por turno`, async () => {
        const p = await Abrir({ ancho, alto });
        await Calcular(p, ["50", "220", "12", "2"]);
        assert.deepEqual(await Axe(p), [], "Form1");
        for (const [nombre, pasos] of VENTANAS) {
            await MostrarSola(p, pasos);
            assert.deepEqual(await Axe(p), [], nombre);
        }
        await p.evaluar(() => document.querySelectorAll(".ventana").forEach((v) => v.querySelector(".cerrar").click()));
        await p.evaluar(() => {
            document.getElementById("Frecuencia").value = "";
            document.querySelector('button[data-accion="Calcular"]').click();
        });
        await p.esperar(() => document.getElementById("Mensaje").open);
        assert.deepEqual(await Axe(p), [], "mensaje");
        await p.cerrar();
    });
}

test(`${MOTOR}: la pregunta de Salir es el texto de su diálogo, y tras "Si" axe-core no halla faltas`, async () => {
    const p = await Abrir({ ancho: 1024, alto: 700 });
    const dialogo = await p.evaluar(() => {
        document.querySelector('#Form1 button[data-nombre="Salir"]').click();
        const v = document.querySelector('.ventana[data-nombre="Salirdeltrafo"]');
        const descripcion = (v.getAttribute("aria-describedby") ?? "").split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? "");
        return { rol: v.getAttribute("role"), nombre: v.getAttribute("aria-label"), descripcion };
    });
    assert.deepEqual(dialogo, { rol: "dialog", nombre: "Salir", descripcion: ["¿Deseas salir de la aplicación?"] });
    assert.deepEqual(await Axe(p), [], "con la pregunta");
    await p.evaluar(() => document.querySelector('.ventana[data-nombre="Salirdeltrafo"] button[data-nombre="Si"]').click());
    assert.equal(await p.enfocado(), "Empezar");
    assert.deepEqual(await Axe(p), [], "tras Si");
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

test(`${MOTOR}: solo con el teclado`, async () => {
    const p = await Abrir({ ancho: 1024, alto: 700 });
    assert.equal(await p.enfocado(), "Frecuencia");
    for (const texto of ["50", "220", "12"]) {
        await p.teclear(texto);
        await p.tecla("Tab");
    }
    await p.teclear("2");
    // Enter en una caja de datos calcula; el resultado se anuncia.
    await p.tecla("Enter");
    await p.esperar(() => document.getElementById("AWG2Text").value === "18");
    await p.esperar(() => document.getElementById("Anuncio").textContent !== "");
    assert.equal(await p.evaluar(() => document.getElementById("Anuncio").textContent), "P: 24 VA, N1: 1613.63 Nº esp, N2: 88.01616 Nº esp, AWG 1: 31, AWG 2: 18.");
    assert.equal(await p.enfocado(), "Corriente2");
    // Tab sigue el orden de la vista: Calcular y Borrar, los resultados, los demás botones.
    const vistos = [];
    for (let k = 0; k < 6; k++) {
        await p.tecla("Tab");
        vistos.push(await p.enfocado());
    }
    assert.deepEqual(vistos, ["Calcular", "Borrar", "Potencia", "Seccion", "Lado", "Nºesp1"]);
    // Cada ventana se abre con Enter, se cierra con Escape y el foco vuelve a quien la abrió.
    for (const [boton, ventana] of [["Autor", "AutordelTrafo"], ["Problemasregistrados", "Form3"], ["Salir", "Salirdeltrafo"], ["Ayuda", "Ayuda123"]]) {
        await p.evaluar((b) => document.querySelector(`#Form1 button[data-nombre="${b}"]`).focus(), boton);
        await p.tecla("Enter");
        assert.equal(await p.evaluar((v) => document.activeElement.closest(".ventana")?.dataset.nombre, ventana), ventana);
        await p.tecla("Escape");
        assert.equal(await p.evaluar((v) => document.querySelector(`.ventana[data-nombre="${v}"]`).hidden, ventana), true, ventana);
        assert.equal(await p.enfocado(), boton, ventana);
    }
    // Desde el menú de ayuda: Fórmulas se cierra y el foco vuelve a su botón del menú.
    await p.tecla("Enter");
    assert.equal(await p.enfocado(), "Formulas");
    await p.tecla("Enter");
    assert.equal(await p.enfocado(), "Salir");
    await p.tecla("Escape");
    assert.equal(await p.enfocado(), "Formulas");
    await p.tecla("Escape");
    assert.equal(await p.enfocado(), "Ayuda");
    // Los enlaces de correo se alcanzan con Tab.
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Autor"]').focus());
    await p.tecla("Enter");
    // El foco empieza en Salir, y Tab recorre los dos enlaces y vuelve.
    assert.equal(await p.enfocado(), "Salir");
    const enAutor = [];
    for (let k = 0; k < 3; k++) {
        await p.tecla("Tab");
        enAutor.push(await p.enfocado());
    }
    assert.deepEqual(enAutor, ["Correo1", "Correo2", "Salir"]);
    assert.equal(await p.evaluar(() => document.activeElement.closest(".ventana").dataset.nombre), "AutordelTrafo");
    await p.tecla("Escape");
    // Borrar deja el foco en la frecuencia.
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Borrar"]').focus());
    await p.tecla("Enter");
    assert.equal(await p.enfocado(), "Frecuencia");
    assert.equal(await p.evaluar(() => document.getElementById("Potencia").value), "");
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// El evento "close" del mensaje llega una tarea después de ocultarse el diálogo (en Chromium,
// hasta 15 ms). Una ventana que el usuario abre en ese intervalo conserva el foco: Enter sigue
// en ella y no calcula otra vez. Aceptar y Ayuda van en la misma tarea, antes de ese evento.
test(`${MOTOR}: un mensaje que se cierra no le quita el foco a la ventana que se abrió mientras tanto`, async () => {
    const p = await Abrir({ ancho: 1024, alto: 700 });
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Calcular"]').focus());
    const antes = await p.terminadas();
    await p.tecla("Enter");
    await p.esperar(() => document.getElementById("Mensaje").open);
    await p.evaluar(() => {
        document.getElementById("Aceptar").click();
        document.querySelector('#Form1 button[data-nombre="Ayuda"]').click();
    });
    await p.terminada(antes);
    assert.equal(await p.enfocado(), "Formulas");
    assert.equal(await p.evaluar(() => document.activeElement.closest(".ventana").dataset.nombre), "Ayuda123");
    // Sin otra ventana, el foco vuelve a quien abrió el mensaje.
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Calcular"]').focus());
    const otra = await p.terminadas();
    await p.tecla("Enter");
    await p.esperar(() => document.getElementById("Mensaje").open);
    await p.tecla("Enter");
    await p.terminada(otra);
    assert.equal(await p.enfocado(), "Calcular");
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

test(`${MOTOR}: servida, anda sin conexión después de la primera visita`, async () => {
    const servidor = await ServirSitio();
    const direccion = servidor.direccion;
    const p = await (await Motor()).pestana({ ancho: 1024, alto: 700 });
    try {
        await p.ir(direccion);
        await p.listo();
        await p.evaluar(() => navigator.serviceWorker.ready);
        await p.esperar(() => navigator.serviceWorker.controller !== null);
        const manifiesto = await p.evaluar(async () => (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
        assert.equal(manifiesto.display, "standalone");
        assert.equal(manifiesto.lang, "es");
    } finally {
        await servidor.cerrar();
    }
    // Sin servidor: la página vuelve del caché, con los datos de la dirección.
    await p.ir(direccion + "#f=50&v1=220&v2=12&i2=2");
    await p.recargar();
    await p.listo();
    assert.equal(await p.evaluar(() => document.getElementById("AWG2Text").value), "18");
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// Lo que muestra la ventana del detalle, como lo ve el usuario: el renglón de los datos, la
// nota, los títulos de las etapas y los renglones a la vista (ninguno si están ocultos) con su
// etiqueta y su valor, si se ve el dibujo, y las partes del dibujo tal como quedaron.
function VistaDelDetalle() {
    const v = document.querySelector('.ventana[data-nombre="DetalleDelDiseno"]');
    const vistas = (e) => e.getClientRects().length > 0;
    const filas = [...v.querySelectorAll(".cifras input")].filter(vistas);
    const dibujo = v.querySelector('[data-nombre="Dibujo"]');
    const ancho = (clase) => dibujo.querySelector("svg rect." + clase).getBBox().width;
    return {
        datos: [...v.querySelectorAll(".datos-detalle")].filter(vistas).map((d) => d.textContent),
        nota: v.querySelector('[data-nombre="Nota"]').value,
        etapas: [...v.querySelectorAll(".titulo-etapa")].filter(vistas).map((t) => t.textContent),
        hoja: [...v.querySelectorAll(".hoja-de-bobinado .titulo-hoja, .hoja-de-bobinado p")].filter(vistas).map((e) => e.textContent),
        filas: filas.map((c) => [c.labels[0].textContent, c.value]),
        cifras: Object.fromEntries(filas.map((c) => [c.id.slice(2), c.value])),
        dibujo: vistas(dibujo),
        partes: vistas(dibujo) ? { hueco: ancho("hueco"), primario: ancho("primario"), secundario: ancho("secundario"), desborde: ancho("desborde") } : null,
        descripcion: dibujo.getAttribute("aria-description"),
    };
}

// Los renglones del texto de dalverin-calc --detalle, "etiqueta : valor", como los muestra la
// ventana: una cifra sin valor, "—", con su motivo aparte.
function FilasDelTexto(texto) {
    return texto
        .split("\n")
        .filter((r) => r.includes(" : "))
        .map((r) => [r.slice(0, r.indexOf(" : ")).trim(), r.slice(r.indexOf(" : ") + 3).replace(/^— \(.*\)$/, "—")]);
}
// La hoja de bobinado del texto: su título y cada paso, que el texto parte en renglones y la
// ventana muestra en un párrafo.
function HojaDelTexto(texto) {
    const renglones = texto.split("\n");
    const hoja = [];
    for (let k = renglones.indexOf("Hoja de bobinado"); k >= 0 && renglones[k] !== ""; k++)
        if (hoja.length === 0 || /^\d+\. /.test(renglones[k])) hoja.push(renglones[k]);
        else hoja[hoja.length - 1] += " " + renglones[k];
    return hoja;
}

// Los títulos de las etapas: los renglones que abren un grupo de renglones.
const EtapasDelTexto = (texto) => texto.split("\n").filter((r, k, todos) => todos[k - 1] === "" && todos[k + 1]?.includes(" : "));
const DatosDe = ([f, v1, v2, i2]) => `Para f = ${f} Hz, V1 = ${v1} V, V2 = ${v2} V, I2 = ${i2} A`;

// Copiar, con el portapapeles de la página cambiado por uno que anota.
async function Copiado(p) {
    return p.evaluar(async () => {
        let copiado = null;
        Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (t) => void (copiado = t) } });
        document.querySelector('.ventana[data-nombre="DetalleDelDiseno"] button[data-nombre="Copiar"]').click();
        await Dalverin.terminada;
        return copiado;
    });
}

// La ventana muestra, renglón por renglón y por etapas, lo mismo que dalverin-calc --detalle
// con esos datos y esas elecciones, y Copiar da los datos, un renglón en blanco y ese texto.
async function ComprobarDetalle(p, entradas, elecciones, donde) {
    const texto = CalcDetalle(entradas, ".", elecciones);
    const vista = await p.evaluar(VistaDelDetalle);
    assert.deepEqual(vista.datos, [DatosDe(entradas)], donde);
    assert.deepEqual(vista.etapas, EtapasDelTexto(texto), donde);
    assert.deepEqual(vista.filas, FilasDelTexto(texto), donde);
    assert.deepEqual(vista.hoja, HojaDelTexto(texto), donde);
    assert.ok(vista.hoja.length >= 6, donde);
    assert.equal(vista.dibujo, true, donde);
    assert.match(vista.descripcion, new RegExp(`primario: ${vista.cifras.t1.replace(".", "\\.")}`), donde);
    // A escala: cada bobinado mide su espesor en el carrete, contra el ancho de la ventana; lo
    // que no cabe sigue más allá.
    const mm = (n) => parseFloat(vista.cifras[n]);
    assert.ok(Math.abs(vista.partes.primario / vista.partes.hueco - mm("t1") / mm("ventana_ancho")) < 0.01, donde);
    assert.ok(Math.abs(vista.partes.secundario / vista.partes.hueco - mm("t2") / mm("ventana_ancho")) < 0.01, donde);
    assert.equal(await Copiado(p), DatosDe(entradas) + "\n\n" + texto, donde);
    return vista;
}

test(`${MOTOR}: el detalle se abre con su botón, sigue a Calcular y a Borrar y da los textos de dalverin-calc`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    const SIN = DATOS.mensajes.sinDetalle;
    const sinDetalle = { datos: [], nota: SIN, etapas: [], hoja: [], filas: [], cifras: {}, dibujo: false };
    const sinPartes = ({ partes, descripcion, ...resto }) => resto;
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Detalle"]').click());
    assert.equal(await p.enfocado(), "Copiar");
    assert.deepEqual(sinPartes(await p.evaluar(VistaDelDetalle)), sinDetalle, "antes de calcular");
    assert.equal(await Copiado(p), SIN + "\n");

    await Calcular(p, ["50", "220", "12", "2"]);
    await ComprobarDetalle(p, ["50", "220", "12", "2"], {}, "ejemplo típico");

    // Oculta también sigue a la hoja; Escape la oculta y el foco vuelve a su botón.
    await p.tecla("Escape");
    assert.equal(await p.enfocado(), "Detalle");
    await Calcular(p, ["60", "230", "24", "5"]);
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Detalle"]').click());
    const anterior = await ComprobarDetalle(p, ["60", "230", "24", "5"], {}, "tras otro cálculo, con la ventana oculta");

    // Un dato cambiado y sin calcular no cambia nada: sigue la comprobación del último
    // cálculo completo, que su primer renglón dice de qué datos es.
    await p.evaluar(() => {
        const f = document.getElementById("Frecuencia");
        f.value = "61";
        f.dispatchEvent(new Event("input", { bubbles: true }));
    });
    assert.deepEqual(await p.evaluar(VistaDelDetalle), anterior, "con un dato cambiado");
    assert.equal(await Copiado(p), DatosDe(["60", "230", "24", "5"]) + "\n\n" + CalcDetalle(["60", "230", "24", "5"], "."), "con un dato cambiado");

    // Un cálculo rechazado, tras uno completo, sí: su mensaje se responde y la ventana pide un
    // diseño completo.
    await Calcular(p, ["50", "220", "12", "2"]);
    assert.deepEqual((await p.evaluar(VistaDelDetalle)).datos, [DatosDe(["50", "220", "12", "2"])]);
    // El cálculo termina con el evento "close" del diálogo, que llega una tarea después de
    // cerrarse: hasta entonces la ventana puede mostrar todavía el diseño anterior.
    await p.hecho(async () => {
        await p.evaluar(() => {
            document.getElementById("Frecuencia").value = "";
            document.querySelector('button[data-accion="Calcular"]').click();
        });
        await p.esperar(() => document.getElementById("Mensaje").open);
        await p.evaluar(() => document.getElementById("Aceptar").click());
    });
    assert.deepEqual(sinPartes(await p.evaluar(VistaDelDetalle)), sinDetalle, "tras un cálculo rechazado");

    await Calcular(p, ["50", "220", "12", "2"]);
    assert.deepEqual((await p.evaluar(VistaDelDetalle)).datos, [DatosDe(["50", "220", "12", "2"])]);
    await p.hecho(() => p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Borrar"]').click()));
    assert.deepEqual(sinPartes(await p.evaluar(VistaDelDetalle)), sinDetalle, "tras Borrar");
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// Las elecciones como las cambia el usuario: una lista, con su evento "change"; la
// temperatura, tecleada y dejada.
async function ElegirEnLaVentana(p, elecciones) {
    await p.evaluar((elecciones) => {
        for (const [nombre, valor] of Object.entries(elecciones)) {
            const control = document.getElementById("e-" + nombre);
            control.focus();
            control.value = valor;
            if (control.tagName === "INPUT") control.dispatchEvent(new Event("input", { bubbles: true }));
            control.dispatchEvent(new Event("change", { bubbles: true }));
        }
    }, elecciones);
}
const EleccionesALaVista = () => Object.fromEntries([...document.querySelectorAll(".elecciones select, .elecciones input")].map((c) => [c.id.slice(2), c.value]));
const MensajeDelAmbiente = () => {
    const caja = document.getElementById("e-ambiente");
    return { mensaje: document.getElementById("e-ambiente-mensaje").textContent, invalida: caja.getAttribute("aria-invalid") === "true", valor: caja.value };
};
const POR_OMISION = { chapa: "auto", acero: "desconocido", clase: "A", ambiente: "40", alambre: "awg", esmalte: "1", aislamiento: "reforzado" };
const EnLaDireccion = (e) => `&chapa=${e.chapa}&acero=${e.acero}&clase=${e.clase}&amb=${e.ambiente}&alambre=${e.alambre}&esmalte=${e.esmalte}&aisl=${e.aislamiento}`;

// Abre la página de nuevo, de cero (un cambio de solo el fragmento no la vuelve a cargar), y
// su detalle.
async function Reabrir(p, fragmento = "") {
    const direccion = await p.evaluar(() => location.href.split("#")[0]);
    await p.ir("about:blank");
    await p.ir(direccion + fragmento);
    await p.listo();
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Detalle"]').click());
}

test(`${MOTOR}: las elecciones rehacen la comprobación al cambiar, van en la dirección y se recuerdan; la de la dirección gana`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    const ENTRADAS = ["50", "220", "12", "2"];
    await Calcular(p, ENTRADAS);
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Detalle"]').click());
    assert.deepEqual(await p.evaluar(EleccionesALaVista), POR_OMISION);
    assert.equal(await p.evaluar(() => location.hash), "#f=50&v1=220&v2=12&i2=2" + EnLaDireccion(POR_OMISION));

    const ELEGIDAS = { chapa: "EI-76", acero: "M400-50A", clase: "B", ambiente: "25", alambre: "metrico", esmalte: "2", aislamiento: "basico" };
    await ElegirEnLaVentana(p, ELEGIDAS);
    await ComprobarDetalle(p, ENTRADAS, ELEGIDAS, "con las siete elegidas");
    assert.equal(await p.evaluar(() => location.hash), "#f=50&v1=220&v2=12&i2=2" + EnLaDireccion(ELEGIDAS));
    // Una sola, en el acto.
    await ElegirEnLaVentana(p, { clase: "H" });
    await ComprobarDetalle(p, ENTRADAS, { ...ELEGIDAS, clase: "H" }, "con otra clase");
    await ElegirEnLaVentana(p, { clase: "B" });

    // Una temperatura que no sirve se dice con el mensaje del núcleo y deja la última que
    // sirvió; corregida, el mensaje se va.
    for (const mala of ["200", "abc", "25,5"]) {
        await ElegirEnLaVentana(p, { ambiente: mala });
        const vista = await p.evaluar(MensajeDelAmbiente);
        assert.deepEqual(vista, { mensaje: MensajeDeDalverinCalc(["--ambiente", mala]), invalida: true, valor: mala }, mala);
        await ComprobarDetalle(p, ENTRADAS, ELEGIDAS, `con la temperatura ${mala}`);
        assert.ok((await p.evaluar(() => location.hash)).endsWith(EnLaDireccion(ELEGIDAS)), mala);
    }
    await ElegirEnLaVentana(p, { ambiente: "25" });
    assert.deepEqual(await p.evaluar(MensajeDelAmbiente), { mensaje: "", invalida: false, valor: "25" });

    // Vuelven al abrir la página otra vez, sin nada en la dirección.
    await Reabrir(p);
    assert.deepEqual(await p.evaluar(EleccionesALaVista), ELEGIDAS, "recordadas");

    // La dirección gana a las recordadas; una que no se conoce queda como por omisión, y los
    // datos se calculan igual.
    const TRAIDAS = { chapa: "EI-66", acero: "M530-50A", clase: "F", ambiente: "-10", alambre: "awg", esmalte: "1", aislamiento: "dividido" };
    await Reabrir(p, "#f=50&v1=220&v2=12&i2=2" + EnLaDireccion(TRAIDAS));
    assert.deepEqual(await p.evaluar(EleccionesALaVista), TRAIDAS, "de la dirección");
    await ComprobarDetalle(p, ENTRADAS, TRAIDAS, "de la dirección");
    await Reabrir(p, "#f=60&v1=230&v2=24&i2=5&chapa=EI-999&clase=Z&amb=abc");
    const quedan = { ...TRAIDAS, chapa: "auto", clase: "A", ambiente: "40" };
    assert.deepEqual(await p.evaluar(EleccionesALaVista), quedan, "con valores desconocidos en la dirección");
    await ComprobarDetalle(p, ["60", "230", "24", "5"], quedan, "con valores desconocidos en la dirección");
    assert.equal(await p.evaluar(() => location.hash), "#f=60&v1=230&v2=24&i2=5" + EnLaDireccion(quedan));

    // Lo recordado que no sirve queda como por omisión; lo que sirve, se toma.
    for (const [guardado, esperadas] of [
        [JSON.stringify({ chapa: "EI-999", acero: "M400-50A", clase: 7, ambiente: "200", alambre: "metrico" }), { ...POR_OMISION, acero: "M400-50A", alambre: "metrico" }],
        ["{roto", POR_OMISION],
    ]) {
        await p.evaluar((g) => localStorage.setItem("dalverin.elecciones", g), guardado);
        await Reabrir(p);
        assert.deepEqual(await p.evaluar(EleccionesALaVista), esperadas, guardado);
    }
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// En un teléfono, en pie y apaisado, el detalle llena la pantalla: se abre por arriba, con el
// foco en su título y no en Copiar, al pie. Cada etiqueta queda a la izquierda de su valor, en
// todos los renglones igual.
for (const [ancho, alto] of [
    [360, 740],
    [844, 390],
])
    test(`${MOTOR}: detalle en un teléfono de ${ancho} × ${alto}: se abre por arriba con el foco en el título, y cada etiqueta junto a su valor`, async () => {
        const p = await Abrir({ ancho, alto });
        await Calcular(p, ["50", "220", "12", "2"]);
        await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Detalle"]').click());
        const vista = await p.evaluar(() => {
            const v = document.querySelector('.ventana[data-nombre="DetalleDelDiseno"]');
            const titulo = v.querySelector(".titulo").getBoundingClientRect();
            const relaciones = new Set();
            for (const campo of v.querySelectorAll(".campo")) {
                const control = campo.querySelector("input, select");
                const l = campo.querySelector("label").getBoundingClientRect();
                const c = control.getBoundingClientRect();
                const alLado = l.right <= c.left + 0.5 && c.left - l.right < 24 && l.top < c.bottom && c.top < l.bottom;
                const encima = l.bottom <= c.top + 0.5 && c.top - l.bottom < 24 && l.left < c.right && c.left < l.right;
                relaciones.add(alLado ? "al lado" : encima ? "encima" : `lejos: ${control.id}`);
            }
            return {
                foco: document.activeElement === v.querySelector(".titulo"),
                recorrido: v.querySelector(".cliente").scrollTop,
                titulo: titulo.top >= 0 && titulo.bottom <= innerHeight,
                relaciones: [...relaciones],
            };
        });
        assert.deepEqual(vista, { foco: true, recorrido: 0, titulo: true, relaciones: ["al lado"] });
        // Tab sigue desde el título a la primera elección.
        await p.tecla("Tab");
        assert.equal(await p.enfocado(), "e-chapa");
        assert.deepEqual(p.consola, []);
        await p.cerrar();
    });

// ---- Varios bobinados ----

const BOBINADOS = '.ventana[data-nombre="VariosBobinados"]';
// Lo que muestra la ventana: sus datos, tal como están en las cajas, los renglones de sus
// resultados (etiqueta y valor), el veredicto, los avisos y si se ve el dibujo.
const VistaDeBobinados = () => {
    const v = document.querySelector('.ventana[data-nombre="VariosBobinados"]');
    return {
        datos: [v.querySelector("#b-f").value, v.querySelector("#b-V1").value],
        secundarios: [...v.querySelectorAll(".secundarios tbody tr")].map((f) => [...f.querySelectorAll("[data-campo]")].map((c) => c.value)),
        titulos: [...v.querySelectorAll(".bloque caption")].map((c) => c.textContent),
        renglones: [...v.querySelectorAll(".bloque tr")].map((f) => [f.cells[0].textContent, f.cells[1].textContent]),
        veredicto: v.querySelector(".veredicto").textContent,
        avisos: [...v.querySelectorAll(".avisos li")].map((a) => a.textContent),
        falla: v.querySelector(".falla").hidden ? "" : v.querySelector(".falla").textContent,
        dibujo: !v.querySelector(".dibujo-bobinados").hidden && v.querySelectorAll(".dibujo-bobinados .capa").length,
    };
};

// Un control de la ventana recibe lo tecleado: se enfoca y se escribe encima de lo que tenía.
async function TeclearEn(p, id, texto) {
    await p.evaluar((id) => {
        const c = document.getElementById(id);
        c.focus();
        c.select();
    }, id);
    await p.teclear(texto);
}
// Una lista cambia como la cambia el usuario: su valor y su evento "change".
const ElegirTipo = (p, id, tipo) =>
    p.evaluar(([id, tipo]) => {
        const c = document.getElementById(id);
        c.value = tipo;
        c.dispatchEvent(new Event("change", { bubbles: true }));
    }, [id, tipo]);

async function CopiadoDeBobinados(p) {
    return p.evaluar(async () => {
        let copiado = null;
        Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (t) => void (copiado = t) } });
        document.querySelector('.ventana[data-nombre="VariosBobinados"] button[data-nombre="Copiar"]').click();
        await Dalverin.terminada;
        return copiado;
    });
}

test(`${MOTOR}: varios bobinados: se llena desde la principal, las filas se agregan y quitan con el teclado, y el ejemplo da las cifras y el texto de dalverin-calc --diseno`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    await Calcular(p, ["50", "230", "6.3", "3"]);
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Bobinados"]').focus());
    await p.tecla("Enter");
    assert.equal(await p.enfocado(), "b-f");
    const inicial = await p.evaluar(VistaDeBobinados);
    assert.deepEqual([inicial.datos, inicial.secundarios], [["50", "230"], [["ca", "", "6.3", "3"]]]);
    assert.equal(inicial.falla, "");

    // Con el teclado: Agregar deja el foco en el tipo de la fila nueva; el Quitar de cada fila
    // se llama por su número y su nombre.
    const agregar = () => p.evaluar((b) => document.querySelector(`${b} button[data-accion="AgregarSecundario"]`).focus(), BOBINADOS);
    for (let fila = 2; fila <= 4; fila++) {
        await agregar();
        await p.tecla("Enter");
        assert.equal(await p.enfocado(), `b-tipo-${fila}`);
    }
    await TeclearEn(p, "b-nombre-1", "Filamentos");
    for (const [fila, tipo, nombre, tension, corriente] of [[2, "puente", "Alta", "300", "0.1"], [3, "toma_central", "Baja", "15", "1"]]) {
        await ElegirTipo(p, `b-tipo-${fila}`, tipo);
        await TeclearEn(p, `b-nombre-${fila}`, nombre);
        await TeclearEn(p, `b-tension-${fila}`, tension);
        await TeclearEn(p, `b-corriente-${fila}`, corriente);
    }
    await p.evaluar(() => {
        const chapa = document.getElementById("b-chapa");
        chapa.value = "medida";
        chapa.dispatchEvent(new Event("change", { bubbles: true }));
    });
    const quitar = () => p.evaluar((b) => [...document.querySelectorAll(`${b} button[data-accion="QuitarSecundario"]`)].map((q) => q.getAttribute("aria-label")), BOBINADOS);
    assert.deepEqual(await quitar(), ["Quitar el secundario 1 («Filamentos»)", "Quitar el secundario 2 («Alta»)", "Quitar el secundario 3 («Baja»)", "Quitar el secundario 4"]);
    // Sin datos, la cuarta no da diseño: los resultados de antes quedan, atenuados.
    assert.equal(await p.evaluar((b) => document.querySelector(`${b} .resultados-bobinados`).classList.contains("anterior"), BOBINADOS), true);
    await p.evaluar((b) => document.querySelectorAll(`${b} button[data-accion="QuitarSecundario"]`)[3].focus(), BOBINADOS);
    await p.tecla("Enter");
    assert.equal(await p.enfocado(), "Quitar");
    assert.equal(await p.evaluar(() => document.activeElement.getAttribute("aria-label")), "Quitar el secundario 3 («Baja»)");

    const hoja = CalcDiseno(EJEMPLO_DE_BOBINADOS).texto;
    const vista = await p.evaluar(VistaDeBobinados);
    assert.deepEqual(vista.renglones, RenglonesDeLaHoja(hoja));
    // Las cifras del ejemplo: P, N1 y su AWG, la Vcc del puente y sus espiras, las dos mitades
    // de la toma central y el cobre en la ventana.
    const cifra = (etiqueta, desde = 0) => vista.renglones.slice(desde).find(([e]) => e === etiqueta)[1];
    const alta = vista.renglones.findIndex(([e, v]) => e === "Tensión eficaz" && v === "213.1 V");
    assert.deepEqual(
        [cifra("Potencia"), cifra("Espiras del primario"), cifra("AWG del primario"), cifra("Vcc a plena carga sin compensar", alta), cifra("Espiras a bobinar", alta), cifra("Espiras a bobinar", alta + 1 + vista.renglones.slice(alta + 1).findIndex(([e]) => e === "Tensión eficaz")), cifra("Cobre en la ventana")],
        ["78.49 VA", "932.8 Nº esp", "26", "277.1 V", "937 Nº esp", "100 Nº esp", "29.9 %"]
    );
    assert.ok(hoja.includes("\n" + vista.veredicto + "\n"));
    assert.deepEqual(vista.avisos, []);
    assert.equal(vista.dibujo, 4, "una capa por bobinado");
    assert.equal(await CopiadoDeBobinados(p), hoja);
    await p.esperar(() => document.getElementById("Anuncio").textContent.startsWith("P: 78.49 VA"));
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// Los bloques son la lista de renglones que arma el núcleo, como la hoja de dalverin-calc
// --diseno: el mismo título, y en cada renglón la misma etiqueta y el mismo valor. Una cifra sin
// valor es la raya; su porqué, que la hoja dice entre paréntesis, queda en los avisos.
test(`${MOTOR}: varios bobinados: los bloques son los renglones de la hoja del diseño`, async () => {
    const grueso = `{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230, "secundarios": [{"nombre": "Gruesa", "tipo": "ca", "V": 5, "I": 60}, {"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1}]}`;
    const p = await Abrir({ ancho: 1280, alto: 800 });
    await p.ir(URL_PAGINA + "#f=50&v1=220&v2=12&i2=2&bobinados=" + encodeURIComponent(grueso));
    await p.listo();
    await p.esperar((b) => document.querySelector(b) && !document.querySelector(b).hidden && document.querySelectorAll(`${b} .bloque`).length > 0, BOBINADOS);
    const vista = await p.evaluar(VistaDeBobinados);
    const hoja = CalcDiseno(grueso).texto;
    assert.deepEqual(vista.titulos, EtapasDelTexto(hoja));
    assert.deepEqual(vista.renglones, RenglonesDeLaHoja(hoja).map(([etiqueta, valor]) => [etiqueta, valor.replace(/^— \(.*\)$/, "—")]));
    assert.ok(vista.renglones.some(([etiqueta, valor]) => etiqueta === "Alambre métrico" && valor === "—"));
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// Con un dato que no sirve, la caja conserva lo tecleado y dice por qué, con el mensaje de la
// hoja para lo que no es un número; Enter no cierra la ventana.
test(`${MOTOR}: varios bobinados: cada dato se juzga al teclearlo y nada de lo tecleado se pierde`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Bobinados"]').click());
    // La principal sin datos: una fila vacía, y el porqué de que no haya resultados.
    const vacia = await p.evaluar(VistaDeBobinados);
    assert.deepEqual([vacia.datos, vacia.secundarios, vacia.falla], [["", ""], [["ca", "", "", ""]], DATOS.mensajes.bobinadosInvalidos]);
    const mensaje = (id) => p.evaluar((id) => [document.getElementById(id).value, document.getElementById(id + "-mensaje").textContent, document.getElementById(id).getAttribute("aria-invalid")], id);
    for (const [texto, esperado] of [["12,5", DATOS.mensajes.noNumericoPunto], ["abc", DATOS.mensajes.noNumericoPunto], ["0", DATOS.mensajes.datoNoPositivo], ["-3", DATOS.mensajes.datoNoPositivo], ["1e400", DATOS.mensajes.datoGrande], ["1e-400", DATOS.mensajes.datoChico], ["50", ""]]) {
        await TeclearEn(p, "b-f", texto);
        assert.deepEqual(await mensaje("b-f"), [texto, esperado, esperado ? "true" : null], texto);
    }
    await TeclearEn(p, "b-V1", "220");
    await TeclearEn(p, "b-tension-1", "12");
    await TeclearEn(p, "b-corriente-1", "2");
    await p.tecla("Enter");
    assert.equal(await p.evaluar((b) => document.querySelector(b).hidden, BOBINADOS), false);
    const ca = await p.evaluar(VistaDeBobinados);
    assert.deepEqual(ca.renglones, RenglonesDeLaHoja(CalcDiseno('{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 220, "secundarios": [{"nombre": "", "tipo": "ca", "V": 12, "I": 2}]}').texto));
    // Un diseño que se lee pero no se calcula (480 VA): el mensaje de la hoja en lugar de los
    // resultados, y en "Copiar", el texto de dalverin-calc --diseno, que termina en él.
    await TeclearEn(p, "b-corriente-1", "40");
    const excedido = CalcDiseno('{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 220, "secundarios": [{"nombre": "", "tipo": "ca", "V": 12, "I": 40}]}').texto;
    const sinResultados = await p.evaluar(VistaDeBobinados);
    assert.deepEqual([sinResultados.falla, sinResultados.renglones, sinResultados.dibujo], [DATOS.mensajes.potencia, [], false]);
    assert.ok(excedido.endsWith("\n" + DATOS.mensajes.potencia + "\n"));
    assert.equal(await CopiadoDeBobinados(p), excedido);
    await TeclearEn(p, "b-corriente-1", "2");
    // Lo que la hoja no calcula en 32 bits, tampoco: f = 1e-300 daba 8,4e+304 espiras y un
    // dibujo cuyo viewBox el navegador rechazaba. Ahora, el aviso de la hoja y ningún dibujo.
    await TeclearEn(p, "b-f", "1e-300");
    const fueraDeRango = await p.evaluar(VistaDeBobinados);
    assert.deepEqual([fueraDeRango.falla, fueraDeRango.renglones, fueraDeRango.dibujo], [DATOS.mensajes.fueraDeRango, [], false]);
    await TeclearEn(p, "b-f", "50");
    // Una temperatura que el lector no admite: su mensaje, y los resultados del último diseño
    // que sí, el de "10", tecleado camino de "100".
    await TeclearEn(p, "b-ambiente", "100");
    const Con = (ambiente) => `{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 220, "secundarios": [{"tipo": "ca", "V": 12, "I": 2}], "ambiente": ${ambiente}}`;
    const caliente = await p.evaluar(VistaDeBobinados);
    assert.equal(caliente.falla, CalcDiseno(Con(100)).mensaje);
    assert.deepEqual(caliente.renglones, RenglonesDeLaHoja(CalcDiseno(Con(10)).texto));
    assert.equal(await p.evaluar((b) => document.querySelector(`${b} .resultados-bobinados`).classList.contains("anterior"), BOBINADOS), true);
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// #f=...&bobinados={...}: quien abre la dirección ve el mismo diseño con las mismas cifras, y
// también los cuatro datos de la principal, calculados. Una que el lector rechaza da su
// mensaje y deja andar el resto de la dirección.
test(`${MOTOR}: varios bobinados: la dirección lleva el diseño entero, ida y vuelta, y Guardar lo baja; una mala da el mensaje del lector`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    await p.ir(URL_PAGINA + "#f=50&v1=220&v2=12&i2=2&bobinados=" + encodeURIComponent(JSON.stringify(JSON.parse(EJEMPLO_DE_BOBINADOS))));
    await p.listo();
    await p.esperar((b) => document.querySelector(b) && !document.querySelector(b).hidden && document.querySelectorAll(`${b} .bloque`).length > 0, BOBINADOS);
    const abierta = await p.evaluar(VistaDeBobinados);
    assert.deepEqual(abierta.secundarios, [["ca", "Filamentos", "6.3", "3"], ["puente", "Alta", "300", "0.1"], ["toma_central", "Baja", "15", "1"]]);
    assert.deepEqual(abierta.renglones, RenglonesDeLaHoja(CalcDiseno(EJEMPLO_DE_BOBINADOS).texto));
    await p.esperar(() => document.getElementById("AWG2Text").value === "18");
    // Un cambio va a la dirección, y la dirección, recargada, lo trae.
    await TeclearEn(p, "b-nombre-2", "Placa");
    const direccion = await p.evaluar(() => location.href);
    assert.match(direccion, /#f=50&v1=220&v2=12&i2=2&.*bobinados=/);
    await p.ir("about:blank");
    await p.ir(direccion);
    await p.listo();
    await p.esperar((b) => document.querySelectorAll(`${b} .bloque`).length > 0, BOBINADOS);
    const vuelta = await p.evaluar(VistaDeBobinados);
    assert.deepEqual(vuelta.secundarios[1], ["puente", "Placa", "300", "0.1"]);
    assert.deepEqual(vuelta.renglones, abierta.renglones);

    // Guardar baja ese diseño, en el archivo que escribe el núcleo, con su nombre y su extensión.
    const guardado = await p.descargar(() => p.evaluar((b) => document.querySelector(`${b} button[data-accion="GuardarDiseno"]`).click(), BOBINADOS));
    assert.equal(guardado.nombre, "diseno.dalverin");
    assert.match(guardado.texto, /^\{\n {2}"formato": "dalverin-diseno",\n {2}"version": 1,\n[^]*"nombre": "Placa"[^]*\n\}\n$/);
    assert.deepEqual(RenglonesDeLaHoja(CalcDiseno(guardado.texto).texto), vuelta.renglones);

    const malo = '{"formato":"dalverin-diseno","version":1,"f":-5}';
    await p.ir("about:blank");
    await p.ir(URL_PAGINA + "#f=50&v1=220&v2=12&i2=2&bobinados=" + encodeURIComponent(malo));
    await p.listo();
    await p.esperar(() => document.getElementById("Mensaje").open);
    assert.equal(await p.evaluar(() => document.getElementById("MensajeTexto").textContent), CalcDiseno(malo).mensaje);
    await p.evaluar(() => document.getElementById("Aceptar").click());
    assert.equal(await p.evaluar(() => document.getElementById("AWG2Text").value), "18");
    assert.equal(await p.evaluar((b) => document.querySelector(b), BOBINADOS), null);
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// El cuadro de cierre pregunta, como en el escritorio, solo si hay cambios sin guardar: abrir
// la ventana y cerrarla, o cerrarla tras bajar el diseño, no. La pregunta es un diálogo modal
// con el foco en Guardar; Escape y Cancelar dejan la ventana con lo tecleado, No guardar la
// cierra, y Guardar baja el diseño y la cierra.
test(`${MOTOR}: varios bobinados: cerrarla con cambios sin guardar pregunta antes, y cada respuesta hace lo suyo`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    await Calcular(p, ["50", "220", "12", "2"]);
    const AbrirLaVentana = () => p.hecho(() => p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Bobinados"]').click()));
    const abierta = () => p.evaluar((b) => document.querySelector(b) !== null, BOBINADOS);
    const cerrar = () => p.evaluar((b) => document.querySelector(`${b} .cerrar`).click(), BOBINADOS);
    // Los botones de la pregunta se pulsan con el puntero: tras una descarga de otra prueba,
    // Firefox sin pantalla deja la ventana sin foco, y entonces Enter no pulsa ningún botón.
    const responder = (respuesta) => p.evaluar((r) => [...document.querySelectorAll("#Mensaje button")].find((b) => b.textContent === r).click(), respuesta);
    const [GUARDAR, NO_GUARDAR, CANCELAR] = DATOS.respuestasAlDescartar;
    const pregunta = () =>
        p.evaluar(() => {
            const m = document.getElementById("Mensaje");
            return {
                modal: m.matches(":modal"),
                texto: document.getElementById("MensajeTexto").textContent,
                botones: [...m.querySelectorAll("button")].map((b) => b.textContent),
                foco: m.contains(document.activeElement) ? document.activeElement.textContent : null,
            };
        });
    // Cierra y espera la pregunta; contesta y espera a que la página termine.
    const Preguntado = async (contestar) => {
        const antes = await p.terminadas();
        await cerrar();
        await p.esperar(() => document.getElementById("Mensaje").open);
        const vista = await pregunta();
        await contestar();
        await p.terminada(antes);
        assert.equal(await p.evaluar(() => document.getElementById("Mensaje").open), false);
        return vista;
    };

    // Recién abierta, con los datos de la principal: se cierra sin preguntar.
    await AbrirLaVentana();
    await p.hecho(cerrar);
    assert.equal(await abierta(), false);
    assert.equal(await p.evaluar(() => document.getElementById("Mensaje").open), false);

    // Con un dato tecleado: la pregunta, y Escape la deja como estaba.
    await AbrirLaVentana();
    await TeclearEn(p, "b-V1", "230");
    const primera = await Preguntado(() => p.tecla("Escape"));
    assert.deepEqual(primera, { modal: true, texto: DATOS.mensajes.descartar, botones: DATOS.respuestasAlDescartar, foco: GUARDAR });
    assert.equal(await abierta(), true);
    assert.equal(await p.evaluar(() => document.getElementById("b-V1").value), "230");
    // Cancelar tampoco la cierra; el foco vuelve a donde estaba.
    await Preguntado(() => responder(CANCELAR));
    assert.equal(await abierta(), true);
    assert.equal(await p.evaluar(() => document.getElementById("b-V1").value), "230");
    assert.equal(await p.enfocado(), "b-V1");
    // No guardar la cierra, y se pierde lo tecleado: abierta otra vez, tiene lo de la principal.
    await Preguntado(() => responder(NO_GUARDAR));
    assert.equal(await abierta(), false);
    await AbrirLaVentana();
    assert.equal(await p.evaluar(() => document.getElementById("b-V1").value), "220");

    // Bajado, se cierra sin preguntar.
    await TeclearEn(p, "b-V1", "230");
    const guardar = () => p.evaluar((b) => document.querySelector(`${b} button[data-accion="GuardarDiseno"]`).click(), BOBINADOS);
    await p.descargar(guardar);
    await p.hecho(cerrar);
    assert.equal(await abierta(), false);

    // Cambiado tras bajarlo, la pregunta nombra el archivo; Guardar lo baja otra vez y la cierra.
    await AbrirLaVentana();
    await p.descargar(guardar);
    await TeclearEn(p, "b-V1", "240");
    let vista;
    const bajado = await p.descargar(async () => {
        vista = await Preguntado(() => responder(GUARDAR));
    });
    assert.equal(vista.texto, DATOS.mensajes.descartarBajado);
    assert.equal(await abierta(), false);
    assert.match(bajado.texto, /"V1": 240,/);
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// Terminar desde Salir también pierde el diseño: pregunta lo mismo, y Cancelar deja todo.
test(`${MOTOR}: varios bobinados: "Si" en Salir con cambios sin guardar pregunta antes de terminar`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    await p.hecho(() => p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Bobinados"]').click()));
    await TeclearEn(p, "b-f", "60");
    const si = () =>
        p.evaluar(() => {
            document.querySelector('#Form1 button[data-nombre="Salir"]').click();
            document.querySelector('.ventana[data-nombre="Salirdeltrafo"] button[data-nombre="Si"]').click();
        });
    for (const [respuesta, terminada] of [[DATOS.respuestasAlDescartar[2], false], [DATOS.respuestasAlDescartar[1], true]]) {
        const antes = await p.terminadas();
        await si();
        await p.esperar(() => document.getElementById("Mensaje").open);
        assert.equal(await p.evaluar(() => document.getElementById("MensajeTexto").textContent), DATOS.mensajes.descartar);
        await p.evaluar((r) => [...document.querySelectorAll("#Mensaje button")].find((b) => b.textContent === r).click(), respuesta);
        await p.terminada(antes);
        assert.equal(await p.evaluar(() => !document.getElementById("Terminado").hidden), terminada, respuesta);
        assert.equal(await p.evaluar((b) => document.querySelector(b)?.querySelector("#b-f").value ?? null, BOBINADOS), terminada ? null : "60", respuesta);
    }
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// El dibujo es el del núcleo, como en el escritorio: un bobinado finísimo se ve con el ancho
// mínimo y la leyenda dice que no está a escala; lo que no cabe sigue más allá del carrete, y
// lo que cabe, con sus bobinados gruesos, queda a escala y con hueco libre. El carrete llega
// hasta su espesor útil: la pestaña más ancha lo mide.
const DibujoDeBobinados = (b) => {
    const svg = document.querySelector(`${b} .dibujo-bobinados svg`);
    const rect = (e) => ({ x: Number(e.getAttribute("x")), ancho: Number(e.getAttribute("width")) });
    const carrete = [...svg.querySelectorAll("rect.carrete")].map(rect);
    return {
        hueco: rect(svg.querySelector(".hueco")),
        capas: [...svg.querySelectorAll(".capa")].map(rect),
        cintas: [...svg.querySelectorAll("rect.cinta")].map(rect),
        util: Math.max(...carrete.map((c) => c.ancho)),
        borde: Math.max(...carrete.map((c) => c.x + c.ancho)),
        desborde: svg.querySelector(".desbordes .desborde") && rect(svg.querySelector(".desbordes .desborde")),
        leyenda: [...document.querySelectorAll(`${b} .dibujo-bobinados .leyenda li`)].map((li) => li.textContent),
    };
};
const FINO = '{"nombre": "Fino", "tipo": "ca", "V": 3, "I": 0.01}';
for (const [caso, archivo, cabe, aEscala] of [
    ["un bobinado finísimo", `{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230, "secundarios": [{"tipo": "ca", "V": 12, "I": 2}, ${FINO}]}`, true, false],
    ["uno finísimo que no cabe en la EI-28", `{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230, "secundarios": [{"tipo": "ca", "V": 12, "I": 20}, ${FINO}], "chapa": "EI-28"}`, false, false],
    ["dos secundarios gruesos", '{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230, "secundarios": [{"tipo": "ca", "V": 12, "I": 2}, {"tipo": "ca", "V": 12, "I": 2}]}', true, true],
])
    test(`${MOTOR}: varios bobinados: el dibujo con ${caso} tiene cada bobinado a la vista y desborda solo si no cabe`, async () => {
        const p = await Abrir({ ancho: 1280, alto: 800 });
        await p.ir(URL_PAGINA + "#bobinados=" + encodeURIComponent(JSON.stringify(JSON.parse(archivo))));
        await p.listo();
        await p.esperar((b) => document.querySelectorAll(`${b} .dibujo-bobinados .capa`).length > 0, BOBINADOS);
        const d = await p.evaluar(DibujoDeBobinados, BOBINADOS);
        const suma = (lista) => lista.reduce((total, c) => total + c.ancho, 0);
        const ocupado = suma(d.capas) + suma(d.cintas);
        const paraBobinados = d.util - suma(d.cintas);
        assert.equal(d.capas.length, JSON.parse(archivo).secundarios.length + 1);
        if (cabe) {
            for (const c of d.capas) assert.ok(c.ancho >= (DATOS.espesorMinimoPorCiento / 100) * paraBobinados - 1e-6, `${c.ancho} de ${paraBobinados}`);
            assert.ok(ocupado < d.util, "queda hueco libre");
            assert.equal(d.desborde, null);
        } else {
            assert.ok(ocupado > d.util, "pasa del espesor útil");
            assert.ok(Math.abs(d.desborde.x - d.borde) < 1e-6 && d.desborde.ancho > 0, "sigue más allá del carrete");
            assert.ok([DATOS.leyendas.noCabe, DATOS.leyendas.noCabeCortado].includes(d.leyenda.at(aEscala ? -1 : -2)));
        }
        assert.equal(d.leyenda.includes(DATOS.leyendas.noAEscala), !aEscala);
        assert.deepEqual(p.consola, []);
        await p.cerrar();
    });

// De uno a ocho secundarios, en el último diseño que cabe, en el primero que no y en uno que no
// cabe por mucho: el SVG de varios bobinados, y con un secundario también el del detalle de la
// hoja con los mismos datos, pinta lo que no cabe si y solo si la comprobación dice que no cabe;
// lo que pasa de dos espesores útiles se corta, y la leyenda lo dice.
const LoQueNoCabe = (selector) => {
    const dibujo = document.querySelector(selector);
    const desborde = dibujo.querySelector("svg .desbordes rect.desborde");
    const numero = (e, a) => Number(e.getAttribute(a));
    return {
        ancho: desborde ? numero(desborde, "width") : 0,
        desde: desborde ? numero(desborde, "x") : null,
        borde: Math.max(...[...dibujo.querySelectorAll("svg rect.carrete")].map((c) => numero(c, "x") + numero(c, "width"))),
        leyenda: [...dibujo.querySelectorAll(".leyenda li:not([hidden])")].map((li) => li.textContent),
    };
};
function RevisarLoQueNoCabe(d, caso, donde) {
    assert.equal(d.ancho > 0, !caso.cabe, donde);
    if (!caso.cabe) assert.ok(Math.abs(d.desde - d.borde) < 1e-6, `${donde}: empieza donde termina el carrete`);
    assert.equal(d.leyenda.includes(DATOS.leyendas.noCabe), !caso.cabe && !caso.cortado, donde);
    assert.equal(d.leyenda.includes(DATOS.leyendas.noCabeCortado), caso.cortado, donde);
}
test(`${MOTOR}: el dibujo de varios bobinados y el del detalle desbordan si y solo si el bobinado no cabe, de uno a ocho secundarios`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    const inicio = await p.evaluar(() => location.href.split("#")[0]);
    for (const caso of DATOS.disenosDelDibujo) {
        await p.ir("about:blank");
        await p.ir(inicio + "#bobinados=" + encodeURIComponent(JSON.stringify(JSON.parse(caso.archivo))));
        await p.listo();
        await p.esperar((n) => document.querySelectorAll(".dibujo-bobinados svg .capa").length === n, caso.secundarios + 1);
        // Con el dibujo a la vista puede quedar algo empezado (la leyenda, otra vuelta del
        // diseño): se mira cuando la página ya no tiene nada empezado.
        await p.terminadas();
        RevisarLoQueNoCabe(await p.evaluar(LoQueNoCabe, ".dibujo-bobinados"), caso, `${caso.nombre}, varios bobinados`);
        if (caso.secundarios !== 1) continue;
        await p.ir("about:blank");
        await p.ir(inicio + `#f=50&v1=230&v2=12&i2=${caso.corriente}&chapa=EI-60`);
        await p.listo();
        // El hueco a la vista no dice que el detalle terminó de rehacerse: se abre con la página
        // quieta y se mira cuando terminó todo lo que el botón empezó.
        await p.hecho(() => p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Detalle"]').click()));
        await p.esperar(() => Number(document.querySelector(".dibujo-detalle svg rect.hueco")?.getAttribute("width")) > 0);
        RevisarLoQueNoCabe(await p.evaluar(LoQueNoCabe, ".dibujo-detalle"), caso, `${caso.nombre}, detalle`);
    }
    // La chapa de la dirección queda recordada: las pruebas que siguen esperan la automática.
    await p.evaluar(() => localStorage.removeItem("dalverin.elecciones"));
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});

// ---- Impresa ----

const DISENOS = [["el ejemplo", EJEMPLO_DE_BOBINADOS], ["ocho secundarios", OCHO_SECUNDARIOS]];
const ConDiseno = (archivo) => URL_PAGINA + "#bobinados=" + encodeURIComponent(JSON.stringify(JSON.parse(archivo)));

// Los textos de la ventana que no son renglones, en su orden: los títulos de los bloques, el
// veredicto, los avisos, la hoja de bobinado y los supuestos.
const TextosDeBobinados = (b) => {
    const v = document.querySelector(b);
    return [...v.querySelectorAll(".bloque caption"), v.querySelector(".veredicto"), ...v.querySelectorAll(".avisos li"), ...v.querySelectorAll(".hoja-de-bobinado h3, .hoja-de-bobinado p"), v.querySelector(".supuestos")].map((e) => e.textContent);
};

// Lo que dalverin-calc --diseno escribe, salvo sus dos primeros renglones (el título y f y V1,
// que la ventana tiene en su barra y en sus cajas), también los títulos de los secundarios
// rectificados y de toma central y el párrafo de los supuestos.
for (const [caso, archivo] of DISENOS)
    test(`${MOTOR}: varios bobinados con ${caso} muestra todo el texto de dalverin-calc --diseno`, async () => {
        const p = await Abrir({ ancho: 1280, alto: 800 });
        await p.ir(ConDiseno(archivo));
        await p.listo();
        await p.esperar((b) => document.querySelectorAll(`${b} .bloque`).length > 0, BOBINADOS);
        const texto = CalcDiseno(archivo).texto;
        assert.equal((await p.evaluar(TextosDeBobinados, BOBINADOS)).join(" "), TextosDeLaHoja(texto).slice(2).join(" "));
        assert.deepEqual((await p.evaluar(VistaDeBobinados)).renglones, RenglonesDeLaHoja(texto));
        assert.deepEqual(p.consola, []);
        await p.cerrar();
    });

// Lo que se imprime de cada hoja, desde la página ya calculada: filas que van en un renglón
// (etiqueta, valor y unidad) y textos corridos. Los valores se comparan antes con los de
// dalverin-calc; las etiquetas de la principal y de los datos salen de la página.
const ENTRADAS_IMPRESAS = ["50", "220", "12", "2"];
const ELECCIONES_DEL_DETALLE = [["Chapa", "auto"], ["Acero", "desconocido"], ["Clase", "A (105 °C)"], ["Ambiente (°C)", "40"], ["Alambre", "awg"]];

async function LoImpresoDeLaPrincipal(p) {
    const vista = await p.evaluar(() => ({
        campos: [...document.querySelectorAll("#Form1 .campo")].map((c) => [c.querySelector("input").id, c.querySelector("label").textContent, c.querySelector("input").value, c.querySelector(".unidad")?.textContent]),
        leyenda: [...document.querySelectorAll(".dibujo-detalle .leyenda li:not([hidden])")].map((l) => l.textContent),
        datos: document.querySelector(".datos-detalle").textContent,
    }));
    assert.deepEqual(Object.fromEntries(vista.campos.map(([id, , valor]) => [id, valor])), Calc(ENTRADAS_IMPRESAS, ".").hoja.campos);
    const detalle = CalcDetalle(ENTRADAS_IMPRESAS, ".");
    return {
        filas: [...vista.campos.map(([, ...fila]) => fila.filter((t) => t !== undefined)), ...RenglonesDeLaHoja(detalle), ...ELECCIONES_DEL_DETALLE],
        textos: [...TextosDeLaHoja(detalle), vista.datos, ...vista.leyenda],
    };
}

async function LoImpresoDeBobinados(p, archivo) {
    const vista = await p.evaluar((b) => {
        const v = document.querySelector(b);
        const valor = (c) => (c.tagName === "SELECT" ? c.selectedOptions[0].textContent : c.value);
        return {
            datos: [...v.querySelectorAll(".generales .campo, .secundarios .celda-dato, .elecciones .campo")].map((c) => [c.querySelector("label").textContent, valor(c.querySelector("input, select"))]),
            secundarios: [...v.querySelectorAll(".secundarios tbody tr")].map((f) => [f.querySelector('[data-campo="tipo"]').selectedOptions[0].textContent, f.querySelector('[data-campo="nombre"]').value]),
            leyenda: [...v.querySelectorAll(".dibujo-bobinados .leyenda li")].map((l) => l.textContent),
        };
    }, BOBINADOS);
    const { f, V1, secundarios } = JSON.parse(archivo);
    assert.deepEqual(vista.datos.slice(0, 2).map(([, valor]) => valor), [String(f), String(V1)]);
    assert.deepEqual(vista.secundarios.map(([, nombre]) => nombre), secundarios.map((s) => s.nombre));
    const texto = CalcDiseno(archivo).texto;
    return {
        filas: [...vista.datos, ...RenglonesDeLaHoja(texto)],
        textos: [...TextosDeLaHoja(texto).slice(2), ...vista.secundarios.flat(), ...vista.leyenda],
    };
}

const HOJAS_IMPRESAS = [
    { caso: "la hoja principal, con el detalle sin abrir", direccion: () => URL_PAGINA + "#" + ["f", "v1", "v2", "i2"].map((d, k) => `${d}=${ENTRADAS_IMPRESAS[k]}`).join("&"), lo: LoImpresoDeLaPrincipal },
    ...DISENOS.map(([caso, archivo]) => ({ caso: `varios bobinados con ${caso}`, direccion: () => ConDiseno(archivo), lo: (p) => LoImpresoDeBobinados(p, archivo) })),
];

// Impresa con la letra del navegador, una hoja A4; con un tamaño mínimo de 24 px (un ajuste
// de quien ve poco), las hojas que hagan falta, con esa letra. Cada dato y cada resultado está
// en el papel, con su etiqueta a la izquierda y en su renglón, nada se encima y nada pasa de los
// márgenes.
for (const minimo of [0, 24])
    for (const h of HOJAS_IMPRESAS)
        test(`${MOTOR}: impresa, ${h.caso}${minimo ? `, con letra mínima de ${minimo} px` : ""}: todo legible`, async () => {
            const p = await (await Motor(minimo)).pestana({ ancho: 1280, alto: 800 });
            await p.ir(h.direccion());
            await p.listo();
            await p.esperar(() => document.getElementById("AWG2Text").value !== "" || document.querySelector(".bloque") !== null);
            const hojas = LeerPdf(await p.imprimir());
            // Después: al imprimir, la página arma la comprobación, aunque no se haya abierto.
            const esperado = await h.lo(p);
            assert.deepEqual(RevisarImpresa(hojas, esperado), []);
            if (minimo === 0) assert.equal(hojas.length, 1);
            // La letra es la pedida, de 24 px (18 puntos), aunque la hoja de estilo pida menos: un
            // navegador que achica la página para que quepa a lo ancho la achicaría también a ella.
            // La caja de una palabra mide 1.12 veces su letra, y la de la negrita que Firefox
            // dibuja con la letra normal, 0.9.
            // Las viñetas, de otra letra, no cuentan.
            const bajas = hojas.flatMap((h) => h.palabras).filter((c) => /[\p{L}\p{N}]/u.test(c.texto) && c.y1 - c.y0 < minimo * 0.75 * 0.85);
            assert.deepEqual(bajas.map((c) => c.texto), []);
            assert.deepEqual(p.consola, []);
            await p.cerrar();
        });
