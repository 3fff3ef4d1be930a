#pragma once

class QApplication;

// Lo que la aplicación necesita antes de mostrar Form1: las traducciones de Qt al castellano,
// el separador decimal del usuario para el cálculo, y que el fin lo decida el programa.
void PrepararAplicacion(QApplication& aplicacion);
