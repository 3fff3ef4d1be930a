// La marca de fin.
//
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
export async function Hacer(accion, ...argumentos) {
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
export const Terminada = () => (enCurso === 0 ? Promise.resolve(terminadas) : (fin ??= new Promise((listo) => (avisarFin = listo))));

// Lo que espera su momento (un anuncio) sigue siendo parte de lo que se hace hasta que se
// hace o se cancela; Demorar devuelve con qué cancelarlo.
export function Demorar(hacer, ms) {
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
