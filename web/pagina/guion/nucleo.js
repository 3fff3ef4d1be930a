// El WebAssembly del núcleo, comprimido con gzip, viene en la página misma, en un bloque
// que el navegador no ejecuta al cargar. Se compila fuera del hilo principal (leer el
// base64, descomprimir y compilar son pasos del navegador que no lo ocupan) y el núcleo se
// arma apenas sale el primer cuadro: antes, le quitaría tiempo a la pintura; después, al
// primer cálculo.

import { DATOS, HojaDesde, TextosDe, RESPUESTA, DETALLE, BOBINADOS } from "./datos.js";

let compilado = null;
function Compilar() {
    compilado ??= (async () => {
        const datos = await fetch("data:application/octet-stream;base64," + document.getElementById("nucleo-wasm").textContent);
        const wasm = new Response(datos.body.pipeThrough(new DecompressionStream("gzip")), {
            headers: { "Content-Type": "application/wasm" },
        });
        return WebAssembly.compileStreaming
            ? WebAssembly.compileStreaming(wasm)
            : WebAssembly.compile(await wasm.arrayBuffer());
    })();
    return compilado;
}

// El núcleo: el guion de emscripten y su instancia del módulo ya compilado. Armado, queda
// también en enlace, para lo que no puede esperarlo: lo que se imprime se arma en el
// momento.
let nucleo = null;
export let enlace = null;
export function Nucleo() {
    nucleo ??= (async () => {
        const modulo = await Compilar();
        const guion = document.createElement("script");
        guion.textContent = document.getElementById("nucleo").textContent;
        document.head.appendChild(guion);
        return (enlace = new Enlace(
            await new Promise((listo, fallo) =>
                CrearNucleo({
                    instantiateWasm(importaciones, recibir) {
                        WebAssembly.instantiate(modulo, importaciones).then((instancia) => recibir(instancia, modulo), fallo);
                        return {};
                    },
                }).then(listo, fallo)
            )
        ));
    })();
    return nucleo;
}

// Un navegador viejo no tiene lo que el núcleo necesita: eso se le dice al usuario de otro
// modo que una falla, que además queda en la consola para quien la investigue.
export const NavegadorViejo = () =>
    typeof WebAssembly !== "object" || typeof DecompressionStream !== "function" || typeof fetch !== "function";
let fallaAnotada = false;
export function AnotarFalla(error) {
    if (fallaAnotada) return;
    fallaAnotada = true;
    console.error(
        NavegadorViejo()
            ? "Dalverin: este navegador no tiene WebAssembly, DecompressionStream o fetch; no se puede armar el núcleo."
            : "Dalverin: no se pudo armar el núcleo del cálculo.",
        error
    );
}

// Pasa la hoja al núcleo y la trae de vuelta. Los textos van en UTF-8, uno tras otro, con
// sus longitudes aparte: un texto pegado puede traer cualquier carácter. Vuelven en un solo
// texto de piezas separadas por NUL (Enlace.h dice cómo).
class Enlace {
    constructor(modulo) {
        this.m = modulo;
        this.capacidad = 0;
        this.textos = 0;
        this.longitudes = modulo._malloc(4 * DATOS.entradasDelDetalle);
    }

    // Escribe la hoja, el separador y lo que siga en la memoria del módulo, como los lee el
    // enlace.
    escribir(hoja, separador, mas = []) {
        const textos = TextosDe(hoja);
        textos.push(separador, ...mas);
        this.escribirTextos(textos);
    }

    // Los textos seguidos, cada uno con su longitud en su palabra. Un Uint8Array va tal
    // cual: los bytes de un archivo llegan al lector sin pasar por un texto de JavaScript,
    // que cambiaría los que no son UTF-8.
    escribirTextos(textos) {
        let maximo = 0;
        for (let k = 0; k < textos.length; k++) maximo += textos[k] instanceof Uint8Array ? textos[k].length : 3 * textos[k].length;
        if (maximo > this.capacidad) {
            if (this.textos) this.m._free(this.textos);
            this.capacidad = Math.max(maximo, 4096);
            this.textos = this.m._malloc(this.capacidad);
        }
        // Las vistas de la memoria se guardan; si el módulo la agranda, las viejas quedan
        // vacías y se toman de nuevo.
        if (!this.bytes || this.bytes.byteLength === 0) {
            this.bytes = this.m.HEAPU8;
            this.palabras = this.m.HEAPU32;
        }
        const base = this.longitudes >> 2;
        let fin = this.textos;
        for (let k = 0; k < textos.length; k++) {
            const inicio = fin;
            if (textos[k] instanceof Uint8Array) {
                this.bytes.set(textos[k], fin);
                fin += textos[k].length;
            } else {
                fin = EscribirUtf8(textos[k], this.bytes, fin);
            }
            this.palabras[base + k] = fin - inicio;
        }
    }

    // Las piezas de la respuesta en r.
    piezas(r) {
        r >>= 2;
        if (this.bytes.byteLength === 0) {
            this.bytes = this.m.HEAPU8;
            this.palabras = this.m.HEAPU32;
        }
        const inicio = this.palabras[r + RESPUESTA.datos];
        const texto = Decodificador.decode(this.bytes.subarray(inicio, inicio + this.palabras[r + RESPUESTA.longitud]));
        const piezas = texto.split("\0");
        return texto.includes("\x01") ? piezas.map((p) => p.replace(/\x01([01])/g, (_, c) => (c === "0" ? "\0" : "\x01"))) : piezas;
    }

    calcular(hoja, separador) {
        this.escribir(hoja, separador);
        const piezas = this.piezas(this.m._dalverin_calcular(this.textos, this.longitudes, hoja.BorrarVisible));
        // Con cada hoja, cuáles de sus campos escribió el cálculo: "0" o "1" por campo.
        const respuesta = { hoja: HojaDesde(piezas, 0), escritos: piezas[RESPUESTA.escritos], avisos: [], hojasAlAvisar: [], escritosAlAvisar: [] };
        let k = RESPUESTA.cantidadDeAvisos;
        for (let n = Number(piezas[k++]); n > 0; n--) {
            respuesta.avisos.push(piezas[k++]);
            respuesta.hojasAlAvisar.push(HojaDesde(piezas, k));
            respuesta.escritosAlAvisar.push(piezas[k + RESPUESTA.escritos]);
            k += RESPUESTA.piezasPorHoja;
        }
        return respuesta;
    }

    // La comprobación de la hoja con las elecciones, textos en el orden de
    // DATOS.elecciones: por cada una, el mensaje de por qué no sirve ("" si sirve) y el texto
    // de la que quedó; y el detalle, o null si la hoja no está completa.
    comprobar(hoja, separador, elecciones) {
        this.escribir(hoja, separador, elecciones);
        const [ancho, alto] = DETALLE.zona;
        const p = this.piezas(this.m._dalverin_detalle(this.textos, this.longitudes, hoja.BorrarVisible, ancho, alto));
        const n = DATOS.elecciones.length;
        const r = { mensajes: p.slice(0, n), elegidas: p.slice(n, 2 * n), detalle: null };
        let k = 2 * n;
        if (p[k++] !== "1") return r;
        const d = (r.detalle = { valores: {}, motivos: {} });
        d.datos = p[k++];
        for (const clave of DETALLE.renglones) {
            d.valores[clave] = p[k++];
            d.motivos[clave] = p[k++];
        }
        d.nota = p[k++];
        d.texto = p[k++];
        d.copiar = p[k++];
        d.hoja = p.slice(k + 1, (k += 1 + Number(p[k])));
        d.dibujo = LeerDibujo(p, k);
        return r;
    }

    // Un dato de varios bobinados tal como se teclea: el número con el punto ("" si no lo
    // es) y el mensaje de por qué no sirve ("" si sirve).
    datoDeBobinados(texto, separador) {
        this.escribirTextos([texto, separador]);
        const [valor, mensaje] = this.piezas(this.m._dalverin_dato_de_bobinados(this.textos, this.longitudes));
        return { valor, mensaje };
    }

    // Un diseño de varios bobinados, desde el texto (o los bytes) de su archivo: el error
    // del lector, o el archivo como lo escribe el núcleo, sus datos con el separador de la
    // página y, si se calcula, sus cifras (Enlace.cpp dice en qué orden).
    bobinados(archivo, separador) {
        this.escribirTextos([archivo, separador]);
        const p = this.piezas(this.m._dalverin_bobinados(this.textos, this.longitudes));
        let k = 0;
        if (p[k++] !== "1") return { error: p[k] };
        const r = { archivo: p[k++], f: p[k++], V1: p[k++], secundarios: [] };
        for (let n = Number(p[k++]); n > 0; n--, k += 4) r.secundarios.push({ nombre: p[k], tipo: p[k + 1], tension: p[k + 2], corriente: p[k + 3] });
        r.elecciones = p.slice(k, (k += DATOS.elecciones.length));
        r.falla = p[k++];
        r.texto = p[k++];
        if (r.falla) return r;
        const llamados = r.secundarios.map(() => p[k++]);
        r.bloques = [];
        for (let n = Number(p[k++]); n > 0; n--) {
            const bloque = { titulo: p[k++], renglones: [] };
            for (let m = Number(p[k++]); m > 0; m--, k += 4) bloque.renglones.push({ clave: p[k], etiqueta: p[k + 1], valor: p[k + 2], conUnidad: p[k + 3] });
            r.bloques.push(bloque);
        }
        // Lo que el anuncio toma de la lista, por su clave: el valor sin unidad.
        const Valores = (bloque) => Object.fromEntries(bloque.renglones.map((x) => [x.clave, x.valor]));
        r.nucleo = Valores(r.bloques[0]);
        r.resultados = llamados.map((llamado, j) => ({ llamado, cifras: Valores(r.bloques[j + 1]) }));
        r.veredicto = p[k++];
        r.avisos = [];
        for (let n = Number(p[k++]); n > 0; n--) r.avisos.push(p[k++]);
        r.supuestos = p[k++];
        r.hoja = p.slice(k + 1, (k += 1 + Number(p[k])));
        r.dibujo = LeerDibujo(p, k);
        return r;
    }
}

// El dibujo desde la pieza k, como lo dice Enlace.h; sin dibujo, sus partes son null.
function LeerDibujo(p, k) {
    const d = { descripcion: p[k++], partes: null };
    if (p[k++] !== "1") return d;
    d.aEscala = p[k++] === "1";
    d.partes = [];
    for (let n = Number(p[k++]); n > 0; n--, k += 7)
        d.partes.push({ tipo: p[k], bobinado: Number(p[k + 1]), x: p[k + 2], y: p[k + 3], ancho: p[k + 4], alto: p[k + 5], cortado: p[k + 6] === "1" });
    d.leyendas = d.partes.filter((parte) => parte.tipo === "bobinado").map(() => p[k++]);
    d.hueco = p[k++];
    d.desborda = d.partes.some((parte) => parte.tipo === "desborde" && Number(parte.ancho) > 0);
    return d;
}

const Decodificador = new TextDecoder();

// Como TextEncoder.encodeInto, pero sin su costo por llamada en textos tan cortos (bench.sh
// mide los dos: este es decenas de veces más rápido); un sustituto suelto se escribe como
// U+FFFD, igual que allí.
export function EscribirUtf8(texto, bytes, pos) {
    for (let i = 0; i < texto.length; i++) {
        let c = texto.charCodeAt(i);
        if (c < 0x80) {
            bytes[pos++] = c;
            continue;
        }
        if (c >= 0xd800 && c <= 0xdfff) {
            const d = texto.charCodeAt(i + 1);
            if (c <= 0xdbff && d >= 0xdc00 && d <= 0xdfff) {
                c = 0x10000 + ((c - 0xd800) << 10) + (d - 0xdc00);
                i++;
            } else {
                c = 0xfffd;
            }
        }
        if (c < 0x800) {
            bytes[pos++] = 0xc0 | (c >> 6);
        } else if (c < 0x10000) {
            bytes[pos++] = 0xe0 | (c >> 12);
            bytes[pos++] = 0x80 | ((c >> 6) & 63);
        } else {
            bytes[pos++] = 0xf0 | (c >> 18);
            bytes[pos++] = 0x80 | ((c >> 12) & 63);
            bytes[pos++] = 0x80 | ((c >> 6) & 63);
        }
        bytes[pos++] = 0x80 | (c & 63);
    }
    return pos;
}
