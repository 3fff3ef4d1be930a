// El arranque de la página: el núcleo se arma tras el primer cuadro, y lo demás, tras la
// primera pintura.

import { Separador } from "./separador.js";
import { Nucleo, AnotarFalla } from "./nucleo.js";
import { preparado } from "./preparacion.js";
import { cajas, SeguirDisposicion } from "./hoja.js";

requestAnimationFrame(() => setTimeout(() => Nucleo().catch(AnotarFalla), 0));

// Lo que cuesta se hace cuando la ventana ya se vio: la primera pintura queda registrada
// recién cuando el hilo principal se desocupa. Si el navegador no la informa, al rato.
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
