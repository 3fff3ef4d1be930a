// Las plantillas de las ventanas vienen comprimidas con DEFLATE (RFC 1951) y en base64, como el
// núcleo: así la página pesa un cuarto menos. Se descomprimen aquí, donde estaban, antes del
// guion de la página, que las copia al abrir cada ventana. DecompressionStream no sirve: es
// asíncrono, y una ventana puede pedirse antes de que termine.
"use strict";
(() => {
    const bloque = document.getElementById("ventanas");
    const base64 = atob(bloque.textContent.trim());
    const entrada = new Uint8Array(base64.length);
    for (let k = 0; k < base64.length; k++) entrada[k] = base64.charCodeAt(k);
    // El generador dice cuántos bytes salen: la salida se escribe en su lugar, sin crecer.
    const salida = new Uint8Array(Number(bloque.dataset.largo));
    let fin = 0;
    let pos = 0;
    let bits = 0;
    let cuantos = 0;
    const Bits = (n) => {
        while (cuantos < n) {
            bits |= entrada[pos++] << cuantos;
            cuantos += 8;
        }
        const valor = bits & ((1 << n) - 1);
        bits >>>= n;
        cuantos -= n;
        return valor;
    };

    // Un código de Huffman canónico, de los largos de cada símbolo, en una tabla que da el
    // símbolo y su largo por los próximos bits de la entrada: uno por búsqueda, no uno por bit.
    // Los códigos van del bit más alto al más bajo, y la entrada del más bajo al más alto: cada
    // código entra en la tabla al revés.
    const Codigo = (largos) => {
        const maximo = Math.max(1, ...largos);
        const tabla = new Uint16Array(1 << maximo);
        let codigo = 0;
        for (let l = 1; l <= maximo; l++, codigo <<= 1)
            largos.forEach((largo, s) => {
                if (largo !== l) return;
                let reves = 0;
                for (let b = 0; b < l; b++) reves |= ((codigo >> b) & 1) << (l - 1 - b);
                for (let k = reves; k < tabla.length; k += 1 << l) tabla[k] = (s << 4) | l;
                codigo++;
            });
        return { tabla, maximo };
    };
    const Simbolo = ({ tabla, maximo }) => {
        while (cuantos < maximo) {
            bits |= entrada[pos++] << cuantos;
            cuantos += 8;
        }
        const e = tabla[bits & ((1 << maximo) - 1)];
        if ((e & 15) === 0) throw new Error("Dalverin: las plantillas de las ventanas están dañadas.");
        bits >>>= e & 15;
        cuantos -= e & 15;
        return e >> 4;
    };

    // Las bases y los bits extra de los largos (símbolos 257 a 285) y de las distancias.
    const Bases = (n, extra, primera) => {
        const base = [primera];
        for (let i = 1; i < n; i++) base.push(base[i - 1] + (1 << extra(i - 1)));
        return base;
    };
    const extraLargo = (i) => (i < 8 || i === 28 ? 0 : (i >> 2) - 1);
    const extraDistancia = (i) => (i < 4 ? 0 : (i >> 1) - 1);
    const baseLargo = Bases(29, extraLargo, 3);
    baseLargo[28] = 258;
    const baseDistancia = Bases(30, extraDistancia, 1);
    const ORDEN = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

    let ultimo;
    do {
        ultimo = Bits(1);
        const tipo = Bits(2);
        if (tipo === 0) {
            bits = cuantos = 0;
            const n = entrada[pos] | (entrada[pos + 1] << 8);
            pos += 4;
            salida.set(entrada.subarray(pos, pos + n), fin);
            pos += n;
            fin += n;
            continue;
        }
        let literales;
        let distancias;
        if (tipo === 1) {
            literales = Codigo(Array.from({ length: 288 }, (_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8)));
            distancias = Codigo(new Array(30).fill(5));
        } else {
            const nLiterales = Bits(5) + 257;
            const nDistancias = Bits(5) + 1;
            const nLargos = Bits(4) + 4;
            const deLargos = new Array(19).fill(0);
            for (let k = 0; k < nLargos; k++) deLargos[ORDEN[k]] = Bits(3);
            const codigoDeLargos = Codigo(deLargos);
            const largos = [];
            while (largos.length < nLiterales + nDistancias) {
                const s = Simbolo(codigoDeLargos);
                if (s < 16) largos.push(s);
                else {
                    const valor = s === 16 ? largos[largos.length - 1] : 0;
                    let veces = s === 16 ? 3 + Bits(2) : s === 17 ? 3 + Bits(3) : 11 + Bits(7);
                    while (veces--) largos.push(valor);
                }
            }
            literales = Codigo(largos.slice(0, nLiterales));
            distancias = Codigo(largos.slice(nLiterales));
        }
        for (let s = Simbolo(literales); s !== 256; s = Simbolo(literales)) {
            if (s < 256) {
                salida[fin++] = s;
                continue;
            }
            const largo = baseLargo[s - 257] + Bits(extraLargo(s - 257));
            const d = Simbolo(distancias);
            const distancia = baseDistancia[d] + Bits(extraDistancia(d));
            // Lo que se repite de lejos se copia de una vez; lo que se pisa a sí mismo (una
            // racha de blancos), byte por byte.
            if (distancia >= largo) {
                salida.copyWithin(fin, fin - distancia, fin - distancia + largo);
                fin += largo;
            } else for (let k = 0; k < largo; k++, fin++) salida[fin] = salida[fin - distancia];
        }
    } while (!ultimo);

    bloque.insertAdjacentHTML("beforebegin", new TextDecoder().decode(salida));
    bloque.remove();
    document.currentScript.remove();
})();
