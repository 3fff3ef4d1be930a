// La página en cada motor (DALVERIN_MOTOR=chromium|firefox): las dos disposiciones a varios
// tamaños, axe-core con cada ventana abierta, el uso solo con el teclado y sin conexión.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import { AbrirMotor, MOTOR } from "./motores.mjs";
import { RevisarDisposicion } from "./revisar.mjs";
import { ServirSitio } from "./navegador.mjs";
import { CalcDetalle, DATOS } from "./calc.mjs";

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
];

// Abre una ventana con sus botones y deja solo esa a la vista.
function MostrarSola(p, pasos) {
    return p.evaluar((pasos) => {
        document.querySelectorAll(".ventana").forEach((v) => v.querySelector(".cerrar").click());
        for (const ventana of pasos) document.querySelector(`button[data-accion="Mostrar"][data-ventana="${ventana}"]:not(.ventana[hidden] *)`).click();
        const menu = document.querySelector('.ventana[data-nombre="Ayuda123"]');
        if (pasos.length > 1) menu.hidden = true;
    }, pasos);
}

async function Calcular(p, entradas) {
    await p.evaluar((entradas) => {
        ["Frecuencia", "Tension1", "Tension2", "Corriente2"].forEach((c, k) => (document.getElementById(c).value = entradas[k]));
        document.querySelector('button[data-accion="Calcular"]').click();
    }, entradas);
    await p.esperar(() => document.getElementById("AWG2Text").value !== "");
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
        // El del detalle no tiene blancos, tampoco en el escritorio.
        if (nombre !== "DetalleDelDiseno") assert.match(titulo.texto, /^ +\S/, `el título de ${nombre} conserva sus blancos en el documento`);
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
                    await p.evaluar((n) => {
                        const v = document.querySelector(`.ventana[data-nombre="${n}"]`);
                        v.querySelector(".cliente").scrollTop = 0;
                        v.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
                        document.querySelector(`button[data-accion="Mostrar"][data-ventana="${n}"]`).click();
                    }, nombre);
                await p.evaluar(() => new Promise((listo) => requestAnimationFrame(() => setTimeout(listo, 100))));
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

// Lo que muestra la ventana del detalle, como lo ve el usuario: la nota, las cifras a la vista
// (ninguna si están ocultas), si se ve el dibujo, y las partes del dibujo tal como quedaron.
function VistaDelDetalle() {
    const v = document.querySelector('.ventana[data-nombre="DetalleDelDiseno"]');
    const vistas = (e) => e.getClientRects().length > 0;
    const cifras = [...v.querySelectorAll(".cifras input")].filter(vistas).map((c) => [c.id.slice(2), c.value]);
    const dibujo = v.querySelector('[data-nombre="Dibujo"]');
    const ancho = (clase) => dibujo.querySelector("svg rect." + clase).getBBox().width;
    return {
        nota: v.querySelector('[data-nombre="Nota"]').value,
        cifras: Object.fromEntries(cifras),
        dibujo: vistas(dibujo),
        partes: vistas(dibujo) ? { hueco: ancho("hueco"), primario: ancho("primario"), secundario: ancho("secundario"), desborde: ancho("desborde") } : null,
        descripcion: dibujo.getAttribute("aria-description"),
    };
}

// Las cifras del texto de dalverin-calc --detalle, por etiqueta: "valor unidad".
function CifrasDelTexto(texto) {
    return Object.fromEntries(
        texto
            .split("\n")
            .filter((r) => r.includes(" : "))
            .map((r) => [r.slice(0, r.indexOf(" : ")).trim(), r.slice(r.indexOf(" : ") + 3)])
    );
}

// Copiar, con el portapapeles de la página cambiado por uno que anota.
async function Copiado(p) {
    return p.evaluar(async () => {
        let copiado = null;
        Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (t) => void (copiado = t) } });
        document.querySelector('.ventana[data-nombre="DetalleDelDiseno"] button[data-nombre="Copiar"]').click();
        await new Promise((listo) => setTimeout(listo, 50));
        return copiado;
    });
}

// Calcular y esperar a que la ventana del detalle cambie: AWG 2 ya tiene texto desde el
// cálculo anterior, y no dice cuándo termina este.
async function CalcularConDetalle(p, entradas) {
    const vista = () => document.querySelector('.ventana[data-nombre="DetalleDelDiseno"] textarea').value + document.getElementById("d-a").value;
    const antes = await p.evaluar(vista);
    await Calcular(p, entradas);
    await p.esperar((antes) => document.querySelector('.ventana[data-nombre="DetalleDelDiseno"] textarea').value + document.getElementById("d-a").value !== antes, antes);
}

test(`${MOTOR}: el detalle se abre con su botón, sigue a Calcular y a Borrar y da los textos de dalverin-calc`, async () => {
    const p = await Abrir({ ancho: 1280, alto: 800 });
    const SIN = DATOS.mensajes.sinDetalle;
    const sinDetalle = { nota: SIN, cifras: {}, dibujo: false };
    const sinPartes = ({ partes, descripcion, ...resto }) => resto;
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Detalle"]').click());
    assert.equal(await p.enfocado(), "Copiar");
    assert.deepEqual(sinPartes(await p.evaluar(VistaDelDetalle)), sinDetalle, "antes de calcular");
    assert.equal(await Copiado(p), SIN + "\n");

    // Cada cifra es la del núcleo compilado para la máquina, y Copiar da su mismo texto.
    const etiquetas = await p.evaluar(() => Object.fromEntries([...document.querySelectorAll(".cifras input")].map((c) => [c.id.slice(2), c.labels[0].textContent])));
    const comprobar = async (entradas, donde) => {
        const texto = CalcDetalle(entradas, ".");
        const delTexto = CifrasDelTexto(texto);
        const vista = await p.evaluar(VistaDelDetalle);
        assert.deepEqual(Object.keys(vista.cifras), DATOS.cifrasDelDetalle, donde);
        for (const [nombre, valor] of Object.entries(vista.cifras)) assert.equal(valor, delTexto[etiquetas[nombre]], `${donde}: ${nombre}`);
        assert.equal(vista.dibujo, true, donde);
        assert.match(vista.descripcion, new RegExp(`primario: ${vista.cifras.t1.replace(".", "\\.")}`), donde);
        // A escala: los espesores en la proporción de las cifras, contra el ancho de la ventana.
        const mm = (n) => parseFloat(vista.cifras[n]);
        assert.ok(Math.abs(vista.partes.primario / vista.partes.hueco - mm("t1") / mm("ventana_ancho")) < 0.01, donde);
        assert.ok(Math.abs(vista.partes.secundario / vista.partes.hueco - mm("t2") / mm("ventana_ancho")) < 0.01, donde);
        assert.equal(await Copiado(p), texto, donde);
    };
    await CalcularConDetalle(p, ["50", "220", "12", "2"]);
    await comprobar(["50", "220", "12", "2"], "ejemplo típico");

    // Oculta también sigue a la hoja; Escape la oculta y el foco vuelve a su botón.
    await p.tecla("Escape");
    assert.equal(await p.enfocado(), "Detalle");
    await CalcularConDetalle(p, ["60", "230", "24", "5"]);
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Detalle"]').click());
    await comprobar(["60", "230", "24", "5"], "tras otro cálculo, con la ventana oculta");

    // Un dato cambiado y sin calcular deja resultados de otros datos: no se comprueban.
    await p.evaluar(() => {
        const f = document.getElementById("Frecuencia");
        f.value = "61";
        f.dispatchEvent(new Event("input", { bubbles: true }));
    });
    assert.deepEqual(sinPartes(await p.evaluar(VistaDelDetalle)), sinDetalle, "con un dato cambiado");

    // Un cálculo rechazado, tras uno completo, tampoco: su mensaje se responde y la ventana
    // pide un diseño completo.
    await CalcularConDetalle(p, ["50", "220", "12", "2"]);
    assert.deepEqual(Object.keys((await p.evaluar(VistaDelDetalle)).cifras), DATOS.cifrasDelDetalle);
    await p.evaluar(() => {
        document.getElementById("Frecuencia").value = "";
        document.querySelector('button[data-accion="Calcular"]').click();
    });
    await p.esperar(() => document.getElementById("Mensaje").open);
    await p.evaluar(() => document.getElementById("Aceptar").click());
    // El cálculo termina con el evento "close" del diálogo, que llega una tarea después de
    // cerrarse: hasta entonces la ventana puede mostrar todavía el diseño anterior.
    await p.esperar((sin) => document.querySelector('.ventana[data-nombre="DetalleDelDiseno"] textarea').value === sin, SIN);
    assert.deepEqual(sinPartes(await p.evaluar(VistaDelDetalle)), sinDetalle, "tras un cálculo rechazado");

    await CalcularConDetalle(p, ["50", "220", "12", "2"]);
    assert.deepEqual(Object.keys((await p.evaluar(VistaDelDetalle)).cifras), DATOS.cifrasDelDetalle);
    await p.evaluar(() => document.querySelector('#Form1 button[data-nombre="Borrar"]').click());
    assert.deepEqual(sinPartes(await p.evaluar(VistaDelDetalle)), sinDetalle, "tras Borrar");
    assert.deepEqual(p.consola, []);
    await p.cerrar();
});
