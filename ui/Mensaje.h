#pragma once

#include <QString>

class QWidget;

// Toda caja de mensaje del programa pasa por aquí: un solo botón Aceptar, sin icono, con el
// título "Dalverin" y modal para toda la aplicación. Vuelve cuando el usuario la descarta.
void MostrarMensaje(QWidget* padre, const QString& texto);

enum class RespuestaAlGuardar { Guardar, NoGuardar, Cancelar };

// Antes de cerrar o reemplazar algo con cambios sin guardar: "Guardar", "No guardar" o
// "Cancelar", con el mismo título y la misma modalidad. Cerrar la caja es Cancelar.
RespuestaAlGuardar PreguntarSiGuardar(QWidget* padre, const QString& texto);
