// "Si": una página no puede cerrar su propia pestaña. Se cierran todas sus ventanas, se
// quita la principal y queda el aviso de que ya se puede cerrar, con la opción de empezar
// de nuevo, como quien vuelve a abrir el programa. Como en el escritorio, un diseño de
// varios bobinados sin guardar pregunta antes, y Cancelar deja todo como estaba.

import { BOBINADOS } from "./datos.js";
import { form1 } from "./hoja.js";
import { ventanas } from "./secundarias.js";
import { guardadoDeBobinados } from "./bobinados.js";
import { PuedeDescartarBobinados } from "./archivos.js";

export async function Terminar() {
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
