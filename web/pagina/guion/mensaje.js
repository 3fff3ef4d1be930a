// Los mensajes y las preguntas, en un diálogo modal, como los del escritorio.

export const mensaje = document.getElementById("Mensaje");
const botonesDelMensaje = mensaje.querySelector("form");
const aceptar = document.getElementById("Aceptar");
let mensajes = 0;
// Un mensaje con Aceptar o, con respuestas, una pregunta con un botón por respuesta, el
// primero con el foco. Se cumple con la respuesta elegida; "" si se cerró con Escape.
export function MostrarMensaje(texto, respuestas = null) {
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
