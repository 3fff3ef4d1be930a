// La página no calcula ni comprueba nada: lleva los textos de las cajas al núcleo en
// WebAssembly (el mismo C++ del escritorio), muestra lo que vuelve y abre las ventanas.
"use strict";
(() => {
    // Los nombres de los campos y cómo se arma una hoja salen, al construir, de CamposHoja.
    const { nombres: CAMPOS, hoja: HojaDesde, textos: TextosDe } = window.DalverinCampos;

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

    // El núcleo se arma después de la primera pintura: la ventana se ve antes. Su guion y su
    // WebAssembly, comprimido con gzip, vienen en la página misma, en bloques que el navegador
    // no ejecuta al cargar.
    let nucleo = null;
    function Nucleo() {
        nucleo ??= (async () => {
            const guion = document.createElement("script");
            guion.textContent = document.getElementById("nucleo").textContent;
            document.head.appendChild(guion);
            const base64 = atob(document.getElementById("nucleo-wasm").textContent);
            const comprimido = new Uint8Array(base64.length);
            for (let k = 0; k < base64.length; k++) comprimido[k] = base64.charCodeAt(k);
            const flujo = new Blob([comprimido]).stream().pipeThrough(new DecompressionStream("gzip"));
            const wasm = new Uint8Array(await new Response(flujo).arrayBuffer());
            return new Enlace(await CrearNucleo({ wasmBinary: wasm }));
        })();
        return nucleo;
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
        Separador();
        Nucleo();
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
    // texto de piezas separadas por NUL (Enlace.cpp dice cómo).
    class Enlace {
        constructor(modulo) {
            this.m = modulo;
            this.capacidad = 0;
            this.textos = 0;
            this.longitudes = modulo._malloc(4 * (CAMPOS.length + 1));
        }

        calcular(hoja, separador) {
            const textos = TextosDe(hoja);
            textos.push(separador);
            let maximo = 0;
            for (let k = 0; k < textos.length; k++) maximo += 3 * textos[k].length;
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
            const bytes = this.bytes;
            const base = this.longitudes >> 2;
            let fin = this.textos;
            for (let k = 0; k < textos.length; k++) {
                const inicio = fin;
                fin = EscribirUtf8(textos[k], bytes, fin);
                this.palabras[base + k] = fin - inicio;
            }
            const r = this.m._dalverin_calcular(this.textos, this.longitudes, hoja.BorrarVisible) >> 2;
            if (this.bytes.byteLength === 0) {
                this.bytes = this.m.HEAPU8;
                this.palabras = this.m.HEAPU32;
            }
            const inicio = this.palabras[r];
            const texto = Decodificador.decode(this.bytes.subarray(inicio, inicio + this.palabras[r + 1]));
            let piezas = texto.split("\0");
            if (texto.includes("\x01"))
                piezas = piezas.map((p) => p.replace(/\x01([01])/g, (_, c) => (c === "0" ? "\0" : "\x01")));
            const respuesta = { hoja: HojaDesde(piezas, 0), avisos: [], hojasAlAvisar: [] };
            let k = CAMPOS.length + 1;
            for (let n = Number(piezas[k++]); n > 0; n--) {
                respuesta.avisos.push(piezas[k++]);
                respuesta.hojasAlAvisar.push(HojaDesde(piezas, k));
                k += CAMPOS.length + 1;
            }
            return respuesta;
        }
    }

    const Decodificador = new TextDecoder();

    // Como TextEncoder.encodeInto, pero sin su costo por llamada en textos tan cortos; un
    // sustituto suelto se escribe como U+FFFD, igual que allí.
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
        // La página quedó lista: foco en la frecuencia y núcleo armado.
        get listo() {
            return preparacion.then(Nucleo).then(() => true);
        },
        calcular: async (hoja, sep = Separador()) => (await Nucleo()).calcular(hoja, sep),
        hojaVacia: HojaVacia,
    };

    function HojaVacia() {
        return HojaDesde(["0", ...CAMPOS.map(() => "")], 0);
    }

    // ---- Form1 ----

    const form1 = document.getElementById("Form1");
    const cajas = Object.fromEntries(CAMPOS.map((c) => [c, document.getElementById(c)]));
    const boton = (ventana, nombre) => ventana.querySelector(`button[data-nombre="${nombre}"]`);
    const borrar = boton(form1, "Borrar");
    let hoja = HojaVacia();
    let calculando = false;

    function LeerCajas() {
        for (const c of CAMPOS) hoja[c] = cajas[c].value;
    }

    function MostrarHoja() {
        for (const c of CAMPOS) {
            const caja = cajas[c];
            // Solo se toca lo que cambia, para no mover el cursor de una caja que no se escribió.
            if (caja.value !== hoja[c]) {
                caja.value = hoja[c];
                // Lo que escribe el programa se ve desde su principio, como en el escritorio.
                caja.setSelectionRange(0, 0);
                caja.scrollLeft = 0;
            }
        }
        borrar.hidden = !hoja.BorrarVisible;
    }

    async function Calcular_Click() {
        if (calculando) return;
        calculando = true;
        try {
            LeerCajas();
            let r;
            try {
                r = await Dalverin.calcular(hoja);
            } catch {
                // Un navegador sin WebAssembly o sin DecompressionStream no puede armar el núcleo.
                await MostrarMensaje("Este navegador no puede hacer el cálculo: pruebe con uno más nuevo.-");
                return;
            }
            // Lo escrito antes de cada aviso se ve detrás de él.
            for (let k = 0; k < r.avisos.length; k++) {
                hoja = r.hojasAlAvisar[k];
                MostrarHoja();
                await MostrarMensaje(r.avisos[k]);
            }
            hoja = r.hoja;
            MostrarHoja();
        } finally {
            calculando = false;
        }
    }

    function Borrar_Click() {
        hoja = HojaVacia();
        MostrarHoja();
    }

    const mensaje = document.getElementById("Mensaje");
    let mensajes = 0;
    function MostrarMensaje(texto) {
        document.getElementById("MensajeTexto").textContent = texto;
        // Cuántos van desde que se abrió la página: dos mensajes seguidos se distinguen.
        mensaje.dataset.numero = ++mensajes;
        const anterior = document.activeElement;
        mensaje.showModal();
        return new Promise((listo) =>
            mensaje.addEventListener(
                "close",
                () => {
                    if (anterior && anterior.isConnected) anterior.focus();
                    listo();
                },
                { once: true }
            )
        );
    }

    const acciones = {
        Calcular: Calcular_Click,
        Borrar: Borrar_Click,
        Ayuda: () => Mostrar("Ayuda123"),
        Autor: () => Mostrar("AutordelTrafo"),
        Problemasregistrados: () => Mostrar("Form3"),
        Salir: () => Mostrar("Salirdeltrafo"),
    };
    form1.addEventListener("click", (e) => {
        const b = e.target.closest("button[data-nombre]");
        if (b) acciones[b.dataset.nombre]();
    });

    // ---- Ventanas secundarias ----

    // Cada una existe a lo sumo una vez: se crea al mostrarse por primera vez, centrada; su
    // propio botón la oculta y la conserva; su cuadro de cierre la destruye.
    const ventanas = new Map();
    let arriba = 10;

    const alPulsar = {
        Salirdeltrafo: { Si: Terminar, No: Ocultar },
        Ayuda123: {
            Significado: () => Mostrar("AyudaSignificado"),
            Formulas: () => Mostrar("AyudaFormulas"),
            Código: () => Mostrar("Form2"),
            Salir: Ocultar,
        },
        AyudaSignificado: { Salir: Ocultar },
        AyudaFormulas: { Salir: Ocultar },
        Form2: { Salir: Ocultar },
        Form3: { Salir: Ocultar },
        AutordelTrafo: { Salir: Ocultar },
    };

    function Mostrar(nombre) {
        let v = ventanas.get(nombre);
        if (!v) {
            v = Crear(nombre);
            ventanas.set(nombre, v);
        }
        v.hidden = false;
        AlFrente(v);
        (v.ultimoFoco && v.ultimoFoco.isConnected ? v.ultimoFoco : Enfocables(v)[0]).focus();
        return v;
    }

    function Crear(nombre) {
        const v = document.getElementById("plantilla-" + nombre).content.firstElementChild.cloneNode(true);
        document.body.appendChild(v);
        v.style.left = Math.max(0, (innerWidth - v.offsetWidth) / 2) + "px";
        v.style.top = Math.max(0, (innerHeight - v.offsetHeight) / 2) + "px";
        v.addEventListener("click", (e) => {
            const b = e.target.closest(".cliente button[data-nombre]");
            if (b) alPulsar[nombre][b.dataset.nombre](v);
        });
        v.querySelector(".cerrar").addEventListener("click", () => {
            v.remove();
            ventanas.delete(nombre);
        });
        v.addEventListener("focusin", (e) => (v.ultimoFoco = e.target));
        v.addEventListener("pointerdown", () => AlFrente(v));
        Arrastrable(v);
        if (nombre === "AutordelTrafo") PrepararAutor(v);
        return v;
    }

    // Al ocultarse una ventana, el foco vuelve adonde estaba en la principal, como cuando el
    // escritorio activa la ventana que quedó debajo.
    let ultimoEnForm1 = null;
    form1.addEventListener("focusin", (e) => (ultimoEnForm1 = e.target));
    function Ocultar(v) {
        v.hidden = true;
        const destino = ultimoEnForm1 && !ultimoEnForm1.hidden ? ultimoEnForm1 : cajas.Frecuencia;
        destino.focus({ preventScroll: true });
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

    // Los enlaces de correo se ponen magenta bajo el puntero y vuelven a azul sobre el fondo.
    function PrepararAutor(v) {
        const enlaces = [...v.querySelectorAll(".enlace")];
        const cliente = v.querySelector(".cliente");
        const azul = enlaces[0].style.color;
        enlaces.forEach((a) => a.addEventListener("mousemove", () => (a.style.color = "rgb(255, 0, 255)")));
        cliente.addEventListener("mousemove", (e) => {
            if (e.target === cliente || e.target.classList.contains("linea"))
                enlaces.forEach((a) => (a.style.color = azul));
        });
        // Salir es a la vez el botón por omisión y el de cancelar.
        v.addEventListener("keydown", (e) => {
            if (e.key === "Enter" || e.key === "Escape") {
                e.preventDefault();
                Ocultar(v);
            }
        });
    }

    // "Si": una página no puede cerrar su propia pestaña. Se cierran todas sus ventanas, se
    // quita la principal y queda el aviso de que ya se puede cerrar, con la opción de empezar
    // de nuevo, como quien vuelve a abrir el programa.
    function Terminar() {
        for (const v of ventanas.values()) v.remove();
        ventanas.clear();
        form1.remove();
        const fin = document.getElementById("Terminado");
        fin.hidden = false;
        document.getElementById("Empezar").focus();
    }
    document.getElementById("Empezar").addEventListener("click", () => location.reload());

    // ---- Teclado ----

    function Enfocables(raiz) {
        return [...raiz.querySelectorAll("input, button, textarea")].filter(
            (e) => !e.hidden && e.tabIndex >= 0 && !e.closest("[hidden]")
        );
    }

    // Tab recorre los controles de una sola ventana y al final vuelve al primero, como en el
    // escritorio, en vez de irse a la barra del navegador.
    document.addEventListener("keydown", (e) => {
        if (e.key !== "Tab" || e.altKey || e.ctrlKey || e.metaKey || mensaje.open) return;
        const raiz = e.target.closest && (e.target.closest(".ventana") || e.target.closest("#Form1"));
        if (!raiz) return;
        const lista = Enfocables(raiz);
        const k = lista.indexOf(e.target);
        if (k < 0) return;
        if (e.shiftKey ? k === 0 : k === lista.length - 1) {
            e.preventDefault();
            lista[e.shiftKey ? lista.length - 1 : 0].focus();
        }
    });
})();
