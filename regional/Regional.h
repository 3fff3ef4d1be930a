#pragma once

#include "Numeros.h"

class QCoreApplication;

// Lo regional, igual en la ventana y en la línea de órdenes: los textos de Qt en castellano
// sea cual sea el idioma del usuario (Aceptar, Copiar, Pegar...), y los números con el
// separador decimal de su configuración regional, que se lee una sola vez.
Formato PrepararRegional(QCoreApplication& aplicacion);
