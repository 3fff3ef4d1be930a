// Cada botón dice su acción (sale de las tablas al construir), y aquí se despacha por ella.

import { Hacer } from "./marca.js";
import { Calcular_Click, Borrar_Click } from "./hoja.js";
import { Mostrar, Ocultar } from "./secundarias.js";
import { Copiar } from "./detalle.js";
import { AgregarSecundario, QuitarSecundario } from "./bobinados.js";
import { GuardarDiseno } from "./archivos.js";
import { Terminar } from "./terminar.js";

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
export function Despachar(e) {
    const b = e.target.closest("button[data-accion]");
    if (b && e.currentTarget.contains(b)) Hacer(acciones[b.dataset.accion], b);
}
