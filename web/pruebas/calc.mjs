// dalverin-calc, el mismo núcleo compilado para la máquina: la página debe dar sus mismos
// textos. "," con LANG=es_ES.UTF-8 y "." con C.UTF-8, como lo lee QLocale::system().
import { execFile, spawnSync } from "node:child_process";
import path from "node:path";
import { RAIZ } from "./navegador.mjs";

const CALC = process.env.DALVERIN_CALC ?? path.join(RAIZ, "build/dev/cli/dalverin-calc");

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

export function CalcDetalle(entradas, separador) {
    const r = spawnSync(CALC, ["--detalle", "--", ...entradas], { env: Entorno(separador), encoding: "utf8" });
    return LeerDetalle(r.stdout, r.status, entradas);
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
