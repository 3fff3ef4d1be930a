// Servida: instalable y sin conexión.
//
// Desde un servidor la página se puede instalar y anda sin conexión tras la primera
// visita; desde el disco (file://) no hace falta, y el navegador no lo permitiría.

import { preparacion } from "./preparacion.js";

if (/^https?:$/.test(location.protocol) && "serviceWorker" in navigator) {
    const manifiesto = document.createElement("link");
    manifiesto.rel = "manifest";
    manifiesto.href = "manifest.webmanifest";
    document.head.appendChild(manifiesto);
    preparacion.then(() =>
        navigator.serviceWorker.register("trabajador.js").catch((error) => console.warn("Dalverin: sin trabajo sin conexión.", error))
    );
}
