#pragma once

#include "Numeros.h"

class QCoreApplication;

// Lo regional, igual en la ventana y en la línea de órdenes: los textos de Qt en castellano
// sea cual sea el idioma del usuario (Aceptar, Copiar, Pegar...), y los números con el
// separador decimal de su configuración regional, que se lee una sola vez.
Formato PrepararRegional(QCoreApplication& aplicacion);

// Las dos mitades por separado, para la ventana, que no necesita los textos de Qt para
// pintarse por primera vez. TraducirQt carga la traducción una sola vez por proceso, por más
// que se la llame.
void TraducirQt(QCoreApplication& aplicacion);
Formato FormatoRegional();
