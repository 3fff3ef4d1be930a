// Lo que las pruebas de disposición miran dentro de la página, desde las cajas que el
// navegador dio a cada elemento. Corre en la página: no usa nada de afuera.
export function RevisarDisposicion() {
    const fallas = [];
    const nombre = (e) => e.id || e.dataset.nombre || e.tagName;
    const ancho = document.documentElement.clientWidth;
    const alto = innerHeight;
    if (document.documentElement.scrollWidth > ancho) fallas.push(`la página se corre a lo ancho: ${document.documentElement.scrollWidth} > ${ancho}`);
    const vistos = (raiz) => [...raiz.querySelectorAll(".c, .cerrar")].filter((e) => e.getClientRects().length > 0);
    const raices = [document.getElementById("Form1"), ...document.querySelectorAll(".ventana:not([hidden])")];
    const columna = getComputedStyle(document.getElementById("Form1")).display === "flex";
    for (const raiz of raices) {
        // Lo recorrido de un área cliente pasa por debajo de la barra del título: se mide
        // desde su principio.
        const cliente = raiz.querySelector(".cliente");
        if (cliente) cliente.scrollTop = 0;
        const controles = vistos(raiz).map((e) => ({ e, r: e.getBoundingClientRect() }));
        for (const { e, r } of controles) {
            const estilo = getComputedStyle(e);
            // Cortado: el texto no cabe en su caja (las cajas de texto se recorren).
            if (e.tagName !== "INPUT" && e.tagName !== "TEXTAREA" && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1))
                fallas.push(`${nombre(e)} cortado: ${e.scrollWidth}×${e.scrollHeight} en ${e.clientWidth}×${e.clientHeight}`);
            // Una lista no se desborda: corta lo elegido. Se mide su texto con su letra, y
            // se le deja lugar a la flecha donde el navegador la dibuja.
            if (e.tagName === "SELECT" && e.selectedOptions.length > 0) {
                const medida = document.createElement("span");
                medida.textContent = e.selectedOptions[0].textContent;
                medida.style.cssText = "position: absolute; visibility: hidden; white-space: pre";
                for (const propiedad of ["fontFamily", "fontSize", "fontWeight", "fontStyle", "letterSpacing"]) medida.style[propiedad] = estilo[propiedad];
                document.body.appendChild(medida);
                const texto = medida.getBoundingClientRect().width;
                medida.remove();
                const flecha = estilo.appearance === "none" ? 0 : 10;
                const lugar = e.clientWidth - parseFloat(estilo.paddingLeft) - parseFloat(estilo.paddingRight) - flecha;
                if (texto > lugar + 0.5) fallas.push(`${nombre(e)} corta «${medida.textContent}»: ${texto.toFixed(1)} en ${lugar.toFixed(1)}`);
            }
            if (e.tagName === "INPUT" && e.clientHeight + 1 < parseFloat(estilo.fontSize))
                fallas.push(`${nombre(e)} más bajo que su letra`);
            if (r.left < -0.5 || r.right > ancho + 0.5) fallas.push(`${nombre(e)} fuera de la pantalla a lo ancho`);
            if (columna) {
                if (parseFloat(estilo.fontSize) < 15.99) fallas.push(`${nombre(e)} con letra de ${estilo.fontSize}`);
                if (e.matches("button, input, textarea, a") && (r.width < 43.99 || r.height < 43.99))
                    fallas.push(`${nombre(e)} mide ${r.width.toFixed(1)}×${r.height.toFixed(1)}, menos de 44×44`);
            }
        }
        // Encimados: dos controles de la misma ventana no comparten ni un píxel.
        for (let i = 0; i < controles.length; i++)
            for (let j = i + 1; j < controles.length; j++) {
                const a = controles[i].r;
                const b = controles[j].r;
                const x = Math.min(a.right, b.right) - Math.max(a.left, b.left);
                const y = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
                if (x > 0.5 && y > 0.5 && !controles[i].e.contains(controles[j].e))
                    fallas.push(`${nombre(controles[i].e)} y ${nombre(controles[j].e)} se enciman`);
            }
        // Un botón de una ventana se alcanza: si no está a la vista, el área cliente se
        // recorre hasta él.
        for (const { e } of controles)
            if (raiz !== raices[0] && e.tagName === "BUTTON" && !e.classList.contains("cerrar")) {
                e.scrollIntoView({ block: "nearest" });
                const visto = e.getBoundingClientRect();
                if (visto.top < -0.5 || visto.bottom > alto + 0.5) fallas.push(`${nombre(e)} de ${raiz.dataset.nombre} no se alcanza`);
            }
        if (raiz !== raices[0]) {
            cliente.scrollTop = 0;
            const r = raiz.getBoundingClientRect();
            if (r.left < -0.5 || r.top < -0.5 || r.right > ancho + 0.5 || r.bottom > alto + 0.5) fallas.push(`${raiz.dataset.nombre} no cabe en la pantalla`);
            if (columna && (r.width < ancho - 1 || r.height < alto - 1)) fallas.push(`${raiz.dataset.nombre} no llena la pantalla`);
            for (const t of raiz.querySelectorAll("textarea"))
                if (t.scrollHeight > t.clientHeight && !/auto|scroll/.test(getComputedStyle(t).overflowY)) fallas.push(`el texto de ${raiz.dataset.nombre} no se recorre`);
        }
    }
    // Cada etiqueta va antes de su caja; en la columna, además, el orden del documento es el
    // de la vista, de arriba abajo y de izquierda a derecha.
    for (const etiqueta of document.querySelectorAll("#Form1 label"))
        if (!(etiqueta.compareDocumentPosition(etiqueta.control) & Node.DOCUMENT_POSITION_FOLLOWING)) fallas.push(`${etiqueta.textContent} va después de su caja`);
    if (columna) {
        const enfocables = [...document.querySelectorAll("#Form1 input, #Form1 button")].filter((e) => e.getClientRects().length > 0);
        for (let k = 1; k < enfocables.length; k++) {
            const a = enfocables[k - 1].getBoundingClientRect();
            const b = enfocables[k].getBoundingClientRect();
            if (!(b.top > a.bottom - 1 || (Math.abs(b.top - a.top) < 1 && b.left > a.left)))
                fallas.push(`${nombre(enfocables[k])} se ve antes que ${nombre(enfocables[k - 1])}`);
        }
    }
    return { columna, fallas };
}

