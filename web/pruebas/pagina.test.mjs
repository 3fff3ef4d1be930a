// La página en un Chromium de verdad: se teclea y se hace clic como lo haría el usuario, y
// se mira lo que el usuario ve. Lo que también se prueba en Firefox está en motores.test.mjs.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { AbrirNavegador, AbrirPagina, PAGINA, RAIZ, ServirSitio, URL_PAGINA } from "./navegador.mjs";
import { Calc, CalcDetalle, CalcDiseno, DATOS, EJEMPLO_DE_BOBINADOS, MensajeDeDalverinCalc, OCHO_SECUNDARIOS, RenglonesDeLaHoja } from "./calc.mjs";

const MENSAJES = { ...DATOS.mensajes, noNumerico: (sep) => DATOS.mensajes[sep === "," ? "noNumericoComa" : "noNumericoPunto"] };
const CAMPOS = DATOS.campos;
const ENTRADAS = DATOS.entradas;

let navegador;
const abiertas = [];
before(async () => {
    navegador = await AbrirNavegador();
});
after(async () => {
    await navegador.close();
});
// Ninguna prueba deja nada en la consola del navegador: ni avisos, ni errores.
afterEach(async () => {
    for (const p of abiertas.splice(0)) {
        assert.deepEqual(p.consola, [], "la consola del navegador no está vacía");
        await p.context().close();
    }
});

async function Abrir(opciones) {
    const p = await AbrirPagina(navegador, opciones);
    abiertas.push(p);
    return p;
}

// La misma pestaña, abierta de cero con ese fragmento en la dirección. Un goto que solo cambia
// el fragmento no vuelve a cargar la página: la dirección se lee en hashchange, que puede
// llegar después de Dalverin.listo.
async function Reabrir(p, fragmento) {
    await p.goto("about:blank");
    await p.goto(URL_PAGINA + fragmento);
    await p.evaluate(() => Dalverin.listo);
}

const caja = (p, nombre) => p.locator(`[id="${nombre}"]`);
const boton = (p, nombre, dentro = "#Form1") => p.locator(`${dentro} button[data-nombre="${nombre}"]`);

// Como el usuario: un clic en la caja, borrar lo que hubiera y teclear.
async function Teclear(p, nombre, texto) {
    await caja(p, nombre).click();
    await p.keyboard.press("Control+A");
    await p.keyboard.press("Delete");
    await p.keyboard.type(texto);
}

async function Entradas(p, textos) {
    for (let k = 0; k < 4; k++) await Teclear(p, ENTRADAS[k], textos[k]);
}

async function Cajas(p) {
    return p.evaluate((campos) => Object.fromEntries(campos.map((c) => [c, document.getElementById(c).value])), CAMPOS);
}

const borrarVisible = (p) => boton(p, "Borrar").isVisible();

// La marca de fin de la página: data-terminadas, en la raíz, sube cada vez que a la página no
// le queda nada empezado. Lo último de una acción (la última caja, Borrar, el foco, el anuncio)
// puede llegar después de lo que se ve: tras un mensaje, en Chromium, hasta 15 ms después de
// ocultarse el diálogo. Antes de una acción se toma la marca con la página quieta, junto con
// cuántos mensajes van (dos seguidos se distinguen), y después se espera a que suba.
const Antes = (p) =>
    p.evaluate(async () => ({ terminadas: await Dalverin.terminada, mensajes: Number(document.getElementById("Mensaje").dataset.numero ?? 0) }));
const Terminada = (p, antes) =>
    p.waitForFunction((n) => Number(document.documentElement.dataset.terminadas) > n, antes.terminadas, { timeout: 20000 });
// Hace la acción y espera a que la página la termine.
async function Hecho(p, accion) {
    const antes = await Antes(p);
    await accion();
    await Terminada(p, antes);
}

// Pulsa Calcular, responde los mensajes que salgan y espera a que el cálculo termine.
async function Calcular(p, cuantos) {
    const antes = await Antes(p);
    await boton(p, "Calcular").click();
    return Responder(p, cuantos, antes);
}

// Responde los mensajes que vayan saliendo y anota, por cada uno, su texto, lo que se veía
// detrás y cómo era la caja; después espera a que termine la acción que los dio.
async function Responder(p, cuantos, antes) {
    const vistos = [];
    for (let k = 0; k < cuantos; k++) {
        const dialogo = p.locator(`#Mensaje[open][data-numero="${antes.mensajes + k + 1}"]`);
        await dialogo.waitFor();
        assert.equal(await p.getByRole("dialog", { name: "Dalverin" }).count(), 1);
        vistos.push({
            texto: await p.locator("#MensajeTexto").textContent(),
            detras: await Cajas(p),
            borrar: await borrarVisible(p),
            botones: await dialogo.getByRole("button").allTextContents(),
            modal: await p.evaluate(() => document.getElementById("Mensaje").matches(":modal")),
        });
        await dialogo.getByRole("button", { name: "Aceptar" }).click();
    }
    await Terminada(p, antes);
    assert.equal(await p.locator("#Mensaje").isVisible(), false);
    return vistos;
}

test("el ejemplo típico, tecleado y con un clic, da los diecinueve textos del núcleo", async () => {
    const p = await Abrir();
    assert.equal(await p.title(), `Dalverin-Versión ${process.env.DALVERIN_VERSION}`);
    assert.equal(await borrarVisible(p), false);
    await Entradas(p, ["50", "220", "12", "2"]);
    await Calcular(p, 0);
    const cajas = await Cajas(p);
    assert.deepEqual(cajas, Calc(["50", "220", "12", "2"], ".").hoja.campos);
    // Los valores publicados del ejemplo.
    assert.equal(cajas.Potencia, "24");
    assert.equal(cajas.Seccion, "6.197209");
    assert.deepEqual([cajas.SeccionNormalizada1, cajas.DText1, cajas.AWG1Text], ["0.04", "0.2268", "31"]);
    assert.deepEqual([cajas.SeccionNormalizada2, cajas.DText2, cajas.AWG2Text], ["0.82", "1.024", "18"]);
    assert.equal(await borrarVisible(p), true);
    assert.equal(await p.getByRole("dialog").count(), 0);
});

test("el separador decimal sale del idioma del navegador", async () => {
    for (const [idioma, separador] of [["es-ES", ","], ["es-MX", "."], ["en", "."], ["en-US", "."], ["de-DE", ","]]) {
        const p = await Abrir({ idioma });
        assert.equal(await p.evaluate(() => Dalverin.separador), separador, idioma);
    }
    const p = await Abrir({ idioma: "es-ES" });
    await Entradas(p, ["50", "220", "12", "2,5"]);
    await Calcular(p, 0);
    const cajas = await Cajas(p);
    assert.deepEqual(cajas, Calc(["50", "220", "12", "2,5"], ",").hoja.campos);
    assert.equal(cajas.Potencia, "30");
    assert.match(cajas.Seccion, /^\d+,\d+$/);
    // Con coma, el punto no es separador.
    await Teclear(p, "Corriente2", "2.5");
    const vistos = await Calcular(p, 1);
    assert.equal(vistos[0].texto, MENSAJES.noNumerico(","));
});

// Cada camino de mensajes: sus textos en orden, lo que se ve detrás de cada uno y cómo queda
// Borrar. La hoja de detrás y la final se comparan con dalverin-calc.
const CASOS_DE_MENSAJES = [
    { caso: "cajas vacías", entradas: ["", "220", "12", "2"], mensajes: [MENSAJES.vacias] },
    { caso: "texto que no es número", entradas: ["50", "22O", "12", "2"], mensajes: [MENSAJES.noNumerico(".")] },
    { caso: "coma con punto decimal", entradas: ["50", "220", "12", "2,5"], mensajes: [MENSAJES.noNumerico(".")] },
    { caso: "una entrada nula", entradas: ["50", "220", "0", "2"], mensajes: [MENSAJES.nulas] },
    { caso: "potencia de más de 400", entradas: ["50", "220", "21", "20"], mensajes: [MENSAJES.potencia] },
    { caso: "fuera del rango del cálculo", entradas: ["1e-45", "220", "12", "2"], mensajes: [MENSAJES.fueraDeRango] },
    { caso: "una entrada negativa", entradas: ["50", "-220", "12", "2"], mensajes: [MENSAJES.fueraDeRango] },
    { caso: "menos cero es nulo", entradas: ["50", "220", "-0", "2"], mensajes: [MENSAJES.nulas] },
    {
        caso: "corriente de más de 319: tres mensajes",
        entradas: ["50", "220", "1", "350"],
        mensajes: [MENSAJES.potencia, MENSAJES.fueraDeTabla, MENSAJES.fueraDeTabla],
    },
    { caso: "primario fuera de la tabla", entradas: ["50", "1", "400", "1"], mensajes: [MENSAJES.fueraDeTabla] },
];

for (const c of CASOS_DE_MENSAJES) {
    test(`mensajes: ${c.caso}`, async () => {
        const p = await Abrir();
        await Entradas(p, c.entradas);
        const vistos = await Calcular(p, c.mensajes.length);
        const calc = Calc(c.entradas, ".");
        assert.deepEqual(vistos.map((v) => v.texto), c.mensajes);
        assert.deepEqual(calc.avisos, c.mensajes);
        for (const v of vistos) {
            assert.deepEqual(v.botones, ["Aceptar"]);
            assert.equal(v.modal, true);
        }
        assert.equal(await p.getByRole("dialog").count(), 0);
        assert.deepEqual(await Cajas(p), calc.hoja.campos);
        assert.equal(await borrarVisible(p), calc.hoja.BorrarVisible);
        if (c.mensajes.length === 3) {
            // Lo escrito antes del primer mensaje ya se ve detrás de él; los calibres, todavía no.
            assert.equal(vistos[0].detras.Potencia, "350");
            assert.equal(vistos[0].detras.Seccion1, "");
            assert.equal(vistos[0].borrar, true);
        }
        if (c.caso === "primario fuera de la tabla") {
            assert.notEqual(vistos[0].detras.Seccion1, "");
            assert.equal(vistos[0].detras.SeccionNormalizada2, "");
            assert.notEqual(calc.hoja.campos.SeccionNormalizada2, "");
        }
        if (c.caso === "una entrada negativa") {
            // Como tras la potencia excedida: nada escrito y Borrar sigue oculto.
            assert.equal(vistos[0].borrar, false);
            assert.equal(await borrarVisible(p), false);
            assert.deepEqual(Object.values(await Cajas(p)).slice(4), Array(15).fill(""));
        }
        if (c.caso === "una entrada nula" || c.caso === "menos cero es nulo") {
            // Borrar aparece cuando el usuario descarta el mensaje, no antes.
            assert.equal(vistos[0].borrar, false);
            assert.equal(await borrarVisible(p), true);
        }
    });
}

test("el mensaje es modal: nada de detrás responde hasta descartarlo", async () => {
    const p = await Abrir();
    const antes = await Antes(p);
    await boton(p, "Calcular").click();
    await p.getByRole("dialog", { name: "Dalverin" }).waitFor();
    await p.keyboard.press("Tab");
    await p.keyboard.press("Tab");
    assert.equal(await p.evaluate(() => document.activeElement.closest("#Mensaje") !== null), true);
    await assert.rejects(boton(p, "Ayuda").click({ timeout: 1000 }));
    assert.equal(await p.locator(".ventana").count(), 0);
    await p.keyboard.press("Enter");
    await Terminada(p, antes);
    assert.equal(await p.getByRole("dialog").count(), 0);
    await Hecho(p, () => boton(p, "Ayuda").click());
    assert.equal(await p.locator(".ventana").count(), 1);
});

test("Borrar vacía las diecinueve cajas y se oculta", async () => {
    const p = await Abrir();
    await Entradas(p, ["50", "220", "12", "2"]);
    await Calcular(p, 0);
    assert.equal(await borrarVisible(p), true);
    await Hecho(p, () => boton(p, "Borrar").click());
    assert.deepEqual(Object.values(await Cajas(p)), Array(19).fill(""));
    assert.equal(await borrarVisible(p), false);
    assert.deepEqual((await Calcular(p, 1)).map((v) => v.texto), [MENSAJES.vacias]);
    assert.equal(await borrarVisible(p), false);
});

test("un cálculo que se detiene deja lo tecleado en un resultado y el botón Borrar", async () => {
    const p = await Abrir();
    await Entradas(p, ["50", "220", "12", "2"]);
    await Calcular(p, 0);
    await Teclear(p, "Lado", "a mano");
    await Teclear(p, "Tension2", "0");
    await Calcular(p, 1);
    const cajas = await Cajas(p);
    assert.equal(cajas.Lado, "a mano");
    assert.equal(cajas.AWG1Text, "31");
    assert.equal(await borrarVisible(p), true);
});

// Los resultados que se ven y los datos de las cajas: cuáles quedaron de otro cálculo.
async function Anteriores(p) {
    return p.evaluate(() => ({
        marcados: [...document.querySelectorAll("#Form1 .anterior input")].map((c) => c.id),
        nombres: [...document.querySelectorAll("#Form1 .anterior input")].map((c) => c.getAttribute("aria-label")),
        nota: !document.getElementById("Anteriores").hidden,
        atenuado: (() => {
            const c = document.querySelector("#Form1 .anterior input");
            return c ? getComputedStyle(c).color !== getComputedStyle(document.getElementById("Frecuencia")).color : null;
        })(),
    }));
}
const RESULTADOS = CAMPOS.filter((c) => !ENTRADAS.includes(c));
const DE_TABLA = ["SeccionNormalizada1", "DText1", "AWG1Text", "SeccionNormalizada2", "DText2", "AWG2Text"];
// Tras los datos, la dirección lleva las cinco elecciones del detalle; sin elegir, las de
// omisión.
const POR_OMISION = "&chapa=auto&acero=desconocido&clase=A&amb=40&alambre=awg&esmalte=1&aisl=reforzado";

test("tras un cálculo rechazado: solo el mensaje se anuncia, la dirección no cambia y lo de antes se ve como anterior", async () => {
    const p = await Abrir();
    await Entradas(p, ["50", "220", "12", "2"]);
    await Hecho(p, () => p.keyboard.press("Enter"));
    assert.notEqual(await p.evaluate(() => document.getElementById("Anuncio").textContent), "");
    const direccion = await p.evaluate(() => location.hash);
    assert.equal(direccion, "#f=50&v1=220&v2=12&i2=2" + POR_OMISION);
    assert.deepEqual(await Anteriores(p), { marcados: [], nombres: [], nota: false, atenuado: null });
    const antes = await Cajas(p);

    // 12 V × 300 A: más de 400 VA.
    await Teclear(p, "Corriente2", "300");
    assert.equal((await Anteriores(p)).marcados.length, 15, "al cambiar un dato, los resultados ya no le corresponden");
    const vistos = await Calcular(p, 1);
    assert.deepEqual(vistos.map((v) => v.texto), [MENSAJES.potencia]);
    // La marca espera también al anuncio: si este cálculo anunciara algo, ya estaría.
    assert.equal(await p.evaluate(() => document.getElementById("Anuncio").textContent), "");
    assert.equal(await p.evaluate(() => location.hash), direccion);
    // Los resultados de antes siguen ahí, marcados, y el lector de pantalla lo oye en su nombre.
    const despues = await Cajas(p);
    for (const c of RESULTADOS) assert.equal(despues[c], antes[c], c);
    const anteriores = await Anteriores(p);
    assert.deepEqual(anteriores.marcados.sort(), [...RESULTADOS].sort());
    assert.equal(anteriores.nota, true);
    assert.equal(anteriores.atenuado, true);
    assert.equal(anteriores.nombres[0], "P, resultado (VA), del cálculo anterior");
    assert.equal(await p.getByRole("textbox", { name: "P, resultado (VA), del cálculo anterior" }).count(), 1);

    // De vuelta a los datos de antes, los resultados vuelven a corresponderles.
    await Teclear(p, "Corriente2", "2");
    assert.deepEqual(await Anteriores(p), { marcados: [], nombres: [], nota: false, atenuado: null });
    assert.equal(await caja(p, "Potencia").getAttribute("aria-label"), "P, resultado (VA)");
});

test("resultados anteriores: lo que un cálculo escribió es de sus datos, aunque salga igual", async () => {
    const p = await Abrir();
    await Entradas(p, ["50", "220", "12", "2"]);
    await Hecho(p, () => p.keyboard.press("Enter"));
    // Con otra frecuencia, la potencia y los calibres salen iguales: también son de este cálculo.
    await Teclear(p, "Frecuencia", "60");
    await Hecho(p, () => p.keyboard.press("Enter"));
    assert.ok((await p.evaluate(() => location.hash)).startsWith("#f=60"));
    assert.equal((await Cajas(p)).Potencia, "24");
    assert.deepEqual((await Anteriores(p)).marcados, []);
    // Un cálculo que se detiene a medias: las fórmulas son de los datos nuevos, los calibres
    // siguen siendo los del cálculo anterior.
    await Entradas(p, ["50", "220", "1", "350"]);
    await Calcular(p, 3);
    assert.deepEqual((await Anteriores(p)).marcados.sort(), [...DE_TABLA].sort());
    assert.equal(await p.evaluate(() => location.hash), "#f=60&v1=220&v2=12&i2=2" + POR_OMISION);
    // Lo que el usuario escribe en un resultado es suyo, no de un cálculo.
    await p.setViewportSize({ width: 800, height: 600 });
    await Teclear(p, "AWG1Text", "20");
    assert.deepEqual((await Anteriores(p)).marcados.sort(), DE_TABLA.filter((c) => c !== "AWG1Text").sort());
    // Borrar no deja nada marcado.
    await Hecho(p, () => boton(p, "Borrar").click());
    assert.deepEqual(await Anteriores(p), { marcados: [], nombres: [], nota: false, atenuado: null });
});

test("un resultado largo se ve desde sus primeras cifras", async () => {
    const p = await Abrir();
    // Con I2 de hasta 0.005 las secciones de alambre se escriben con 15 cifras.
    await Entradas(p, ["50", "220", "12", "0.004"]);
    await Calcular(p, 0);
    const cajas = await p.evaluate(() =>
        [...document.querySelectorAll("#Form1 input")].map((c) => ({
            id: c.id,
            largo: c.scrollWidth > c.clientWidth,
            izquierda: c.scrollLeft,
            cursor: c.selectionStart,
        }))
    );
    assert.ok(cajas.some((c) => c.largo), "ningún resultado es más largo que su caja");
    for (const c of cajas.filter((c) => !ENTRADAS.includes(c.id))) {
        assert.equal(c.izquierda, 0, c.id);
        assert.equal(c.cursor, 0, c.id);
    }
});

// Un número con exponente más ancho que su caja se ve con el exponente: la mantisa se corta.
// La caja conserva el texto entero, que se ve con el foco y es lo que lee un lector de pantalla.
test("un número con exponente que no cabe se ve cortado en la mantisa, no en el exponente", async () => {
    const p = await Abrir({ ancho: 1024, alto: 768 });
    await Entradas(p, ["50", "220", "12", "0.003"]);
    await Hecho(p, () => p.keyboard.press("Enter"));
    const entero = Calc(["50", "220", "12", "0.003"], ".").hoja.campos.Seccion1;
    assert.equal(entero, "6.54545612633228E-05");
    const vista = () =>
        p.evaluate(() =>
            [...document.querySelectorAll("#Form1 input")].flatMap((c) => {
                const d = c.nextElementSibling?.classList.contains("recorte") && !c.nextElementSibling.hidden ? c.nextElementSibling : null;
                if (!d) return [];
                const rc = c.getBoundingClientRect();
                const rd = d.getBoundingClientRect();
                return [{ id: c.id, valor: c.value, texto: d.textContent, cabe: d.scrollWidth <= d.clientWidth, oculto: d.getAttribute("aria-hidden"), encima: Math.abs(rc.left - rd.left) < 1 && Math.abs(rc.top - rd.top) < 1 && Math.abs(rc.width - rd.width) < 1, transparente: getComputedStyle(c).color === "rgba(0, 0, 0, 0)" }];
            })
        );
    const cortadas = await vista();
    assert.equal(cortadas.length, 1, JSON.stringify(cortadas));
    const [s1] = cortadas;
    assert.equal(s1.id, "Seccion1");
    assert.equal(s1.valor, entero);
    assert.match(s1.texto, /^6\.5\d*…E-05$/);
    assert.ok(s1.cabe && s1.encima && s1.transparente && s1.oculto === "true", JSON.stringify(s1));
    assert.equal(await p.getByRole("textbox", { name: "S1, resultado (mm²)" }).inputValue(), entero);
    // Con el foco, el texto entero, que se selecciona y se copia entero.
    await caja(p, "Seccion1").click();
    assert.deepEqual(await vista(), []);
    assert.equal(await caja(p, "Seccion1").evaluate((c) => (c.select(), c.value.slice(c.selectionStart, c.selectionEnd))), entero);
    await caja(p, "Frecuencia").click();
    // Al perder el foco, la marca vuelve una tarea después, cuando el foco ya se asentó.
    await p.waitForFunction(() => document.querySelector("#Seccion1 + .recorte")?.hidden === false);
    assert.equal((await vista()).length, 1);
});

// El orden de la página es el de la vista: los datos, Calcular y Borrar, los resultados
// renglón por renglón y la columna de botones de la derecha; de ahí, fuera de la página.
const ORDEN_DE_TABULACION = [
    "Frecuencia", "Tension1", "Tension2", "Corriente2", "Calcular", "Borrar", "Potencia", "Seccion",
    "Lado", "Nºesp1", "Corriente1", "Seccion1", "SeccionNormalizada1", "Nºesp2", "Corrientedato",
    "Seccion2", "SeccionNormalizada2", "DText1", "AWG1Text", "DText2", "AWG2Text", "Bobinados", "Detalle", "Ayuda",
    "Autor", "Problemasregistrados", "Salir",
];

test("solo con el teclado, en el orden de la vista", async () => {
    const p = await Abrir();
    const enfocado = () => p.evaluate(() => document.activeElement.id || document.activeElement.dataset.nombre);
    assert.equal(await enfocado(), "Frecuencia");
    for (const texto of ["50", "220", "12", "2"]) {
        await p.keyboard.type(texto);
        await p.keyboard.press("Tab");
    }
    assert.equal(await enfocado(), "Calcular");
    await Hecho(p, () => p.keyboard.press("Enter"));
    assert.equal((await Cajas(p)).AWG2Text, "18");
    const vistos = [await enfocado()];
    for (let k = 0; k < ORDEN_DE_TABULACION.length - 5; k++) {
        await p.keyboard.press("Tab");
        vistos.push(await enfocado());
    }
    assert.deepEqual(vistos, ORDEN_DE_TABULACION.slice(4));
    // La ventana principal no retiene el foco: desde Salir, y hacia atrás desde la frecuencia,
    // Tab sale de la página hacia los controles del navegador.
    const fueraDeLaPagina = () => p.evaluate(() => document.activeElement === document.body || !document.hasFocus());
    await p.keyboard.press("Tab");
    assert.equal(await fueraDeLaPagina(), true, "Tab desde Salir se queda en la página");
    await caja(p, "Frecuencia").click();
    await p.keyboard.press("Shift+Tab");
    assert.equal(await fueraDeLaPagina(), true, "Mayús+Tab desde la frecuencia se queda en la página");
    // Borrar deja el foco en la frecuencia; sin Borrar a la vista, el tabulador lo salta.
    await boton(p, "Borrar").focus();
    await Hecho(p, () => p.keyboard.press("Space"));
    assert.equal(await borrarVisible(p), false);
    assert.equal(await enfocado(), "Frecuencia");
    await boton(p, "Calcular").focus();
    await p.keyboard.press("Tab");
    assert.equal(await enfocado(), "Potencia");
    // Un mensaje se descarta con Enter y el foco vuelve a Calcular.
    await boton(p, "Calcular").focus();
    const antes = await Antes(p);
    await p.keyboard.press("Enter");
    await p.getByRole("dialog", { name: "Dalverin" }).waitFor();
    await p.keyboard.press("Enter");
    await Terminada(p, antes);
    assert.equal(await p.getByRole("dialog").count(), 0);
    assert.equal(await enfocado(), "Calcular");
    // Las ventanas también: Ayuda, Fórmulas y su Salir, sin ratón.
    await boton(p, "Ayuda").focus();
    await Hecho(p, () => p.keyboard.press("Enter"));
    assert.equal(await enfocado(), "Formulas");
    await Hecho(p, () => p.keyboard.press("Enter"));
    assert.equal(await enfocado(), "Salir");
    await p.keyboard.press("Tab");
    assert.equal(await p.evaluate(() => document.activeElement.tagName), "TEXTAREA");
    await p.keyboard.press("Tab");
    assert.equal(await enfocado(), "Salir");
    await Hecho(p, () => p.keyboard.press("Enter"));
    assert.equal(await p.locator('.ventana[data-nombre="AyudaFormulas"]').isVisible(), false);
});

test("accesibilidad: cada caja con su nombre y la ayuda de su etiqueta", async () => {
    const p = await Abrir();
    const casos = [
        ["Frecuencia", "f, dato (Hz)", "f: es la frecuencia dada en Hertz (Hz).-"],
        ["Corriente2", "I2, dato (A)", "I2: es la corriente que circula en el bobinado  secundario en Amper (A).-"],
        ["Corrientedato", "I2, resultado (A)", "I2: copia del dato I2, la corriente que circula en el bobinado secundario en Amper (A).-"],
        ["Seccion1", "S1, resultado (mm²)", "S1: es la sección transversal  del bobinado primario  en mm² (mm²).-"],
        ["AWG2Text", "AWG 2, resultado", "AWG 2 : es el número en A.W.G. del bobinado secundario.-"],
    ];
    for (const [id, nombre, descripcion] of casos) {
        const c = p.getByRole("textbox", { name: nombre, exact: true });
        assert.equal(await c.getAttribute("id"), id);
        assert.equal(await c.getAttribute("aria-description"), descripcion);
    }
    assert.equal(await p.locator("#Form1 input:not([aria-description])").count(), 0);
    assert.equal(await p.locator("#Form1 input").count(), 19);
    // Los seis del escritorio y los del detalle y de varios bobinados, que allí no tienen botón.
    assert.equal(await p.locator("#Form1 button").count(), 8);
    // Cada etiqueta nombra su caja; las unidades van aparte.
    assert.equal(await p.locator("#Form1 label").count(), 19);
    assert.equal(await p.locator("#Form1 span").count(), 17);
    for (const l of await p.locator("#Form1 label").all())
        assert.equal(await l.evaluate((e) => e.control !== null && e.compareDocumentPosition(e.control) === Node.DOCUMENT_POSITION_FOLLOWING), true);
    assert.equal(await boton(p, "Calcular").getAttribute("title"), "Calcula los parámetros del transformador.-");
    assert.equal(await boton(p, "Problemasregistrados").getAttribute("aria-description"),
        "Muestra los problemas que suelen encontrarse al ingresar los datos.-");
});

test("la ventana mide 600 × 260 con su propia letra de 8 puntos", async () => {
    const p = await Abrir({ ancho: 1024, alto: 700 });
    const medidas = await p.evaluate(() => {
        const r = (s) => document.querySelector(s).getBoundingClientRect();
        const estilo = getComputedStyle(document.getElementById("Frecuencia"));
        return {
            form: [r("#Form1").width, r("#Form1").height],
            frecuencia: [r("#Frecuencia").left - r("#Form1").left, r("#Frecuencia").top - r("#Form1").top, r("#Frecuencia").width, r("#Frecuencia").height],
            problemas: [r('[data-nombre="Problemasregistrados"]').width, r('[data-nombre="Problemasregistrados"]').height],
            letra: estilo.fontFamily,
            tamano: estilo.fontSize,
        };
    });
    assert.deepEqual(medidas.form, [600, 260]);
    assert.deepEqual(medidas.frecuencia, [32, 16, 57, 21]);
    assert.deepEqual(medidas.problemas, [89, 33]);
    assert.match(medidas.letra, /^"Dalverin Sans", "Liberation Sans", Arial, Helvetica, sans-serif$/);
    assert.equal(parseFloat(medidas.tamano).toFixed(2), "10.67");
    // La letra es la que va dentro de la página, no una de la máquina.
    assert.equal(await p.evaluate(() => document.fonts.ready.then(() => [...document.fonts].some((f) => f.family.replaceAll('"', "") === "Dalverin Sans" && f.status === "loaded"))), true);
});

test("en un teléfono de 360 px: una columna con los resultados de solo lectura, y se usa", async () => {
    const p = await Abrir({ ancho: 360, alto: 640 });
    const vista = await p.evaluate(() => ({
        columna: getComputedStyle(document.getElementById("Form1")).display,
        desborde: document.documentElement.scrollWidth,
        letra: parseFloat(getComputedStyle(document.getElementById("Frecuencia")).fontSize),
    }));
    assert.deepEqual(vista, { columna: "flex", desborde: 360, letra: 16 });
    await Entradas(p, ["50", "220", "12", "2"]);
    await Hecho(p, () => p.keyboard.press("Enter"));
    assert.equal((await Cajas(p)).AWG1Text, "31");
    // Un resultado no se cambia en la columna; en la ventana sí, como en el escritorio.
    await caja(p, "Lado").click();
    await p.keyboard.type("9");
    assert.equal((await Cajas(p)).Lado, "2.489419");
    await p.setViewportSize({ width: 800, height: 600 });
    await p.waitForFunction(() => !document.getElementById("Lado").readOnly);
    // Las ventanas llenan la pantalla del teléfono.
    await p.setViewportSize({ width: 360, height: 640 });
    await boton(p, "Autor").click();
    const autor = await p.locator('.ventana[data-nombre="AutordelTrafo"]').boundingBox();
    assert.deepEqual(autor, { x: 0, y: 0, width: 360, height: 640 });
});

// Las ventanas de texto: título, tamaño del área cliente y el texto exacto de su archivo. El
// navegador, como toda caja de texto, da los renglones con LF.
const listado = (() => {
    const salida = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "dalverin-")), "Form2.txt");
    execFileSync("cmake", [`-DRAIZ=${RAIZ}`, `-DSALIDA=${salida}`, "-P", path.join(RAIZ, "cmake/Listado.cmake")]);
    return salida;
})();
const VENTANAS_DE_TEXTO = [
    { nombre: "AyudaSignificado", abre: ["Ayuda", "Significado"], titulo: " ".repeat(43) + "Significado", cliente: [461, 415], archivo: path.join(RAIZ, "resources/ayuda/AyudaSignificado.txt"), foco: "Salir" },
    { nombre: "AyudaFormulas", abre: ["Ayuda", "Formulas"], titulo: " ".repeat(50) + "Fórmulas", cliente: [499, 330], archivo: path.join(RAIZ, "resources/ayuda/AyudaFormulas.txt"), foco: "Salir" },
    { nombre: "Form2", abre: ["Ayuda", "Código"], titulo: " ".repeat(49) + "Código de Programación", cliente: [600, 266], archivo: listado, foco: "Salir" },
    { nombre: "Form3", abre: ["Problemasregistrados"], titulo: " ".repeat(14) + "Problemas Encontrados", cliente: [312, 250], archivo: path.join(RAIZ, "resources/ayuda/Form3.txt"), foco: "Text1" },
];

async function AbrirVentana(p, pasos) {
    await boton(p, pasos[0]).click();
    if (pasos.length > 1) await boton(p, pasos[1], '.ventana[data-nombre="Ayuda123"]').click();
}

for (const v of VENTANAS_DE_TEXTO) {
    test(`ventana ${v.nombre}: título, tamaño y texto exactos`, async () => {
        const p = await Abrir({ ancho: 1024, alto: 768 });
        await AbrirVentana(p, v.abre);
        const ventana = p.locator(`.ventana[data-nombre="${v.nombre}"]`);
        await ventana.waitFor();
        const vista = await ventana.evaluate((w) => ({
            titulo: w.querySelector(".titulo").textContent,
            cliente: [w.querySelector(".cliente").clientWidth, w.querySelector(".cliente").clientHeight],
            texto: w.querySelector("textarea").value,
            soloLectura: w.querySelector("textarea").readOnly,
            foco: document.activeElement.dataset.nombre,
        }));
        assert.equal(vista.titulo, v.titulo);
        assert.deepEqual(vista.cliente, v.cliente);
        assert.equal(vista.texto, fs.readFileSync(v.archivo, "utf8").replaceAll("\r\n", "\n"));
        assert.equal(vista.soloLectura, true);
        assert.equal(vista.foco, v.foco);
        // Teclear no cambia el texto.
        await ventana.locator("textarea").click();
        await p.keyboard.type("xyz");
        await p.keyboard.press("Backspace");
        assert.equal(await ventana.locator("textarea").inputValue(), vista.texto);
    });
}

test("una ventana oculta con Salir vuelve como quedó; cerrada, vuelve nueva y única", async () => {
    const p = await Abrir({ ancho: 1024, alto: 768 });
    await AbrirVentana(p, ["Ayuda", "Formulas"]);
    const formulas = p.locator('.ventana[data-nombre="AyudaFormulas"]');
    const texto = formulas.locator("textarea");
    await texto.evaluate((t) => (t.scrollTop = 200));
    await boton(p, "Salir", '.ventana[data-nombre="AyudaFormulas"]').click();
    assert.equal(await formulas.isVisible(), false);
    await boton(p, "Formulas", '.ventana[data-nombre="Ayuda123"]').click();
    // Corrida de su lugar por la barra del título, deja ver el menú que tapaba.
    const barra = await formulas.locator(".barra").boundingBox();
    await p.mouse.move(barra.x + 100, barra.y + 5);
    await p.mouse.down();
    await p.mouse.move(barra.x + 100, barra.y + 5 + 300, { steps: 5 });
    await p.mouse.up();
    assert.ok(Math.abs((await formulas.boundingBox()).y - barra.y - 300) <= 2);
    await boton(p, "Formulas", '.ventana[data-nombre="Ayuda123"]').click();
    assert.equal(await formulas.count(), 1);
    assert.equal(await formulas.isVisible(), true);
    assert.equal(await texto.evaluate((t) => t.scrollTop), 200);
    await formulas.locator(".cerrar").click();
    assert.equal(await formulas.count(), 0);
    await boton(p, "Formulas", '.ventana[data-nombre="Ayuda123"]').click();
    assert.equal(await texto.evaluate((t) => t.scrollTop), 0);
    assert.ok(Math.abs((await formulas.boundingBox()).y - barra.y) <= 2);
    await formulas.locator(".cerrar").click();
    // El menú: cuatro botones en su orden de tabulación, con el foco en Fórmulas.
    const menu = p.locator('.ventana[data-nombre="Ayuda123"]');
    assert.equal(await menu.locator(".titulo").textContent(), " ".repeat(17) + "Ayuda");
    assert.deepEqual(await menu.locator(".cliente button").allTextContents(), ["Fórmulas", "Significado", "Salir", "Código de Programaión"]);
    await boton(p, "Ayuda").click();
    assert.equal(await p.evaluate(() => document.activeElement.dataset.nombre), "Formulas");
});

test("versión y autor: textos, enlaces mailto: y colores bajo el puntero", async () => {
    const p = await Abrir({ ancho: 1024, alto: 768 });
    await boton(p, "Autor").click();
    const autor = p.locator('.ventana[data-nombre="AutordelTrafo"]');
    assert.equal(await autor.locator(".titulo").textContent(), " ".repeat(14) + "Versión y Autor de la aplicación");
    assert.deepEqual(await autor.evaluate((w) => [w.querySelector(".cliente").clientWidth, w.querySelector(".cliente").clientHeight]), [378, 280]);
    const enlaces = autor.locator("a");
    assert.equal(await enlaces.count(), 2);
    for (const a of await enlaces.all())
        assert.equal(await a.getAttribute("href"), "mailto:" + (await a.textContent()));
    const color = (n) => autor.locator(`[data-nombre="${n}"]`).evaluate((e) => getComputedStyle(e).color);
    assert.equal(await color("Correo1"), "rgb(0, 0, 255)");
    // El rojo de "e-mail:" es más oscuro que el del escritorio, para leerse sobre el gris.
    assert.equal(await color("Label6"), "rgb(192, 0, 0)");
    await autor.locator('[data-nombre="Correo1"]').hover();
    assert.equal(await color("Correo1"), "rgb(255, 0, 255)");
    await autor.locator('[data-nombre="Correo2"]').hover();
    assert.equal(await color("Correo1"), "rgb(255, 0, 255)");
    assert.equal(await color("Correo2"), "rgb(255, 0, 255)");
    const cliente = await autor.locator(".cliente").boundingBox();
    await p.mouse.move(cliente.x + 5, cliente.y + cliente.height - 5);
    assert.equal(await color("Correo1"), "rgb(0, 0, 255)");
    assert.equal(await color("Correo2"), "rgb(0, 0, 255)");
    assert.equal(await autor.locator('[data-nombre="Label4"]').textContent(), "Comentarios,críticas y demás yerbas a .....:");
    // Escape oculta la ventana, esté donde esté el foco.
    await p.keyboard.press("Escape");
    assert.equal(await autor.isVisible(), false);
});

test("con el tema oscuro la página se oscurece, salvo la ventana del autor", async () => {
    const contexto = await navegador.newContext({ locale: "es-MX", colorScheme: "dark" });
    const p = await contexto.newPage();
    await p.goto(URL_PAGINA);
    await p.evaluate(() => Dalverin.listo);
    await boton(p, "Autor").click();
    const colores = await p.evaluate(() => {
        const de = (s) => [getComputedStyle(document.querySelector(s)).backgroundColor, getComputedStyle(document.querySelector(s)).color];
        return { pagina: de("body"), caja: de("#Frecuencia"), autor: de('.ventana[data-nombre="AutordelTrafo"]'), titulo: de('[data-nombre="Title"]')[1] };
    });
    assert.deepEqual(colores.pagina, ["rgb(32, 32, 32)", "rgb(240, 240, 240)"]);
    assert.deepEqual(colores.caja, ["rgb(43, 43, 43)", "rgb(240, 240, 240)"]);
    assert.deepEqual(colores.autor, ["rgb(240, 240, 240)", "rgb(0, 0, 0)"]);
    assert.equal(colores.titulo, "rgb(0, 0, 0)");
    await contexto.close();
});

// Con una pantalla táctil, aunque la ventana quepa, la columna: letra de 16 px y controles
// que se aciertan con el dedo.
test("con pantalla táctil, la columna aunque la ventana quepa", async () => {
    for (const [tactil, columna] of [[false, "block"], [true, "flex"]]) {
        const contexto = await navegador.newContext({ locale: "es-MX", viewport: { width: 1024, height: 768 }, hasTouch: tactil, isMobile: tactil });
        const p = await contexto.newPage();
        await p.goto(URL_PAGINA);
        await p.evaluate(() => Dalverin.listo);
        const vista = await p.evaluate(() => ({
            disposicion: getComputedStyle(document.getElementById("Form1")).display,
            letra: parseFloat(getComputedStyle(document.getElementById("Frecuencia")).fontSize),
            alto: document.querySelector('#Form1 button[data-nombre="Calcular"]').getBoundingClientRect().height,
        }));
        assert.equal(vista.disposicion, columna, `táctil: ${tactil}`);
        if (tactil) {
            assert.ok(vista.letra >= 16, `letra de ${vista.letra} px`);
            assert.ok(vista.alto >= 44, `Calcular de ${vista.alto} px de alto`);
        }
        await contexto.close();
    }
});

// Con colores forzados (alto contraste), el dibujo del autor conserva un fondo claro bajo su
// trazo negro.
test("colores forzados: el dibujo del autor conserva su fondo", async () => {
    const contexto = await navegador.newContext({ locale: "es-MX", colorScheme: "dark", forcedColors: "active" });
    const p = await contexto.newPage();
    await p.goto(URL_PAGINA);
    await p.evaluate(() => Dalverin.listo);
    await boton(p, "Autor").click();
    const dibujo = p.locator('.ventana[data-nombre="AutordelTrafo"] img');
    assert.equal(await dibujo.evaluate((e) => getComputedStyle(e).backgroundColor), "rgb(255, 255, 255)");
    await contexto.close();
});

test("Salir pregunta; No la oculta y Si termina y ofrece volver a empezar", async () => {
    const p = await Abrir({ ancho: 1024, alto: 768 });
    await boton(p, "Salir").click();
    const pregunta = p.locator('.ventana[data-nombre="Salirdeltrafo"]');
    assert.equal(await pregunta.locator(".titulo").textContent(), " ".repeat(12) + "Salir");
    assert.equal(await pregunta.locator(".e").textContent(), "¿Deseas salir de la aplicación?");
    assert.equal(await p.evaluate(() => document.activeElement.dataset.nombre), "Si");
    await boton(p, "No", '.ventana[data-nombre="Salirdeltrafo"]').click();
    assert.equal(await pregunta.isVisible(), false);
    // Mientras la pregunta está abierta la ventana principal sigue andando.
    await boton(p, "Ayuda").click();
    await boton(p, "Salir").click();
    await Entradas(p, ["50", "220", "12", "2"]);
    await Calcular(p, 0);
    await boton(p, "Si", '.ventana[data-nombre="Salirdeltrafo"]').click();
    assert.equal(await p.locator("#Form1").count(), 0);
    assert.equal(await p.locator(".ventana").count(), 0);
    assert.equal(await p.getByText("Dalverin terminó.").isVisible(), true);
    await p.getByRole("button", { name: "Volver a empezar" }).click();
    await p.waitForFunction(() => document.getElementById("Frecuencia") && document.getElementById("Frecuencia").value === "");
    assert.equal(await borrarVisible(p), false);
});

test("servida, no pide nada fuera del sitio y se puede instalar", async () => {
    const servidor = await ServirSitio();
    try {
        const contexto = await navegador.newContext({ locale: "es-MX" });
        const p = await contexto.newPage();
        const consola = [];
        p.on("console", (m) => consola.push(m.text()));
        await p.goto(servidor.direccion);
        await p.evaluate(() => Dalverin.listo);
        await Entradas(p, ["50", "220", "12", "2"]);
        await Calcular(p, 0);
        await boton(p, "Autor").click();
        assert.equal((await Cajas(p)).AWG2Text, "18");
        await p.evaluate(() => navigator.serviceWorker.ready);
        // La página, su manifiesto, su trabajador de servicio y los iconos que este guarda;
        // ni /favicon.ico ni nada de otro lado.
        const sitio = ["/dalverin.html", "/manifest.webmanifest", "/trabajador.js", "/iconos/dalverin.svg", "/iconos/192.png", "/iconos/512.png", "/iconos/enmascarable-512.png", "/iconos/48.png", "/iconos/32.png"];
        assert.deepEqual([...new Set(servidor.pedidos)].sort(), [...sitio].sort());
        const manifiesto = JSON.parse(fs.readFileSync(path.join(path.dirname(PAGINA), "manifest.webmanifest"), "utf8"));
        assert.equal(manifiesto.name, "Dalverin");
        assert.equal(manifiesto.display, "standalone");
        assert.match(manifiesto.description, /transformadores monofásicos/);
        assert.ok(manifiesto.theme_color && manifiesto.icons.length > 0);
        // Cada icono mide lo que el manifiesto dice (el ancho y el alto van en la cabecera del
        // PNG). Los teléfonos piden uno de 192 y otro de 512, y uno enmascarable.
        for (const icono of manifiesto.icons) {
            const archivo = path.join(path.dirname(PAGINA), icono.src);
            assert.ok(fs.existsSync(archivo), icono.src);
            if (icono.type === "image/png") {
                const png = fs.readFileSync(archivo);
                assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icono.sizes, icono.src);
            }
        }
        const png = (lado, uso) => manifiesto.icons.some((i) => i.type === "image/png" && i.sizes === `${lado}x${lado}` && i.purpose.split(" ").includes(uso));
        assert.ok(png(192, "any") && png(512, "any") && png(512, "maskable"), JSON.stringify(manifiesto.icons));
        assert.deepEqual(consola, []);
        await contexto.close();
    } finally {
        await servidor.cerrar();
    }
});

// El trabajador de servicio guarda solo los archivos del sitio: otra página de la misma
// carpeta no reemplaza la copia sin conexión de dalverin.html ni entra en su caché.
test("servida: una página vecina no entra en la copia sin conexión", async () => {
    const vecina = "<!DOCTYPE html><html lang=\"es\"><title>Vecina</title><p>Otra página</p></html>";
    const servidor = await ServirSitio({ vecinos: { "/index.html": vecina, "/otra.png": "x" } });
    const contexto = await navegador.newContext({ locale: "es-MX" });
    try {
        const p = await contexto.newPage();
        await p.goto(servidor.direccion);
        await p.evaluate(() => Dalverin.listo);
        await p.evaluate(() => navigator.serviceWorker.ready);
        await p.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await p.goto(servidor.direccion.replace("dalverin.html", "index.html"));
        await p.evaluate(() => fetch("otra.png"));
        const cache = await p.evaluate(async () => {
            const nombres = (await caches.keys()).filter((n) => n.startsWith("dalverin-"));
            const guardados = [];
            for (const n of nombres) for (const r of await (await caches.open(n)).keys()) guardados.push(new URL(r.url).pathname);
            const pagina = await caches.match("dalverin.html");
            return { guardados: guardados.sort(), titulo: /<title>([^<]*)<\/title>/.exec(await pagina.text())[1] };
        });
        assert.match(cache.titulo, /^Dalverin/);
        assert.deepEqual(cache.guardados, ["/dalverin.html", "/iconos/192.png", "/iconos/32.png", "/iconos/48.png", "/iconos/512.png", "/iconos/dalverin.svg", "/iconos/enmascarable-512.png", "/manifest.webmanifest"]);
    } finally {
        await contexto.close();
        await servidor.cerrar();
    }
});

// Los cuatro datos viajan en la dirección, siempre con ".", y en las cajas van con el
// separador de la página.
test("la dirección lleva los datos: se abre calculada, y cada cálculo la pone al día", async () => {
    const p = await Abrir({ idioma: "es-ES" });
    await Reabrir(p, "#f=50&v1=220&v2=12&i2=2.5");
    const cajas = await Cajas(p);
    assert.deepEqual([cajas.Frecuencia, cajas.Tension1, cajas.Tension2, cajas.Corriente2], ["50", "220", "12", "2,5"]);
    assert.deepEqual(cajas, Calc(["50", "220", "12", "2,5"], ",").hoja.campos);
    await Teclear(p, "Tension2", "24,5");
    await p.keyboard.press("Enter");
    await p.waitForFunction((h) => location.hash === h, "#f=50&v1=220&v2=24.5&i2=2.5" + POR_OMISION);
    // Cambiada a mano, la dirección calcula otra vez. AWG 2 ya tenía texto: se espera la marca.
    await Hecho(p, () => p.evaluate(() => (location.hash = "#f=60&v1=110&v2=12&i2=1")));
    assert.deepEqual(await Cajas(p), Calc(["60", "110", "12", "1"], ",").hoja.campos);
    // Borrar la vacía, y volver a empezar tras Salir abre la página vacía.
    await Hecho(p, () => boton(p, "Borrar").click());
    assert.equal(await p.evaluate(() => location.hash), "");
    await Entradas(p, ["50", "220", "12", "2"]);
    await Hecho(p, () => p.keyboard.press("Enter"));
    await boton(p, "Salir").click();
    await boton(p, "Si", '.ventana[data-nombre="Salirdeltrafo"]').click();
    await p.getByRole("button", { name: "Volver a empezar" }).click();
    await p.waitForFunction(() => document.getElementById("Frecuencia")?.value === "" && location.hash === "");
});

// Un dato pegado de un megabyte: el cálculo responde en un momento y la dirección no lo lleva.
// Un dato largo pero razonable sí viaja entero.
test("un dato pegado de un megabyte no llega a la dirección ni traba la página", async () => {
    const p = await Abrir();
    await Entradas(p, ["50", "220", "12", "2"]);
    await p.keyboard.press("Enter");
    await p.waitForFunction((h) => location.hash === h, "#f=50&v1=220&v2=12&i2=2" + POR_OMISION);
    const razonable = "50.0000000000000000000000000000000000000000000000000000000001";
    await Teclear(p, "Frecuencia", razonable);
    await p.keyboard.press("Enter");
    await p.waitForFunction((h) => location.hash === h, `#f=${razonable}&v1=220&v2=12&i2=2${POR_OMISION}`);

    const enorme = "60." + "0".repeat(1_000_000);
    await caja(p, "Frecuencia").click();
    await p.keyboard.press("Control+A");
    await p.keyboard.insertText(enorme);
    const demora = await p.evaluate(async () => {
        await Dalverin.terminada;
        const inicio = performance.now();
        document.querySelector('#Form1 button[data-accion="Calcular"]').click();
        await Dalverin.terminada;
        // Y lo escrito, pintado.
        await new Promise((listo) => requestAnimationFrame(() => setTimeout(listo, 0)));
        return performance.now() - inicio;
    });
    assert.equal(await p.evaluate(() => location.href.length < 1000 && location.hash), "");
    assert.equal((await caja(p, "Frecuencia").inputValue()).length, enorme.length);
    assert.deepEqual(await Cajas(p).then((c) => c.Nºesp1), Calc(["60", "220", "12", "2"], ".").hoja.campos.Nºesp1);
    assert.ok(demora < 8000, `el cálculo tardó ${Math.round(demora)} ms`);
});

// Una caja puede recibir cualquier carácter, pegado o tecleado: el núcleo lo rechaza con su
// mensaje y la caja lo conserva tal cual.
test("NUL, \\x01, ñ, Ω y un emoji en las cajas llegan y vuelven intactos", async () => {
    const p = await Abrir();
    const raro = "1\u00002\u0001ñΩ😀";
    await Entradas(p, ["50", "220", "12", "2"]);
    await caja(p, "Tension1").click();
    await p.keyboard.press("Control+A");
    await p.keyboard.insertText(raro);
    await caja(p, "Lado").click();
    await p.keyboard.insertText(raro);
    const vistos = await Calcular(p, 1);
    assert.deepEqual(vistos.map((v) => v.texto), [MENSAJES.noNumerico(".")]);
    const cajas = await Cajas(p);
    assert.equal(cajas.Tension1, raro);
    assert.equal(cajas.Lado, raro);
    // Por el enlace, cada campo de la hoja vuelve igual que fue.
    const hoja = await p.evaluate((raro) => {
        const h = Dalverin.hojaVacia();
        for (const c of Object.keys(h)) if (c !== "BorrarVisible") h[c] = c === "Frecuencia" ? "" : raro + c;
        return Dalverin.calcular(h).then((r) => [r.hoja, h, r.avisos]);
    }, raro);
    assert.deepEqual(hoja[0], hoja[1]);
    assert.deepEqual(hoja[2], [MENSAJES.vacias]);
});

// Lo que el usuario teclea mientras el núcleo todavía se arma no se pierde cuando llega el
// resultado.
test("lo tecleado mientras el núcleo se arma se conserva", async () => {
    const contexto = await navegador.newContext({ locale: "es-MX" });
    try {
        const p = await contexto.newPage();
        // El núcleo se arma recién cuando la prueba lo suelta: con la máquina cargada, un plazo
        // fijo podía vencer antes de terminar de teclear.
        await p.addInitScript(() => {
            const instanciar = WebAssembly.instantiate;
            WebAssembly.instantiate = (...argumentos) =>
                new Promise((soltar) => (window.soltarNucleo = soltar)).then(() => instanciar.apply(WebAssembly, argumentos));
        });
        await p.goto(URL_PAGINA);
        await Entradas(p, ["50", "220", "12", "2"]);
        await p.keyboard.press("Enter");
        await Teclear(p, "Tension2", "24");
        await caja(p, "Lado").click();
        await p.keyboard.type("a mano");
        assert.equal((await Cajas(p)).Potencia, "", "el núcleo llegó antes de lo previsto");
        await p.waitForFunction(() => typeof window.soltarNucleo === "function");
        // Enter empezó un cálculo que espera al núcleo: la página termina después de soltarlo.
        await p.evaluate(() => {
            window.soltarNucleo();
            return Dalverin.terminada;
        });
        const cajas = await Cajas(p);
        const calc = Calc(["50", "220", "12", "2"], ".").hoja.campos;
        assert.equal(cajas.Tension2, "24");
        assert.equal(cajas.Lado, "a mano");
        for (const c of RESULTADOS.filter((c) => c !== "Lado")) assert.equal(cajas[c], calc[c], c);
        // Esos resultados son de los datos de antes.
        assert.deepEqual((await Anteriores(p)).marcados.sort(), RESULTADOS.filter((c) => c !== "Lado").sort());
    } finally {
        await contexto.close();
    }
});

// Un navegador que no deja guardar nada (almacenamiento bloqueado: leer localStorage ya falla)
// calcula y elige igual; las elecciones siguen en la dirección.
test("sin almacenamiento, las elecciones andan y van en la dirección", async () => {
    const contexto = await navegador.newContext({ locale: "es-MX" });
    try {
        const p = await contexto.newPage();
        const errores = [];
        p.on("pageerror", (e) => errores.push(e.message));
        await p.addInitScript(() =>
            Object.defineProperty(window, "localStorage", {
                get() {
                    throw new DOMException("bloqueado", "SecurityError");
                },
            })
        );
        await p.goto(URL_PAGINA + "#f=50&v1=220&v2=12&i2=2&clase=F");
        await p.evaluate(() => Dalverin.listo);
        await boton(p, "Detalle").click();
        await p.locator('[id="e-acero"]').selectOption("M270-35A");
        assert.equal(await p.evaluate(() => location.hash), "#f=50&v1=220&v2=12&i2=2&chapa=auto&acero=M270-35A&clase=F&amb=40&alambre=awg&esmalte=1&aisl=reforzado");
        const copiado = await p.evaluate(async () => {
            let texto = null;
            Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (t) => void (texto = t) } });
            document.querySelector('.ventana[data-nombre="DetalleDelDiseno"] button[data-nombre="Copiar"]').click();
            await Dalverin.terminada;
            return texto;
        });
        assert.equal(copiado, "Para f = 50 Hz, V1 = 220 V, V2 = 12 V, I2 = 2 A\n\n" + CalcDetalle(["50", "220", "12", "2"], ".", { acero: "M270-35A", clase: "F" }));
        assert.deepEqual(errores, []);
    } finally {
        await contexto.close();
    }
});

// La temperatura ambiente se escribe con el separador de la página, como los datos, y en la
// dirección va con punto.
test("en es-ES, la temperatura ambiente con coma en su caja y con punto en la dirección", async () => {
    const p = await Abrir({ idioma: "es-ES" });
    await Reabrir(p, "#f=50&v1=220&v2=12&i2=2&amb=25.5&alambre=metrico");
    await boton(p, "Detalle").click();
    const ambiente = p.locator('[id="e-ambiente"]');
    assert.equal(await ambiente.inputValue(), "25,5");
    const Copiado = () =>
        p.evaluate(async () => {
            let texto = null;
            Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (t) => void (texto = t) } });
            document.querySelector('.ventana[data-nombre="DetalleDelDiseno"] button[data-nombre="Copiar"]').click();
            await Dalverin.terminada;
            return texto;
        });
    const PARA = "Para f = 50 Hz, V1 = 220 V, V2 = 12 V, I2 = 2 A\n\n";
    assert.equal(await Copiado(), PARA + CalcDetalle(["50", "220", "12", "2"], ",", { ambiente: "25,5", alambre: "metrico" }));
    await ambiente.fill("-12,25");
    await ambiente.press("Enter");
    assert.equal(await p.evaluate(() => location.hash), "#f=50&v1=220&v2=12&i2=2&chapa=auto&acero=desconocido&clase=A&amb=-12.25&alambre=metrico&esmalte=1&aisl=reforzado");
    assert.equal(await Copiado(), PARA + CalcDetalle(["50", "220", "12", "2"], ",", { ambiente: "-12,25", alambre: "metrico" }));
    // Con punto, en esta página, no es un número.
    await ambiente.fill("30.5");
    await ambiente.press("Enter");
    assert.equal(await p.locator('[id="e-ambiente-mensaje"]').textContent(), MensajeDeDalverinCalc(["--ambiente", "30.5"], ","));
    assert.ok((await p.evaluate(() => location.hash)).includes("&amb=-12.25&"));
});

// Sin núcleo no hay cálculo: el usuario lo sabe por un mensaje, distinto si el navegador es
// viejo o si algo falló, y la falla queda en la consola.
test("sin núcleo, un mensaje que distingue un navegador viejo de una falla", async () => {
    for (const [caso, quitar, texto] of [
        ["navegador viejo", () => delete window.DecompressionStream, "Este navegador no puede hacer el cálculo: pruebe con uno más nuevo.-"],
        ["falla", () => (WebAssembly.instantiate = () => Promise.reject(new Error("roto"))), "No se pudo preparar el cálculo. Vuelva a cargar la página.-"],
    ]) {
        const contexto = await navegador.newContext({ locale: "es-MX" });
        const p = await contexto.newPage();
        const consola = [];
        p.on("console", (m) => consola.push(m.type()));
        await p.addInitScript(quitar);
        await p.goto(URL_PAGINA);
        await Entradas(p, ["50", "220", "12", "2"]);
        const vistos = await Calcular(p, 1);
        assert.deepEqual(vistos.map((v) => v.texto), [texto], caso);
        assert.ok(consola.includes("error"), caso);
        await contexto.close();
    }
});

// Lo que se ve con la hoja de estilo de la impresión, en el ancho de una hoja A4 con sus
// márgenes: qué controles quedan a la vista y dónde termina lo impreso.
function VistaImpresa() {
    const visto = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility === "visible";
    const detalle = document.querySelector('.ventana[data-nombre="DetalleDelDiseno"]');
    const cajas = [...document.querySelectorAll("#Form1 input"), ...(detalle ? detalle.querySelectorAll(".cifras input") : [])];
    return {
        cajas: cajas.filter(visto).map((c) => [c.id, c.value]),
        botones: [...document.querySelectorAll("button")].filter(visto).map((b) => b.dataset.nombre ?? b.className),
        ventanas: [...document.querySelectorAll(".ventana")].filter(visto).map((v) => v.dataset.nombre),
        dibujo: detalle ? visto(detalle.querySelector("svg rect.primario")) : false,
        nota: detalle ? [...detalle.querySelectorAll(".nota-impresa")].filter(visto).map((n) => n.textContent) : [],
        datos: detalle ? [...detalle.querySelectorAll(".datos-detalle")].filter(visto).map((d) => d.textContent) : [],
        elecciones: detalle ? [...detalle.querySelectorAll(".elecciones .campo")].filter(visto).map((c) => [c.querySelector("label").textContent, c.querySelector("select, input").value]) : [],
        fin: Math.max(...[...document.body.querySelectorAll("*")].filter(visto).map((e) => e.getBoundingClientRect().bottom)),
    };
}

// Un PDF de Chromium lleva un objeto /Type /Page por hoja.
const HojasDelPdf = (pdf) => (pdf.toString("latin1").match(/\/Type\s*\/Page\b(?!s)/g) ?? []).length;

// Con pantalla táctil (un teléfono, una laptop táctil) la pantalla muestra la columna, pero el
// papel es el mismo.
for (const [abierta, tactil] of [[true, false], [false, false], [true, true]])
    test(`impresa, ${abierta ? "con" : "sin"} el detalle abierto${tactil ? ", desde una pantalla táctil" : " y con la ayuda encima"}: una hoja A4 con los datos, los resultados y la comprobación`, async () => {
        const p = await Abrir({ ancho: 1280, alto: 800, tactil });
        await Entradas(p, ["50", "220", "12", "2"]);
        await Calcular(p, 0);
        if (abierta) await boton(p, "Detalle").click();
        // Una ventana de ayuda abierta al imprimir tapaba resultados. En la columna táctil, la
        // ventana del detalle cubre la pantalla y sus botones: ahí se imprime sin la ayuda.
        if (!tactil) {
            await boton(p, "Ayuda").click();
            await boton(p, "Significado", '.ventana[data-nombre="Ayuda123"]').click();
        }
        const pdf = await p.pdf({ format: "A4", preferCSSPageSize: true });
        assert.equal(HojasDelPdf(pdf), 1);
        // 210 × 297 mm menos los márgenes de 12 mm, a 96 ppp.
        await p.setViewportSize({ width: 703, height: 1032 });
        await p.emulateMedia({ media: "print" });
        const vista = await p.evaluate(VistaImpresa);
        const texto = CalcDetalle(["50", "220", "12", "2"], ".");
        // Cada renglón del texto, también la chapa y las dos decisiones.
        const cifras = texto
            .split("\n")
            .filter((r) => r.includes(" : "))
            .map((r) => r.slice(r.indexOf(" : ") + 3));
        const campos = Calc(["50", "220", "12", "2"], ".").hoja.campos;
        assert.deepEqual(Object.fromEntries(vista.cajas.slice(0, 19)), campos);
        assert.deepEqual(vista.cajas.slice(19).map(([, valor]) => valor), cifras);
        assert.deepEqual(vista.botones, []);
        assert.deepEqual(vista.ventanas, ["DetalleDelDiseno"]);
        assert.equal(vista.dibujo, true);
        assert.equal(vista.nota.length, 1);
        // El veredicto, que nombra la chapa y la clase, y las elecciones con que se comprobó.
        assert.ok(texto.includes(vista.nota[0].split("\n")[0]), vista.nota[0]);
        assert.match(vista.nota[0], /^Chapa EI-84 .* clase A /);
        assert.deepEqual(vista.datos, ["Para f = 50 Hz, V1 = 220 V, V2 = 12 V, I2 = 2 A"]);
        assert.deepEqual(vista.elecciones, [["Chapa", "auto"], ["Acero", "desconocido"], ["Clase", "A"], ["Ambiente (°C)", "40"], ["Alambre", "awg"], ["Esmalte", "1"], ["Aislamiento", "reforzado"]]);
        assert.ok(vista.fin <= 1032, `lo impreso llega a ${vista.fin} px`);
        await p.emulateMedia({ media: "screen" });
        // Impresa sin abrirla, la ventana del detalle queda creada pero oculta.
        if (!abierta) assert.equal(await p.locator('.ventana[data-nombre="DetalleDelDiseno"]').isVisible(), false);
    });

// ---- Varios bobinados ----

const BOBINADOS = '.ventana[data-nombre="VariosBobinados"]';
const SecundariosALaVista = (p) => p.evaluate((b) => [...document.querySelectorAll(`${b} .secundarios tbody tr`)].map((f) => [...f.querySelectorAll("[data-campo]")].map((c) => c.value)), BOBINADOS);
const RenglonesALaVista = (p) => p.evaluate((b) => [...document.querySelectorAll(`${b} .bloque tr`)].map((f) => [f.cells[0].textContent, f.cells[1].textContent]), BOBINADOS);
const DIRECCION_DEL_EJEMPLO = "#bobinados=" + encodeURIComponent(JSON.stringify(JSON.parse(EJEMPLO_DE_BOBINADOS)));

async function AbrirConElEjemplo(opciones) {
    const p = await Abrir(opciones);
    await p.goto(URL_PAGINA + DIRECCION_DEL_EJEMPLO);
    await p.evaluate(() => Dalverin.listo);
    await p.locator(`${BOBINADOS} .bloque`).first().waitFor();
    return p;
}

async function Guardar(p) {
    const [descarga] = await Promise.all([p.waitForEvent("download"), boton(p, "Guardar", BOBINADOS).click()]);
    return { nombre: descarga.suggestedFilename(), texto: fs.readFileSync(await descarga.path(), "utf8") };
}

test("varios bobinados: Guardar descarga el archivo del escritor, Abrir lo lee de vuelta, y uno que el lector rechaza deja el diseño abierto", async () => {
    const p = await AbrirConElEjemplo({ ancho: 1280, alto: 800 });
    const EJEMPLO = [["ca", "Filamentos", "6.3", "3"], ["puente", "Alta", "300", "0.1"], ["toma_central", "Baja", "15", "1"]];
    assert.deepEqual(await SecundariosALaVista(p), EJEMPLO);
    await p.evaluate(() => {
        const crear = URL.createObjectURL;
        URL.createObjectURL = (b) => ((window.tipoGuardado = b.type), crear.call(URL, b));
    });
    const guardado = await Guardar(p);
    assert.equal(guardado.nombre, "diseno.dalverin");
    assert.equal(await p.evaluate(() => window.tipoGuardado), "application/x-dalverin-diseno+json");
    // El mismo diseño, escrito por el escritor: sangrado, con todas las elecciones.
    assert.equal(CalcDiseno(guardado.texto).texto, CalcDiseno(EJEMPLO_DE_BOBINADOS).texto);
    assert.match(guardado.texto, /^\{\n {2}"formato": "dalverin-diseno",\n {2}"version": 1,\n[^]*"alambre": "awg",\n {2}"esmalte": 1,\n {2}"aislamiento": "reforzado",\n {2}"apilado": "intercalado"\n\}\n$/);

    // Con otro nombre, Abrir trae de vuelta el guardado; guardado de nuevo, es el mismo texto.
    await caja(p, "b-nombre-2").fill("Placa");
    const entrada = p.locator(`${BOBINADOS} input[type="file"]`);
    assert.equal(await entrada.getAttribute("accept"), ".dalverin,application/json");
    await entrada.setInputFiles({ name: "diseno.dalverin", mimeType: "application/json", buffer: Buffer.from(guardado.texto) });
    await p.waitForFunction((b) => document.getElementById("b-nombre-2").value === "Alta", BOBINADOS);
    assert.deepEqual(await SecundariosALaVista(p), EJEMPLO);
    assert.equal((await Guardar(p)).texto, guardado.texto);

    // Los que el lector rechaza, con su mensaje, el de dalverin-calc; el diseño abierto queda.
    const renglones = await RenglonesALaVista(p);
    const utf8Invalido = Buffer.concat([Buffer.from('{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230, "secundarios": [{"nombre": "'), Buffer.from([0xff, 0xfe]), Buffer.from('", "tipo": "ca", "V": 6.3, "I": 3}]}')]);
    for (const [caso, contenido] of [
        ["un dato fuera de rango", Buffer.from('{"formato": "dalverin-diseno", "version": 1, "f": -5}')],
        ["otro formato", Buffer.from('{"formato": "otro", "version": 1}')],
        ["UTF-8 inválido", utf8Invalido],
        ["más de 1 MB", Buffer.alloc(1024 * 1024 + 1, " ")],
    ]) {
        const antes = await Antes(p);
        await entrada.setInputFiles({ name: "malo.dalverin", mimeType: "application/json", buffer: contenido });
        const [visto] = await Responder(p, 1, antes);
        assert.equal(visto.texto, CalcDiseno(contenido).mensaje, caso);
        assert.deepEqual(await SecundariosALaVista(p), EJEMPLO, caso);
        assert.deepEqual(await RenglonesALaVista(p), renglones, caso);
    }
});

for (const [caso, archivo] of [["el ejemplo", EJEMPLO_DE_BOBINADOS], ["ocho secundarios", OCHO_SECUNDARIOS]])
    test(`varios bobinados, impresa con ${caso}: ella sola en una hoja A4, con los datos, los resultados, la comprobación y el dibujo`, async () => {
        const p = await Abrir({ ancho: 1280, alto: 800 });
        await p.goto(URL_PAGINA + "#bobinados=" + encodeURIComponent(JSON.stringify(JSON.parse(archivo))));
        await p.evaluate(() => Dalverin.listo);
        await p.locator(`${BOBINADOS} .bloque`).first().waitFor();
        const pdf = await p.pdf({ format: "A4", preferCSSPageSize: true });
        assert.equal(HojasDelPdf(pdf), 1);
        await p.setViewportSize({ width: 703, height: 1032 });
        await p.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
        await p.emulateMedia({ media: "print" });
        const vista = await p.evaluate((b) => {
            const visto = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility === "visible";
            const v = document.querySelector(b);
            return {
                ventanas: [...document.querySelectorAll(".ventana, #Form1")].filter(visto).map((e) => e.dataset.nombre ?? e.id),
                botones: [...document.querySelectorAll("button")].filter(visto).length,
                datos: [...v.querySelectorAll(".diseno input, .diseno select")].filter(visto).map((c) => c.value),
                renglones: [...v.querySelectorAll(".bloque tr")].filter(visto).map((f) => [f.cells[0].textContent, f.cells[1].textContent]),
                veredicto: visto(v.querySelector(".veredicto")),
                capas: [...v.querySelectorAll(".dibujo-bobinados .capa")].filter(visto).length,
                fin: Math.max(...[...document.body.querySelectorAll("*")].filter(visto).map((e) => e.getBoundingClientRect().bottom)),
            };
        }, BOBINADOS);
        const { secundarios } = JSON.parse(archivo);
        assert.deepEqual(vista.ventanas, ["VariosBobinados"]);
        assert.equal(vista.botones, 0);
        // f, V1, los cuatro de cada secundario y las siete elecciones.
        const [primero] = secundarios;
        assert.deepEqual(vista.datos.slice(0, 6), ["50", "230", primero.tipo, primero.nombre, String(primero.V), String(primero.I)]);
        assert.equal(vista.datos.length, 2 + 4 * secundarios.length + 7);
        assert.deepEqual(vista.renglones, RenglonesDeLaHoja(CalcDiseno(archivo).texto));
        assert.equal(vista.veredicto, true);
        assert.equal(vista.capas, secundarios.length + 1);
        assert.ok(vista.fin <= 1032, `lo impreso llega a ${vista.fin} px`);
    });

// En es-ES, las cajas y las cifras van con coma, como las escribe dalverin-calc con ese
// idioma; la dirección y el archivo, con punto, como los números de JSON.
test("varios bobinados en es-ES: coma en las cajas y en las cifras, punto en la dirección", async () => {
    const p = await Abrir({ idioma: "es-ES", ancho: 1280, alto: 800 });
    await p.goto(URL_PAGINA + DIRECCION_DEL_EJEMPLO);
    await p.evaluate(() => Dalverin.listo);
    await p.locator(`${BOBINADOS} .bloque`).first().waitFor();
    assert.deepEqual(await SecundariosALaVista(p), [["ca", "Filamentos", "6,3", "3"], ["puente", "Alta", "300", "0,1"], ["toma_central", "Baja", "15", "1"]]);
    assert.deepEqual(await RenglonesALaVista(p), RenglonesDeLaHoja(CalcDiseno(EJEMPLO_DE_BOBINADOS, ",").texto));
    await caja(p, "b-tension-1").fill("6,5");
    await p.waitForFunction(() => decodeURIComponent(location.hash).includes('"V":6.5'));
    await caja(p, "b-tension-1").fill("6.5");
    assert.equal(await p.locator("#b-tension-1-mensaje").textContent(), MENSAJES.noNumerico(","));
});
