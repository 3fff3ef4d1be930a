// 500 casos al azar, con cada separador: la página, por el mismo camino que su botón
// Calcular, da los mismos diecinueve textos, el mismo BorrarVisible y los mismos avisos que
// dalverin-calc, el núcleo compilado para la máquina; y, de la hoja que queda, la misma
// comprobación del diseño que dalverin-calc --detalle, letra por letra.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { AbrirMotor, MOTOR } from "./motores.mjs";
import { CalcAsync, CalcDetalleAsync, CalcLote, DATOS, EnUnaLinea } from "./calc.mjs";

const CASOS = 500;
// La semilla se puede fijar para repetir una corrida; si no, cambia y se dice cuál fue.
const SEMILLA = Number(process.env.DALVERIN_SEMILLA ?? Date.now() % 2 ** 31);

// mulberry32: pequeño y repetible.
function Azar(semilla) {
    let a = semilla >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
    };
}

// Valores de todos los caminos: los habituales, en el rango de cada entrada y con cualquier
// cantidad de decimales; y, de vez en cuando, lo que el usuario no debería escribir.
function Entrada(azar, separador, minimo, maximo) {
    const r = azar();
    const otro = separador === "," ? "." : ",";
    const numero = () => {
        const v = Math.exp(Math.log(minimo) + azar() * (Math.log(maximo) - Math.log(minimo)));
        return v.toFixed(Math.floor(azar() * 8)).replace(".", separador);
    };
    if (r < 0.8) return numero();
    const raros = [
        () => "",
        () => "0",
        () => "-" + numero(),
        () => numero().replace(separador, otro),
        () => " " + numero() + " ",
        () => numero() + "e" + Math.floor(azar() * 10 - 5),
        () => "1e" + (30 + Math.floor(azar() * 20)),
        () => "1e-" + (30 + Math.floor(azar() * 20)),
        () => "abc",
        () => separador + "5",
        () => "+" + numero(),
        () => "0" + separador + "00" + Math.floor(azar() * 9 + 1),
    ];
    return raros[Math.floor(azar() * raros.length)]();
}

function Casos(separador, semilla) {
    const azar = Azar(semilla);
    return Array.from({ length: CASOS }, () => [
        Entrada(azar, separador, 1, 1000),
        Entrada(azar, separador, 1, 1000),
        Entrada(azar, separador, 0.5, 500),
        Entrada(azar, separador, 0.001, 400),
    ]);
}

// Un motor abierto se cierra aunque una comprobación falle: si no, el navegador queda andando
// y la prueba no termina hasta que la corta el tiempo límite.
const abiertos = [];
after(async () => {
    for (const motor of abiertos.splice(0)) await motor.cerrar();
});

// Dos a la vez: la máquina de pruebas tiene dos núcleos.
async function EnTandas(lista, hacer, deA = 2) {
    const resultados = new Array(lista.length);
    let siguiente = 0;
    const trabajador = async () => {
        while (siguiente < lista.length) {
            const k = siguiente++;
            resultados[k] = await hacer(lista[k], k);
        }
    };
    await Promise.all(Array.from({ length: deA }, trabajador));
    return resultados;
}

for (const [idioma, separador] of [["es-MX", "."], ["es-ES", ","]]) {
    test(`${MOTOR}: ${CASOS} casos al azar con "${separador}" (${idioma}) dan lo mismo que dalverin-calc`, async (t) => {
        t.diagnostic(`semilla ${SEMILLA}`);
        const casos = Casos(separador, SEMILLA);
        const motor = await AbrirMotor({ idioma });
        abiertos.push(motor);
        const pagina = await motor.pestana();
        await pagina.ir();
        await pagina.listo();
        assert.equal(await pagina.evaluar(() => Dalverin.separador), separador);
        const enLaPagina = await pagina.evaluar(
            (casos) =>
                Promise.all(
                    casos.map((entradas) => {
                        const hoja = Dalverin.hojaVacia();
                        [hoja.Frecuencia, hoja.Tension1, hoja.Tension2, hoja.Corriente2] = entradas;
                        return Dalverin.calcular(hoja);
                    })
                ),
            casos
        );
        // La comprobación de la hoja que dejó cada cálculo, con el texto que copia Copiar.
        const detalles = await pagina.evaluar(
            (hojas) => Promise.all(hojas.map(async (h) => (await Dalverin.detalle(h))?.texto ?? null)),
            enLaPagina.map((r) => r.hoja)
        );
        assert.deepEqual(pagina.consola, []);
        // Lo que una línea del lote lee igual, en un solo proceso; lo demás (vacíos, blancos), de
        // a uno, como lo recibe la orden.
        const delLote = CalcLote(casos.filter((entradas) => EnUnaLinea(entradas, separador)), separador);
        let siguiente = 0;
        const enLote = casos.map((entradas) => (EnUnaLinea(entradas, separador) ? delLote[siguiente++] : null));
        const enLaMaquina = await EnTandas(casos, (entradas, k) => enLote[k] ?? CalcAsync(entradas, separador));
        // El texto de la comprobación, de cada hoja que el lote dio completa y de las que no
        // pasaron por él; de las demás, el lote ya dijo que no hay comprobación.
        const detallesEnLaMaquina = await EnTandas(casos, (entradas, k) =>
            enLote[k]?.completa === false ? null : CalcDetalleAsync(entradas, separador)
        );
        let conAvisos = 0;
        for (let k = 0; k < casos.length; k++) {
            const { BorrarVisible, ...campos } = enLaPagina[k].hoja;
            const caso = `caso ${k}: ${JSON.stringify(casos[k])}`;
            assert.deepEqual({ campos, BorrarVisible, avisos: enLaPagina[k].avisos }, { ...enLaMaquina[k].hoja, avisos: enLaMaquina[k].avisos }, caso);
            assert.equal(enLaPagina[k].hojasAlAvisar.length, enLaPagina[k].avisos.length, caso);
            conAvisos += enLaPagina[k].avisos.length > 0 ? 1 : 0;
            // Sin diseño completo, la página no da comprobación y dalverin-calc lo dice.
            if (detallesEnLaMaquina[k] === null) assert.equal(detalles[k], null, caso);
            else assert.equal(detalles[k] ?? DATOS.mensajes.sinDetalle + "\n", detallesEnLaMaquina[k], caso);
        }
        // Los casos recorren los dos lados: cálculos completos y caminos con avisos.
        assert.ok(conAvisos > CASOS / 10 && conAvisos < CASOS - CASOS / 10, `${conAvisos} casos con avisos`);
    });
}
