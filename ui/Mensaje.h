#pragma once

#include <QString>

class QWidget;

// Toda caja de mensaje del programa pasa por aquí: un solo botón Aceptar, sin icono, con el
// título "Dalverin" y modal para toda la aplicación. Vuelve cuando el usuario la descarta.
void MostrarMensaje(QWidget* padre, const QString& texto);
