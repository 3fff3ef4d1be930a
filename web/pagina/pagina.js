// La página no calcula ni comprueba nada: lleva los textos de las cajas al núcleo en
// WebAssembly (el mismo C++ del escritorio), muestra lo que vuelve y abre las ventanas.
// Cada trabajo va en su módulo de guion/; esbuild los une al construir en este solo guion.
// Ningún módulo, al cargarse, usa lo que otro arma al cargarse, salvo los datos del
// generador (datos.js) y la espera de la primera pintura (preparacion.js), que no importan
// nada: así el orden en que esbuild los pone no cambia lo que hace la página.
"use strict";
import "./guion/arranque.js";
import "./guion/pruebas.js";
import "./guion/hoja.js";
import "./guion/direccion.js";
import "./guion/impresion.js";
import "./guion/terminar.js";
import "./guion/teclado.js";
import "./guion/servida.js";
