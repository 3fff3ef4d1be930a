#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QSettings;

// Las preferencias del escritorio (lo elegido en sus ventanas), en el INI del usuario que da
// QSettings. Todo uso pasa por aquí, que mira después si el archivo quedó entero en el disco:
// QSettings comparte entre sus objetos lo que no pudo escribir, y cualquiera de ellos lo vuelve
// a intentar al terminar, también uno que solo lee.

// Lee o cambia las preferencias en hacer. Si el archivo no quedó escrito entero, vuelve a ser
// el de antes: las preferencias que ya estaban no se pierden. false y el porqué, para seguir a
// "…: ", si no se pudo.
bool UsarPreferencias(const std::function<void(QSettings&)>& hacer, QString& porque);

// Guarda el valor de la clave, como UsarPreferencias.
bool GuardarPreferencia(const QString& clave, const QVariant& valor, QString& porque);
