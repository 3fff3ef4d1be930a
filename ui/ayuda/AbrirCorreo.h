#pragma once

#include <QString>

class QWidget;

// Pide al sistema que abra el cliente de correo del usuario en "mailto:" + la dirección,
// tal cual, con la ventana dada como dueña. No se examina el resultado.
void AbrirCorreo(QWidget& dueno, const QString& direccion);
