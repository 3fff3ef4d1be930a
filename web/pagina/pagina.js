// La página no calcula ni comprueba nada: lleva los textos de las cajas al núcleo en
// WebAssembly (el mismo C++ del escritorio), muestra lo que vuelve y abre las ventanas.
"use strict";
(() => {
    // Los nombres de los campos, cómo se arma una hoja y la forma de la respuesta del enlace
    // salen, al construir, de CamposHoja y de Enlace.h.
    const DATOS = window.DalverinDatos;
    const { nombres: CAMPOS, hoja: HojaDesde, textos: TextosDe, respuesta: RESPUESTA, detalle: DETALLE, bobinados: BOBINADOS } = DATOS;

    // El separador decimal sale del idioma del navegador, como en el escritorio sale de la
    // configuración regional: "," para es-ES, "." para es-MX o en. Se averigua después de la
    // primera pintura: preparar Intl lleva decenas de milisegundos.
    let separador = null;
    function Separador() {
        if (separador === null) {
            try {
                const parte = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
                separador = parte ? parte.value : ".";
            } catch {
                separador = ".";
            }
        }
        return separador;
    }

    // El WebAssembly del núcleo, comprimido con gzip, viene en la página misma, en un bloque
    // que el navegador no ejecuta al cargar. Se compila fuera del hilo principal (leer el
    // base64, descomprimir y compilar son pasos del navegador que no lo ocupan) y el núcleo se
    // arma apenas sale el primer cuadro: antes, le quitaría tiempo a la pintura; después, al
    // primer cálculo.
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
    let enlace = null;
    function Nucleo() {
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
    requestAnimationFrame(() => setTimeout(() => Nucleo().catch(AnotarFalla), 0));

    const NavegadorViejo = () =>
        typeof WebAssembly !== "object" || typeof DecompressionStream !== "function" || typeof fetch !== "function";
    let fallaAnotada = false;
    function AnotarFalla(error) {
        if (fallaAnotada) return;
        fallaAnotada = true;
        console.error(
            NavegadorViejo()
                ? "Dalverin: este navegador no tiene WebAssembly, DecompressionStream o fetch; no se puede armar el núcleo."
                : "Dalverin: no se pudo armar el núcleo del cálculo.",
            error
        );
    }
    // Lo que cuesta se hace cuando la ventana ya se vio: la primera pintura queda registrada
    // recién cuando el hilo principal se desocupa. Si el navegador no la informa, al rato.
    let preparado;
    const preparacion = new Promise((listo) => (preparado = listo));
    let preparada = false;
    function Preparar() {
        if (preparada) return;
        preparada = true;
        // El foco empieza en la frecuencia; se pone aquí y no con autofocus, que atrasa la
        // primera pintura. Si el usuario ya eligió otra caja, se queda donde está.
        if (document.activeElement === document.body) cajas.Frecuencia.focus();
        SeguirDisposicion();
        Separador();
        // Si el primer cuadro no llegó a pedirlo. Una falla se anota ya; el usuario la sabrá
        // al pulsar Calcular.
        Nucleo().catch(AnotarFalla);
        preparado();
    }
    if (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes?.includes("paint")) {
        new PerformanceObserver((lista, observador) => {
            if (lista.getEntriesByName("first-contentful-paint").length) {
                observador.disconnect();
                setTimeout(Preparar, 0);
            }
        }).observe({ type: "paint", buffered: true });
    }
    setTimeout(Preparar, 1000);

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

        // La comprobación de la hoja con las cinco elecciones, textos en el orden de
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
            const d = (r.detalle = { cifras: {}, motivos: {}, rasgos: {} });
            d.datos = p[k++];
            for (const [nombre] of DETALLE.cifras) {
                d.cifras[nombre] = p[k++];
                d.motivos[nombre] = p[k++];
            }
            for (const nombre of DETALLE.rasgos) d.rasgos[nombre] = p[k++];
            d.nota = p[k++];
            d.texto = p[k++];
            d.copiar = p[k++];
            d.descripcion = p[k++];
            d.partes = null;
            if (p[k++] === "1") {
                d.partes = {};
                for (const parte of DETALLE.partes) {
                    d.partes[parte] = { x: p[k], y: p[k + 1], ancho: p[k + 2], alto: p[k + 3] };
                    k += 4;
                }
                d.cortado = p[k] === "1";
            }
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
            const Cifras = (lista) => Object.fromEntries(lista.map(([nombre]) => [nombre, p[k++]]));
            r.nucleo = Cifras(BOBINADOS.nucleo);
            r.awg1 = p[k++];
            r.resultados = r.secundarios.map(() => {
                const rectificado = p[k++] === "1";
                return { rectificado, cifras: Cifras(BOBINADOS.secundario), awg: p[k++], llamado: p[k++], titulo: p[k++] };
            });
            r.chapa = p[k++];
            r.comprobacion = Cifras(BOBINADOS.comprobacion);
            r.cabe = p[k++] === "1";
            r.dentroDeClase = p[k++] === "1";
            r.veredicto = p[k++];
            r.avisos = [];
            for (let n = Number(p[k++]); n > 0; n--) r.avisos.push(p[k++]);
            r.supuestos = p[k++];
            r.dibujo = null;
            if (p[k++] !== "1") return r;
            const Rect = () => ({ x: p[k++], y: p[k++], ancho: p[k++], alto: p[k++] });
            const [hierro, lengueta, ventana] = [Rect(), Rect(), Rect()];
            const capas = [Rect(), ...r.secundarios.map(Rect)];
            const [libre, desborde] = [Rect(), Rect()];
            r.dibujo = { hierro, lengueta, ventana, capas, libre, desborde, cortado: p[k++] === "1", aEscala: p[k++] === "1", descripcion: p[k++] };
            return r;
        }
    }

    const Decodificador = new TextDecoder();

    // Como TextEncoder.encodeInto, pero sin su costo por llamada en textos tan cortos (bench.sh
    // mide los dos: este es decenas de veces más rápido); un sustituto suelto se escribe como
    // U+FFFD, igual que allí.
    function EscribirUtf8(texto, bytes, pos) {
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


    // Para las pruebas y las medidas: el mismo camino que sigue el botón Calcular.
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

    function HojaVacia() {
        return HojaDesde(["0", ...CAMPOS.map(() => "")], 0);
    }

    // ---- La marca de fin ----

    // Lo que el usuario empieza puede terminar tarde: tras un mensaje, cuyo evento "close" llega
    // una tarea después de ocultarse el diálogo (en Chromium, hasta 15 ms), tras armarse el
    // núcleo o con el anuncio, que espera su momento. Quien no mira la pantalla (una prueba, una
    // ayuda técnica) no puede saber por lo que ve cuándo la página dejó de escribir: la última
    // caja, Borrar y el foco llegan al final. Por eso, cada vez que no le queda nada empezado,
    // data-terminadas sube en la raíz, y Dalverin.terminada se cumple. El usuario no nota nada.
    const raiz = document.documentElement;
    let enCurso = 0;
    let terminadas = 0;
    let fin = null;
    let avisarFin = null;
    raiz.dataset.terminadas = terminadas;
    async function Hacer(accion, ...argumentos) {
        enCurso++;
        try {
            return await accion(...argumentos);
        } finally {
            if (--enCurso === 0) {
                raiz.dataset.terminadas = ++terminadas;
                avisarFin?.(terminadas);
                fin = avisarFin = null;
            }
        }
    }
    // Cuántas veces terminó la página, cuando ya no le quede nada empezado.
    const Terminada = () => (enCurso === 0 ? Promise.resolve(terminadas) : (fin ??= new Promise((listo) => (avisarFin = listo))));

    // Lo que espera su momento (un anuncio) sigue siendo parte de lo que se hace hasta que se
    // hace o se cancela; Demorar devuelve con qué cancelarlo.
    function Demorar(hacer, ms) {
        let cancelar;
        Hacer(
            () =>
                new Promise((listo) => {
                    const plazo = setTimeout(() => {
                        hacer();
                        listo();
                    }, ms);
                    cancelar = () => {
                        clearTimeout(plazo);
                        listo();
                    };
                })
        );
        return () => cancelar();
    }

    // ---- Form1 ----

    const form1 = document.getElementById("Form1");
    const cajas = Object.fromEntries(CAMPOS.map((c) => [c, document.getElementById(c)]));
    const borrar = form1.querySelector('button[data-accion="Borrar"]');
    const anuncio = document.getElementById("Anuncio");
    let hoja = HojaVacia();
    let calculando = false;
    // Lo que había en las cajas cuando el cálculo en curso las leyó.
    let leidas = null;

    const DATOS_DE_ENTRADA = DATOS.enLaDireccion.map(([campo]) => campo);
    const RESULTADOS = CAMPOS.filter((c) => !DATOS_DE_ENTRADA.includes(c));
    const DatosEnLasCajas = () => DATOS_DE_ENTRADA.map((c) => cajas[c].value);

    function LeerCajas() {
        for (const c of CAMPOS) hoja[c] = cajas[c].value;
        leidas = { ...hoja };
    }

    // Con qué datos escribió el núcleo cada resultado que se ve. Lo que el usuario escribe a
    // mano en un resultado no sale de ningún cálculo.
    const origen = new Map();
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
                caja.dataset.nombreAccesible ??= caja.getAttribute("aria-label");
                caja.setAttribute("aria-label", caja.dataset.nombreAccesible + (anterior ? ", del cálculo anterior" : ""));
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

    // Quien no ve la ventana oye, tras cada cálculo, los resultados que se llevan al taller;
    // tras uno rechazado, solo su mensaje, que dice el diálogo.
    let anunciando = null;
    function Anunciar(partes = []) {
        // Se vacía antes: el mismo anuncio dos veces seguidas también se oye.
        anunciando?.();
        anunciando = null;
        anuncio.textContent = "";
        if (partes.length) anunciando = Demorar(() => (anuncio.textContent = partes.join(", ") + "."), 50);
    }
    const Resumen = () =>
        DATOS.anuncio.filter(([campo]) => hoja[campo] !== "").map(([campo, simbolo, unidad]) => `${simbolo}: ${hoja[campo]}${unidad ? " " + unidad : ""}`);

    async function Calcular_Click() {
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

    function Borrar_Click() {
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

    const mensaje = document.getElementById("Mensaje");
    const botonesDelMensaje = mensaje.querySelector("form");
    const aceptar = document.getElementById("Aceptar");
    let mensajes = 0;
    // Un mensaje con Aceptar o, con respuestas, una pregunta con un botón por respuesta, el
    // primero con el foco. Se cumple con la respuesta elegida; "" si se cerró con Escape.
    function MostrarMensaje(texto, respuestas = null) {
        document.getElementById("MensajeTexto").textContent = texto;
        botonesDelMensaje.replaceChildren(
            ...(respuestas ? respuestas.map((r) => Object.assign(document.createElement("button"), { value: r, textContent: r })) : [aceptar])
        );
        // Cuántos van desde que se abrió la página: dos mensajes seguidos se distinguen.
        mensaje.dataset.numero = ++mensajes;
        mensaje.returnValue = "";
        const anterior = document.activeElement;
        mensaje.showModal();
        return new Promise((listo) =>
            mensaje.addEventListener(
                "close",
                () => {
                    // El evento llega una tarea después de ocultarse el diálogo (en Chromium,
                    // hasta 15 ms): el usuario pudo abrir una ventana mientras tanto, y el foco
                    // se queda en ella. Vuelve al control de antes solo si se perdió: en el
                    // cuerpo de la página o todavía en el diálogo.
                    const ahora = document.activeElement;
                    const perdido = !ahora || ahora === document.body || mensaje.contains(ahora);
                    if (perdido && anterior && anterior.isConnected) anterior.focus();
                    listo(mensaje.returnValue);
                },
                { once: true }
            )
        );
    }

    // Cada botón dice su acción (sale de las tablas al construir), y aquí se despacha por ella.
    const acciones = {
        Calcular: Calcular_Click,
        Borrar: Borrar_Click,
        Mostrar: (boton) => Mostrar(boton.dataset.ventana, boton),
        Ocultar: (boton) => Ocultar(boton.closest(".ventana")),
        Terminar: Terminar,
        Copiar: Copiar,
        AgregarSecundario: (boton) => AgregarSecundario(boton.closest(".ventana")),
        QuitarSecundario: QuitarSecundario,
        AbrirDiseno: (boton) => boton.closest(".ventana").querySelector('input[type="file"]').click(),
        GuardarDiseno: (boton) => GuardarDiseno(boton.closest(".ventana")),
    };
    function Despachar(e) {
        const b = e.target.closest("button[data-accion]");
        if (b && e.currentTarget.contains(b)) Hacer(acciones[b.dataset.accion], b);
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
    function SeguirDisposicion() {
        const columna = getComputedStyle(form1).display === "flex";
        for (const caja of resultados) caja.readOnly = columna;
    }
    // Se mira al preparar la página, después de la primera pintura, y cuando cambia el tamaño
    // de la ventana del navegador (o su zoom).
    addEventListener("resize", () => {
        SeguirDisposicion();
        RecortarTodas();
    });

    // ---- La dirección de la página: #f=50&v1=220&v2=12&i2=2&chapa=auto&acero=... ----

    // Los datos van en la dirección siempre con ".", para que sirva en cualquier idioma; en las
    // cajas, con el separador de la página.
    // Un dato más largo que esto no es uno que alguien quiera enviar (un número pegado con un
    // millón de ceros) y haría de la dirección un texto enorme: entonces la dirección queda
    // sin datos. Cortarlo daría otro número.
    const LARGO_EN_LA_DIRECCION = 64;
    function GuardarEnLaDireccion() {
        const sep = Separador();
        const parametros = new URLSearchParams();
        const largo = DATOS.enLaDireccion.some(([campo]) => hoja[campo].length > LARGO_EN_LA_DIRECCION);
        for (const [campo, nombre] of largo ? [] : DATOS.enLaDireccion)
            if (hoja[campo] !== "") parametros.set(nombre, sep === "." ? hoja[campo] : hoja[campo].replaceAll(sep, "."));
        CambiarDireccion(parametros);
    }

    // Las cinco elecciones van siempre tras los datos: quien abre la dirección ve la misma
    // comprobación, sean cuales sean las que recuerda su navegador. Sin datos, la dirección
    // queda vacía.
    function CambiarDireccion(parametros) {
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
    const desdeLaDireccion = preparacion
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

    // ---- Ventanas secundarias ----

    // Cada una existe a lo sumo una vez: se crea al mostrarse por primera vez, centrada; su
    // propio botón la oculta y la conserva; su cuadro de cierre la destruye. Al cerrarse de
    // un modo u otro, el foco vuelve al control que la abrió.
    const ventanas = new Map();
    let arriba = 10;

    function Mostrar(nombre, abridor) {
        let v = ventanas.get(nombre);
        if (!v) {
            v = Crear(nombre);
            ventanas.set(nombre, v);
        }
        if (abridor) v.abridor = abridor;
        if (nombre === DETALLE_NOMBRE) SeguirDetalle();
        v.hidden = false;
        AlFrente(v);
        // En la columna (un teléfono), el detalle se abre por arriba, con el foco en su
        // título: Copiar, que la tabla elige, queda al pie de una ventana que hay que recorrer.
        if (nombre === DETALLE_NOMBRE && getComputedStyle(v).getPropertyValue("--columna").trim() === "1") {
            const titulo = v.querySelector(".titulo");
            titulo.tabIndex = -1;
            titulo.focus({ preventScroll: true });
            v.querySelector(".cliente").scrollTop = 0;
            return v;
        }
        // La primera vez, el control que la tabla elige o el primero que no sea un enlace: en
        // la del autor, Salir, como en el escritorio.
        const foco =
            v.ultimoFoco && v.ultimoFoco.isConnected && !v.ultimoFoco.matches(".titulo")
                ? v.ultimoFoco
                : (v.querySelector("[data-foco]") ?? Enfocables(v).find((e) => !e.matches("a")));
        foco.focus();
        AlaVista(v, foco);
        return v;
    }

    // El control con el foco, a la vista, cada vez que la ventana se abre. Con zoom grande el
    // área cliente se recorre, y el navegador no siempre lo lleva hasta él al enfocarlo; la
    // primera vez, además, un dibujo que termina de leerse después lo corre hacia abajo.
    function AlaVista(v, foco) {
        const mostrar = () => {
            if (document.activeElement === foco && !v.hidden) foco.scrollIntoView({ block: "nearest", inline: "nearest" });
        };
        mostrar();
        for (const img of v.querySelectorAll("img"))
            if (!img.complete)
                Hacer(
                    () =>
                        new Promise((leida) => {
                            img.addEventListener("load", () => leida(mostrar()), { once: true });
                            img.addEventListener("error", leida, { once: true });
                        })
                );
    }

    function Crear(nombre) {
        const v = document.getElementById("plantilla-" + nombre).content.firstElementChild.cloneNode(true);
        document.body.appendChild(v);
        v.style.left = Math.max(0, (innerWidth - v.offsetWidth) / 2) + "px";
        v.style.top = Math.max(0, (innerHeight - v.offsetHeight) / 2) + "px";
        v.addEventListener("click", Despachar);
        v.querySelector(".cerrar").addEventListener("click", () => Hacer(Cerrar, v));
        v.addEventListener("focusin", (e) => (v.ultimoFoco = e.target));
        v.addEventListener("pointerdown", () => AlFrente(v));
        // Escape cierra la ventana que tiene el foco, como un diálogo de la web; en la
        // pregunta de salida es "No".
        v.addEventListener("keydown", (e) => {
            if (e.key === "Escape") {
                e.preventDefault();
                Hacer(Ocultar, v);
            }
        });
        Arrastrable(v);
        if (v.classList.contains("autor")) PrepararAutor(v);
        if (nombre === DETALLE_NOMBRE) PrepararDetalle(v);
        if (nombre === BOBINADOS.nombre) PrepararBobinados(v);
        return v;
    }

    // El cuadro de cierre: un diseño de varios bobinados con cambios sin guardar no se pierde
    // sin preguntar.
    async function Cerrar(v) {
        if (v.dataset.nombre === BOBINADOS.nombre && !(await PuedeDescartarBobinados(v))) return;
        Destruir(v);
    }

    function Destruir(v) {
        v.remove();
        ventanas.delete(v.dataset.nombre);
        // Cerrado, el diseño de varios bobinados deja la dirección.
        if (v.dataset.nombre === BOBINADOS.nombre && bobinadosEnLaDireccion !== null) {
            bobinadosEnLaDireccion = null;
            CambiarDireccion(new URLSearchParams(location.hash.slice(1)));
        }
        DevolverFoco(v);
    }

    function Ocultar(v) {
        v.hidden = true;
        DevolverFoco(v);
    }

    // Al control que abrió la ventana; si ya no se ve (su ventana se ocultó o se cerró), al
    // que abrió aquella, y si no, a la frecuencia.
    const Visible = (e) => e && e.isConnected && !e.hidden && !e.closest("[hidden]");
    function DevolverFoco(v) {
        let destino = v.abridor;
        while (destino && !Visible(destino)) destino = destino.closest(".ventana")?.abridor;
        (destino ?? cajas.Frecuencia).focus({ preventScroll: true });
    }

    function AlFrente(v) {
        v.style.zIndex = ++arriba;
    }

    function Arrastrable(v) {
        const barra = v.querySelector(".barra");
        barra.addEventListener("pointerdown", (e) => {
            if (e.target.closest(".cerrar")) return;
            const x0 = e.clientX - v.offsetLeft;
            const y0 = e.clientY - v.offsetTop;
            barra.setPointerCapture(e.pointerId);
            const mover = (m) => {
                v.style.left = m.clientX - x0 + "px";
                v.style.top = Math.max(0, m.clientY - y0) + "px";
            };
            barra.addEventListener("pointermove", mover);
            barra.addEventListener("lostpointercapture", () => barra.removeEventListener("pointermove", mover), {
                once: true,
            });
        });
    }

    // Los enlaces de correo se ponen del color resaltado bajo el puntero y vuelven a azul
    // sobre el fondo.
    function PrepararAutor(v) {
        const enlaces = [...v.querySelectorAll(".enlace")];
        const cliente = v.querySelector(".cliente");
        const azul = enlaces[0].style.color;
        enlaces.forEach((a) => a.addEventListener("mousemove", () => (a.style.color = DATOS.resaltado)));
        cliente.addEventListener("mousemove", (e) => {
            if (e.target === cliente || e.target.classList.contains("linea"))
                enlaces.forEach((a) => (a.style.color = azul));
        });
        // Salir es el botón por omisión: Enter lo pulsa, salvo sobre un enlace, que se sigue.
        v.addEventListener("keydown", (e) => {
            if (e.key === "Enter" && !e.target.closest("a")) {
                e.preventDefault();
                Hacer(Ocultar, v);
            }
        });
    }

    // ---- Detalle del diseño ----

    // Como en el escritorio, la ventana, si existe, sigue a la hoja, también oculta: muestra
    // la comprobación de la hoja del último cálculo completo (comprobada), con su primer
    // renglón diciendo de qué datos es; tras Borrar o un cálculo que terminó en un mensaje, no
    // hay ninguna. El núcleo decide si la hoja está completa.
    const DETALLE_NOMBRE = "DetalleDelDiseno";
    let comprobada = null;
    function SeguirDetalle() {
        const v = ventanas.get(DETALLE_NOMBRE);
        if (!v) return;
        if (!enlace) {
            MostrarDetalle(v, null);
            Hacer(() => Nucleo().then(SeguirDetalle, AnotarFalla));
            return;
        }
        MostrarDetalle(v, comprobada && enlace.comprobar(comprobada, Separador(), ParaElNucleo(elecciones)).detalle);
    }

    // Las cinco elecciones, por nombre: [nombre, nombre en la dirección, por omisión, si es un
    // número]. Se guardan con el punto, como en la dirección; al núcleo van con el separador
    // de la página.
    const ELECCIONES = DATOS.elecciones;
    const POR_OMISION = Object.fromEntries(ELECCIONES.map(([nombre, , omision]) => [nombre, omision]));
    const ParaElNucleo = (e) => ELECCIONES.map(([nombre, , , numero]) => (numero ? e[nombre].replaceAll(".", Separador()) : e[nombre]));
    const RECORDADAS = "dalverin.elecciones";
    // Las recordadas, como texto: las que no sirvan las descarta el núcleo al leerlas. Un
    // navegador que no deja guardar nada anda igual, con las de omisión.
    let elecciones = { ...POR_OMISION };
    try {
        const guardadas = JSON.parse(localStorage.getItem(RECORDADAS));
        for (const [nombre] of ELECCIONES) if (typeof guardadas?.[nombre] === "string") elecciones[nombre] = guardadas[nombre];
    } catch {}
    let eleccionesLeidas = false;

    // Lee las elecciones con el núcleo y las toma, escritas como él las escribe, y las recuerda.
    // Con porOmision, una que no sirve queda como por omisión; si no, no se toma nada y vuelven
    // los mensajes de las que no sirven. Al arrancar no se toca la dirección, que todavía no
    // se leyó.
    function Elegir(candidatas, { porOmision = false, direccion = true, textos = ParaElNucleo(candidatas) } = {}) {
        if (!enlace) return [];
        const r = enlace.comprobar(HojaVacia(), Separador(), textos);
        const malas = r.mensajes.filter((m) => m !== "");
        if (malas.length && !porOmision) return malas;
        const sep = Separador();
        ELECCIONES.forEach(([nombre, , , numero], k) => (elecciones[nombre] = numero ? r.elegidas[k].replaceAll(sep, ".") : r.elegidas[k]));
        eleccionesLeidas = true;
        try {
            localStorage.setItem(RECORDADAS, JSON.stringify(elecciones));
        } catch {}
        if (direccion) CambiarDireccion(new URLSearchParams(location.hash.slice(1)));
        const v = ventanas.get(DETALLE_NOMBRE);
        if (v) MostrarElecciones(v);
        SeguirDetalle();
        return [];
    }

    // Las listas muestran las elecciones que hay; la caja de la temperatura también, salvo
    // mientras el usuario escribe en ella.
    function MostrarElecciones(v) {
        for (const [nombre, , , numero] of ELECCIONES) {
            const control = v.querySelector(`[id="e-${nombre}"]`);
            if (document.activeElement === control) continue;
            control.value = numero ? elecciones[nombre].replaceAll(".", Separador()) : elecciones[nombre];
            if (numero) MensajeDeEleccion(control, "");
        }
    }

    function MensajeDeEleccion(control, texto) {
        document.getElementById(control.id + "-mensaje").textContent = texto;
        if (texto) control.setAttribute("aria-invalid", "true");
        else control.removeAttribute("aria-invalid");
    }

    // Cambiar una elección rehace la comprobación en el acto. La temperatura se toma en cuanto
    // se lee; el mensaje de una que no sirve se da al dejarla, y hasta que se corrija sigue la
    // última que sirvió.
    function PrepararDetalle(v) {
        const cambiar = (e, alDejar) => {
            const nombre = e.target.id.slice(2);
            const k = ELECCIONES.findIndex(([n]) => n === nombre);
            if (k < 0) return;
            if (!eleccionesLeidas) Elegir(elecciones, { porOmision: true });
            const textos = ParaElNucleo(elecciones);
            textos[k] = e.target.value;
            const malas = Elegir(elecciones, { textos });
            if (e.target.tagName === "INPUT" && (malas.length === 0 || alDejar)) MensajeDeEleccion(e.target, malas.join(" "));
        };
        v.addEventListener("input", (e) => e.target.tagName === "INPUT" && Hacer(cambiar, e, false));
        v.addEventListener("change", (e) => Hacer(cambiar, e, true));
        // Enter en la temperatura la toma, como en las cajas de datos; no cierra nada.
        v.addEventListener("keydown", (e) => {
            if (e.key === "Enter" && e.target.matches(".elecciones input")) {
                e.preventDefault();
                Hacer(cambiar, e, true);
            }
        });
        if (enlace && !eleccionesLeidas) Elegir(elecciones, { porOmision: true });
        MostrarElecciones(v);
    }

    function MostrarDetalle(v, d) {
        v.detalle = d;
        const cifras = v.querySelector(".cifras");
        const dibujo = v.querySelector(".dibujo-detalle");
        const datos = v.querySelector(".datos-detalle");
        cifras.hidden = dibujo.hidden = datos.hidden = !d;
        datos.textContent = d ? d.datos : "";
        for (const nombre of DETALLE.rasgos) v.querySelector(`[id="d-${nombre}"]`).value = d ? d.rasgos[nombre] : "";
        const nota = d ? d.nota : DETALLE.sin;
        v.querySelector('textarea[data-nombre="Nota"]').value = nota;
        v.querySelector(".nota-impresa").textContent = nota;
        for (const [nombre, unidad] of DETALLE.cifras) {
            const caja = v.querySelector(`[id="d-${nombre}"]`);
            // Una cifra sin valor dice por qué, en su ayuda y al lector de pantalla.
            const motivo = d ? d.motivos[nombre] : "";
            caja.value = !d ? "" : motivo || !unidad ? d.cifras[nombre] : `${d.cifras[nombre]} ${unidad}`;
            caja.scrollLeft = 0;
            for (const atributo of ["title", "aria-description"])
                if (motivo) caja.setAttribute(atributo, motivo);
                else caja.removeAttribute(atributo);
        }
        if (d) Dibujar(dibujo, d);
    }

    // Las partes las calcula el núcleo en la zona de la chapa, la caja de vista del SVG.
    function Dibujar(dibujo, d) {
        const svg = dibujo.querySelector("svg");
        const leyenda = dibujo.querySelector(".leyenda");
        dibujo.setAttribute("aria-description", d.descripcion);
        dibujo.querySelector(".sin-dibujo").hidden = d.partes !== null;
        svg.style.display = leyenda.style.display = d.partes ? "" : "none";
        if (!d.partes) return;
        const { partes } = d;
        for (const [clase, parte] of [["hierro", "hierro"], ["hueco", "ventana"], ["contorno", "ventana"], ["primario", "primario"], ["secundario", "secundario"], ["desborde", "desborde"]])
            for (const e of svg.querySelectorAll("rect." + clase)) {
                const r = partes[parte];
                e.setAttribute("x", r.x);
                e.setAttribute("y", r.y);
                e.setAttribute("width", r.ancho);
                e.setAttribute("height", r.alto);
            }
        // El eje de la lengüeta: el dibujo muestra solo su mitad.
        const eje = svg.querySelector(".eje");
        const l = partes.lengueta;
        eje.setAttribute("x1", l.x);
        eje.setAttribute("x2", l.x);
        eje.setAttribute("y1", l.y);
        eje.setAttribute("y2", Number(l.y) + Number(l.alto));
        // Sin hueco libre, su renglón en la leyenda lo toma lo que no cabe.
        const desborda = Number(partes.desborde.ancho) > 0;
        leyenda.querySelector('[data-parte="libre"]').hidden = desborda;
        const desborde = leyenda.querySelector('[data-parte="desborde"]');
        desborde.hidden = !desborda;
        desborde.querySelector("span").textContent = d.cortado ? DETALLE.noCabeCortado : DETALLE.noCabe;
    }

    // El mismo texto que dalverin-calc --detalle. Desde el disco, o si el navegador no deja
    // escribir en el portapapeles, se copia como siempre: seleccionado.
    async function Copiar(boton) {
        const v = boton.closest(".ventana");
        const texto = v.paraCopiar ?? (v.detalle ? v.detalle.copiar : DETALLE.sin + "\n");
        try {
            await navigator.clipboard.writeText(texto);
            return;
        } catch {}
        const area = Object.assign(document.createElement("textarea"), { value: texto, className: "oculto" });
        v.appendChild(area);
        area.select();
        const copiado = document.execCommand("copy");
        area.remove();
        boton.focus();
        if (!copiado) await MostrarMensaje("Este navegador no dejó copiar la comprobación: selecciónela en la nota y cópiela desde allí.-");
    }

    // Lo impreso lleva la comprobación de la hoja aunque su ventana no se haya abierto: se
    // crea oculta, y así queda.
    addEventListener("beforeprint", () => {
        if (!form1.isConnected) return;
        // Con la de varios bobinados a la vista, se imprime ella sola.
        const bobinados = ventanas.get(BOBINADOS.nombre);
        document.body.classList.toggle("imprime-bobinados", Boolean(bobinados && !bobinados.hidden));
        // Con letra grande (o con el tamaño mínimo del navegador), la ventana no cabe a lo
        // ancho de la hoja: se imprime en renglones. Firefox no aplica al imprimir la consulta
        // de contenedor que en la pantalla elige la columna; la hoja de estilo da las dos medidas.
        const medidas = getComputedStyle(form1);
        const ancho = (nombre) => parseFloat(medidas.getPropertyValue(nombre));
        document.body.classList.toggle("imprime-en-renglones", ancho("--ancho-de-la-ventana") > ancho("--ancho-de-la-hoja") + 0.5);
        if (!ventanas.has(DETALLE_NOMBRE)) {
            const v = Crear(DETALLE_NOMBRE);
            v.hidden = true;
            ventanas.set(DETALLE_NOMBRE, v);
        }
        SeguirDetalle();
    });

    // ---- Varios bobinados ----

    // La ventana guarda su diseño como el texto de su archivo, la misma forma que va al disco y
    // a la dirección; el núcleo lo lee, lo calcula y lo escribe. Los datos se juzgan mientras se
    // teclean, y cada cambio que da un diseño que se lee rehace los resultados; con un dato que
    // no sirve, quedan los del último, atenuados.
    const TIPOS = Object.fromEntries(BOBINADOS.tipos.map(([nombre, rectificado]) => [nombre, { rectificado }]));
    // #...&bobinados={"formato":...}: el archivo sin blancos, codificado como cualquier valor de
    // la dirección.
    const BOBINADOS_EN_LA_DIRECCION = "bobinados";
    let bobinadosEnLaDireccion = null;
    // Como en el escritorio, el diseño tiene cambios sin guardar desde que el usuario cambia
    // algo en la ventana hasta que lo guarda o abre otro; archivo es el nombre con que se guardó
    // o del que se abrió ("" si ninguno). La ventana existe una vez: esto es de la que haya.
    const guardadoDeBobinados = { sinGuardar: false, archivo: "" };

    function PrepararBobinados(v) {
        v.archivo = null;
        v.paraCopiar = BOBINADOS.falla + "\n";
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
    function MostrarDatosDeBobinados(v, d) {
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

    function AgregarSecundario(v) {
        if (v.querySelectorAll(".secundarios tbody tr").length >= BOBINADOS.maximo) return;
        const fila = NuevaFila(v, { nombre: "", tipo: "ca", tension: "", corriente: "" });
        guardadoDeBobinados.sinGuardar = true;
        Renumerar(v);
        fila.querySelector("select").focus();
        RehacerBobinados(v);
    }

    // El foco pasa a la fila que toma su lugar, o a la anterior si era la última.
    function QuitarSecundario(boton) {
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
        Renumerar(v);
        const archivo = ArchivoDeLaVentana(v);
        const resultados = v.querySelector(".resultados-bobinados");
        const falla = v.querySelector(".falla");
        if (archivo === null) {
            // Sin resultados de antes, el porqué de que no los haya.
            resultados.classList.toggle("anterior", v.archivo !== null);
            if (v.archivo === null) {
                falla.textContent = BOBINADOS.falla;
                falla.hidden = false;
            }
            v.vigente = false;
            return;
        }
        const r = enlace.bobinados(archivo, Separador());
        if (r.error) {
            // Un valor que el lector no admite (una temperatura fuera de rango): su mensaje, y
            // los resultados de antes, atenuados.
            falla.textContent = r.error;
            falla.hidden = false;
            resultados.classList.toggle("anterior", v.archivo !== null);
            v.vigente = false;
            return;
        }
        MostrarBobinados(v, r, anunciar);
    }

    function MostrarBobinados(v, r, anunciar = false) {
        v.archivo = r.archivo;
        v.vigente = true;
        v.paraCopiar = r.texto;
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
        bobinadosEnLaDireccion = JSON.stringify(JSON.parse(r.archivo));
        CambiarDireccion(new URLSearchParams(location.hash.slice(1)));
        if (r.falla) {
            AnunciarBobinados(v, [r.falla], anunciar);
            return;
        }
        const ConUnidad = (texto, unidad) => (unidad && texto !== "—" ? `${texto} ${unidad}` : texto);
        const [awgPrimario, awg] = BOBINADOS.awg;
        const [tituloDelNucleo, tituloDeLaComprobacion] = BOBINADOS.titulos;
        const nucleo = [];
        for (const [nombre, etiqueta, unidad] of BOBINADOS.nucleo) {
            nucleo.push([etiqueta, ConUnidad(r.nucleo[nombre], unidad)]);
            if (nombre === "d1_metrico") nucleo.push([awgPrimario, r.awg1]);
        }
        bloques.appendChild(Bloque(tituloDelNucleo, nucleo));
        r.resultados.forEach((s, k) => {
            const filas = [];
            for (const [nombre, etiqueta, unidad, soloRectificado] of BOBINADOS.secundario) {
                if (soloRectificado && !s.rectificado) continue;
                filas.push([etiqueta, ConUnidad(s.cifras[nombre], unidad)]);
                if (nombre === "d_metrico") filas.push([awg, s.awg]);
            }
            bloques.appendChild(Bloque(s.titulo, filas));
        });
        const [chapa, cabe, dentro] = BOBINADOS.rasgos;
        const comprobacion = [[chapa, r.chapa]];
        for (const [nombre, etiqueta, unidad] of BOBINADOS.comprobacion) comprobacion.push([etiqueta, ConUnidad(r.comprobacion[nombre], unidad)]);
        comprobacion.push([cabe, r.cabe ? "sí" : "no"], [dentro, r.dentroDeClase ? "sí" : "no"]);
        bloques.appendChild(Bloque(tituloDeLaComprobacion, comprobacion));
        DibujarBobinados(dibujo, r);
        const anuncio = [`P: ${ConUnidad(r.nucleo.P, "VA")}`, `N1: ${r.nucleo.N1}`];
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

    // Se anuncia lo que cambió, un momento después de dejar de teclear: no en cada tecla.
    let anuncioDeBobinados = null;
    function AnunciarBobinados(v, partes, siempre) {
        const texto = partes.join(", ");
        if (!siempre && texto === v.anunciado) return;
        v.anunciado = texto;
        anuncioDeBobinados?.();
        anuncioDeBobinados = Demorar(() => Anunciar(partes), siempre ? 0 : 600);
    }

    // Cada bobinado es una capa en la ventana de la chapa: el primario contra la lengüeta y los
    // secundarios hacia afuera, en su orden. Lo que pasa del hueco va en rojo, más allá de la
    // pierna exterior. Las partes las arma el núcleo en la zona del dibujo, la caja de vista
    // del SVG, como las del escritorio; la página solo las pinta.
    const SVG = "http://www.w3.org/2000/svg";
    const TONOS = [120, 35, 280, 180, 330, 60, 200, 15];
    function DibujarBobinados(dibujo, r) {
        const svg = dibujo.querySelector("svg");
        const leyenda = dibujo.querySelector(".leyenda");
        svg.replaceChildren();
        leyenda.replaceChildren();
        const d = r.dibujo;
        dibujo.hidden = d === null;
        if (dibujo.hidden) return;
        const [ancho, alto] = BOBINADOS.zona;
        svg.setAttribute("viewBox", `0 0 ${ancho} ${alto}`);
        dibujo.setAttribute("aria-description", d.descripcion);
        const Rect = (clase, lugar, color) => {
            const e = document.createElementNS(SVG, "rect");
            e.setAttribute("class", clase);
            for (const [a, valor] of [["x", lugar.x], ["y", lugar.y], ["width", lugar.ancho], ["height", lugar.alto]]) e.setAttribute(a, valor);
            if (color) e.style.fill = color;
            svg.appendChild(e);
        };
        Rect("hierro", d.hierro);
        Rect("hueco", d.ventana);
        const nombres = ["Primario", ...r.resultados.map((s) => s.llamado)];
        const gruesos = [`${r.comprobacion.t1} mm`, ...r.resultados.map((s) => `${s.cifras.t} mm`)];
        const Renglon = (texto, color, clase = "") => {
            const li = document.createElement("li");
            li.className = clase;
            if (color) {
                const muestra = document.createElementNS(SVG, "svg");
                muestra.setAttribute("class", "muestra");
                muestra.setAttribute("viewBox", "0 0 10 10");
                muestra.setAttribute("aria-hidden", "true");
                const cuadro = document.createElementNS(SVG, "rect");
                cuadro.setAttribute("width", 10);
                cuadro.setAttribute("height", 10);
                cuadro.style.fill = color;
                muestra.appendChild(cuadro);
                li.append(muestra);
            }
            li.append(texto);
            leyenda.appendChild(li);
        };
        d.capas.forEach((capa, k) => {
            const color = k === 0 ? "var(--primario)" : `hsl(${TONOS[(k - 1) % TONOS.length]} 55% 50%)`;
            Rect("capa", capa, color);
            Renglon(`${nombres[k]}: ${gruesos[k]}`, color);
        });
        Rect("contorno", d.ventana);
        // El eje de la lengüeta: el dibujo muestra solo su mitad.
        const eje = document.createElementNS(SVG, "line");
        eje.setAttribute("class", "eje");
        for (const [a, valor] of [["x1", d.lengueta.x], ["x2", d.lengueta.x], ["y1", d.lengueta.y], ["y2", Number(d.lengueta.y) + Number(d.lengueta.alto)]]) eje.setAttribute(a, valor);
        svg.appendChild(eje);
        if (Number(d.desborde.ancho) > 0) {
            Rect("desborde", d.desborde);
            Renglon(d.cortado ? DETALLE.noCabeCortado : DETALLE.noCabe, null, "desborde-texto");
        }
        if (!d.aEscala) Renglon(BOBINADOS.noAEscala, null, "no-a-escala");
    }

    // Descarga el diseño como lo escribe el núcleo; con un dato que no sirve, su mensaje.
    // Devuelve si lo bajó.
    async function GuardarDiseno(v) {
        if (!v.vigente || v.archivo === null) {
            const malo = [...v.querySelectorAll(".mensaje-dato, .falla")].find((m) => m.textContent && !m.hidden);
            await MostrarMensaje(malo && malo.classList.contains("mensaje-dato") ? malo.textContent : v.querySelector(".falla").textContent || BOBINADOS.falla);
            return false;
        }
        const a = Object.assign(document.createElement("a"), {
            href: URL.createObjectURL(new Blob([v.archivo], { type: BOBINADOS.mime })),
            download: "diseno" + BOBINADOS.extension,
        });
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 10000);
        Object.assign(guardadoDeBobinados, { sinGuardar: false, archivo: a.download });
        return true;
    }

    // Antes de perder un diseño con cambios sin guardar, la pregunta del escritorio: Guardar lo
    // baja y sigue si pudo; No guardar sigue; Cancelar, o Escape, no. Devuelve si se sigue.
    async function PuedeDescartarBobinados(v) {
        if (!guardadoDeBobinados.sinGuardar) return true;
        const [guardar, noGuardar] = BOBINADOS.respuestas;
        const respuesta = await MostrarMensaje(BOBINADOS.descartar(guardadoDeBobinados.archivo), BOBINADOS.respuestas);
        return respuesta === guardar ? GuardarDiseno(v) : respuesta === noGuardar;
    }

    // Uno de más de BOBINADOS.tamanoMaximo se rechaza sin leerlo. Uno que el lector rechaza deja
    // el diseño abierto como estaba.
    async function AbrirDiseno(v, archivo) {
        if (archivo.size > BOBINADOS.tamanoMaximo) {
            await MostrarMensaje(BOBINADOS.muyGrande);
            return;
        }
        const bytes = new Uint8Array(await archivo.arrayBuffer());
        const r = (await Nucleo()).bobinados(bytes, Separador());
        if (r.error) {
            await MostrarMensaje(r.error);
            return;
        }
        MostrarDatosDeBobinados(v, r);
        MostrarBobinados(v, r, true);
        Object.assign(guardadoDeBobinados, { sinGuardar: false, archivo: archivo.name });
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

    // "Si": una página no puede cerrar su propia pestaña. Se cierran todas sus ventanas, se
    // quita la principal y queda el aviso de que ya se puede cerrar, con la opción de empezar
    // de nuevo, como quien vuelve a abrir el programa. Como en el escritorio, un diseño de
    // varios bobinados sin guardar pregunta antes, y Cancelar deja todo como estaba.
    async function Terminar() {
        const bobinados = ventanas.get(BOBINADOS.nombre);
        if (bobinados && guardadoDeBobinados.sinGuardar && !(await PuedeDescartarBobinados(bobinados))) return;
        for (const v of ventanas.values()) v.remove();
        ventanas.clear();
        form1.remove();
        const fin = document.getElementById("Terminado");
        fin.hidden = false;
        document.getElementById("Empezar").focus();
    }
    // Como abrir el programa otra vez: las cajas vacías, aunque la dirección trajera datos.
    document.getElementById("Empezar").addEventListener("click", () => {
        history.replaceState(null, "", location.pathname + location.search);
        location.reload();
    });

    // ---- Teclado ----

    function Enfocables(raiz) {
        return [...raiz.querySelectorAll("input, select, button, textarea, a[href]")].filter(
            (e) => !e.hidden && e.tabIndex >= 0 && !e.closest("[hidden]") && e.getClientRects().length > 0
        );
    }

    // En una ventana secundaria, Tab recorre sus controles y al final vuelve al primero, como
    // en el escritorio. La principal no retiene el foco: desde su último control, Tab sigue a
    // los controles del navegador.
    document.addEventListener("keydown", (e) => {
        if (e.key !== "Tab" || e.altKey || e.ctrlKey || e.metaKey || mensaje.open) return;
        const raiz = e.target.closest && e.target.closest(".ventana");
        if (!raiz) return;
        const lista = Enfocables(raiz);
        const k = lista.indexOf(e.target);
        // Desde el título, que tiene el foco al abrir el detalle en un teléfono, Tab va al
        // primer control y Mayús+Tab al último, sin pasar por el área que se recorre.
        if (k < 0 && e.target.matches(".titulo") && lista.length) {
            e.preventDefault();
            lista[e.shiftKey ? lista.length - 1 : 0].focus();
        }
        if (k < 0) return;
        if (e.shiftKey ? k === 0 : k === lista.length - 1) {
            e.preventDefault();
            lista[e.shiftKey ? lista.length - 1 : 0].focus();
        }
    });

    // ---- Servida: instalable y sin conexión ----

    // Desde un servidor la página se puede instalar y anda sin conexión tras la primera
    // visita; desde el disco (file://) no hace falta, y el navegador no lo permitiría.
    if (/^https?:$/.test(location.protocol) && "serviceWorker" in navigator) {
        const manifiesto = document.createElement("link");
        manifiesto.rel = "manifest";
        manifiesto.href = "manifest.webmanifest";
        document.head.appendChild(manifiesto);
        preparacion.then(() =>
            navigator.serviceWorker.register("trabajador.js").catch((error) => console.warn("Dalverin: sin trabajo sin conexión.", error))
        );
    }
})();
