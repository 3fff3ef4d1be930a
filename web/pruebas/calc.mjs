// dalverin-calc, el mismo núcleo compilado para la máquina: la página debe dar sus mismos
// textos. "," con LANG=es_ES.UTF-8 y "." con C.UTF-8, como lo lee QLocale::system().
import { execFile, spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { RAIZ } from "./navegador.mjs";

const CALC = process.env.DALVERIN_CALC ?? path.join(RAIZ, "build/dev/cli/dalverin-calc");

// Los textos de los mensajes y los campos de la hoja, como los tiene el núcleo
// (tests/web/datos_de_las_pruebas.cpp): sus textos los fijan las pruebas del núcleo; las de la
// página prueban qué mensaje da cada camino.
export const DATOS = JSON.parse(
    fs.readFileSync(process.env.DALVERIN_DATOS ?? path.join(RAIZ, "build/dev/datos_de_las_pruebas.json"), "utf8")
);

function Entorno(separador) {
    const entorno = { ...process.env, LANG: separador === "," ? "es_ES.UTF-8" : "C.UTF-8" };
    delete entorno.LC_ALL;
    delete entorno.LC_NUMERIC;
    return entorno;
}

function Leer(salida, estado, entradas) {
    // 0 sin avisos, 1 con avisos; otra cosa es un uso incorrecto o una caída.
    if (estado !== 0 && estado !== 1)
        throw new Error(`dalverin-calc ${JSON.stringify(entradas)} salió con ${estado}`);
    const { hoja, avisos } = JSON.parse(salida);
    const { BorrarVisible, ...campos } = hoja;
    return { hoja: { campos, BorrarVisible }, avisos };
}

export function Calc(entradas, separador) {
    const r = spawnSync(CALC, ["--json", "--", ...entradas], { env: Entorno(separador), encoding: "utf8" });
    return Leer(r.stdout, r.status, entradas);
}

export function CalcAsync(entradas, separador) {
    return new Promise((listo, fallo) => {
        execFile(CALC, ["--json", "--", ...entradas], { env: Entorno(separador), encoding: "utf8" }, (error, salida) => {
            try {
                listo(Leer(salida, error ? error.code : 0, entradas));
            } catch (e) {
                fallo(e);
            }
        });
    });
}

// El bloque de la comprobación que dalverin-calc --detalle escribe tras la hoja, desde su
// título; el de una hoja sin diseño completo, si los datos no lo dan.
function LeerDetalle(salida, estado, entradas) {
    if (estado !== 0 && estado !== 1) throw new Error(`dalverin-calc --detalle ${JSON.stringify(entradas)} salió con ${estado}`);
    return salida.split("\n\n").slice(1).join("\n\n");
}

// Con elecciones, como { chapa: "EI-76", ambiente: "25" }: las opciones de dalverin-calc.
export function CalcDetalle(entradas, separador, elecciones = {}) {
    const opciones = Object.entries(elecciones).flatMap(([nombre, valor]) => ["--" + nombre, valor]);
    const r = spawnSync(CALC, ["--detalle", ...opciones, "--", ...entradas], { env: Entorno(separador), encoding: "utf8" });
    return LeerDetalle(r.stdout, r.status, entradas);
}

// El mensaje con que dalverin-calc rechaza esas opciones, sin el nombre del programa ni el de
// la opción: "La temperatura ambiente ...".
export function MensajeDeDalverinCalc(opciones, separador = ".") {
    const r = spawnSync(CALC, ["--detalle", ...opciones, "--", "50", "220", "12", "2"], { env: Entorno(separador), encoding: "utf8" });
    const renglon = r.stderr.split("\n")[0];
    return renglon.slice(renglon.indexOf(": ", renglon.indexOf("--")) + 2);
}

export function CalcDetalleAsync(entradas, separador) {
    return new Promise((listo, fallo) => {
        execFile(CALC, ["--detalle", "--", ...entradas], { env: Entorno(separador), encoding: "utf8" }, (error, salida) => {
            try {
                listo(LeerDetalle(salida, error ? error.code : 0, entradas));
            } catch (e) {
                fallo(e);
            }
        });
    });
}

// Muchos diseños con un solo dalverin-calc, por su lote en JSON Lines con --detalle. Solo
// para las entradas que una línea del lote lee tal como la orden las recibe: ninguna vacía, sin
// blancos ni ";" (que separan los valores), ni "," donde la marca decimal es el punto (que
// entonces también separa), sin "#" al empezar (un comentario) y que no sean los nombres de los
// datos (un encabezado, que el lote salta si es la primera línea).
export function EnUnaLinea(entradas, separador) {
    const separa = separador === "," ? /[\s;]/ : /[\s;,]/;
    return (
        entradas.every((e) => e !== "" && !separa.test(e)) &&
        !entradas[0].startsWith("#") &&
        entradas.join(" ").toLowerCase() !== "f v1 v2 i2"
    );
}

// Por cada entrada, lo mismo que Calc y, además, si la hoja quedó completa: solo entonces hay
// comprobación.
export function CalcLote(lista, separador) {
    const r = spawnSync(CALC, ["--json", "--detalle"], {
        input: lista.map((entradas) => entradas.join(" ") + "\n").join(""),
        env: Entorno(separador),
        encoding: "utf8",
        maxBuffer: 256 * 1024 * 1024,
    });
    if (r.status !== 0 && r.status !== 1) throw new Error(`el lote de dalverin-calc salió con ${r.status}: ${r.stderr}`);
    const lineas = r.stdout.split("\n").filter((l) => l !== "");
    if (lineas.length !== lista.length) throw new Error(`el lote dio ${lineas.length} líneas para ${lista.length} diseños`);
    return lineas.map((linea, k) => {
        const objeto = JSON.parse(linea);
        if (objeto.linea !== k + 1) throw new Error(`el lote dio la línea ${objeto.linea} en el lugar ${k + 1}`);
        return { ...Leer(linea, 0, lista[k]), completa: objeto.detalle !== null };
    });
}

// dalverin-calc --diseno con el texto de un archivo, por la entrada: su hoja, o su mensaje si
// el lector lo rechaza (sin el nombre del programa ni el del archivo).
export function CalcDiseno(archivo, separador = ".") {
    const r = spawnSync(CALC, ["--diseno", "-"], { input: archivo, env: Entorno(separador), encoding: "utf8", maxBuffer: 16 * 1024 * 1024 });
    // "dalverin-calc: -: El campo «f» debe ser mayor que 0."
    if (r.status === 2) return { mensaje: r.stderr.split("\n")[0].replace(/^dalverin-calc: -: /, "") };
    if (r.status !== 0 && r.status !== 1) throw new Error(`dalverin-calc --diseno salió con ${r.status}: ${r.stderr}`);
    return { texto: r.stdout };
}

// Los renglones "etiqueta : valor" de la hoja de dalverin-calc --diseno, en su orden.
export const RenglonesDeLaHoja = (texto) =>
    texto
        .split("\n")
        .filter((r) => r.includes(" : "))
        .map((r) => [r.slice(0, r.indexOf(" : ")).trimEnd(), r.slice(r.indexOf(" : ") + 3)]);

// El diseño del ejemplo de varios bobinados: un alterno, un puente y una toma central.
export const EJEMPLO_DE_BOBINADOS = `{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
 "secundarios": [{"nombre": "Filamentos", "tipo": "ca", "V": 6.3, "I": 3},
                 {"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1},
                 {"nombre": "Baja", "tipo": "toma_central", "Vcc": 15, "Icc": 1}],
 "chapa": "medida", "acero": "desconocido", "clase": "A", "ambiente": 40}
`;

// Ocho secundarios de nombres largos, de los cuatro tipos: lo más que lleva un diseño.
const TIPOS_DE_SECUNDARIO = ["ca", "puente", "toma_central", "media_onda"];
export const OCHO_SECUNDARIOS = JSON.stringify({
    formato: "dalverin-diseno", version: 1, f: 50, V1: 230, chapa: "auto",
    secundarios: TIPOS_DE_SECUNDARIO.concat(TIPOS_DE_SECUNDARIO).map((tipo, k) => ({ nombre: `Salida auxiliar número ${k + 1}`, tipo, ...(tipo === "ca" ? { V: 12, I: 1 } : { Vcc: 12 + k, Icc: 0.5 }) })),
});

// Lo que la hoja de dalverin-calc --detalle o --diseno escribe fuera de sus renglones
// "etiqueta : valor", en su orden: los títulos y los renglones de sus párrafos.
export const TextosDeLaHoja = (texto) => texto.split("\n").filter((r) => r !== "" && !r.includes(" : "));
