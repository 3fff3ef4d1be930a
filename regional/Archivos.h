#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Los archivos del usuario, igual en la ventana y en dalverin-calc: leer sin quedarse colgado
// y guardar sin perder lo que había. Los porqués van en castellano, en minúscula, para seguir a
// "No se pudo abrir «archivo»: ".

// El contenido de un archivo regular, hasta maximo + 1 bytes: quien lo lee ve así que pasa del
// máximo sin leerlo entero. Lo que no es un archivo regular (una carpeta, una FIFO, un
// dispositivo) se rechaza sin esperar a nadie: se abre sin bloquear y se mira el tipo de lo
// abierto, no el de un nombre que puede cambiar entre mirarlo y abrirlo. nullopt y el porqué si
// no se pudo.
std::optional<QByteArray> LeerArchivoRegular(const QString& ruta, qint64 maximo, QString& porque);

// Escribe el texto en un archivo aparte y lo pone en lugar de ruta de una vez, solo si todo se
// escribió: si algo falla (un disco lleno, un nombre que no admite el sistema de archivos), el
// archivo anterior queda como estaba. false y el porqué si no se pudo.
bool GuardarArchivo(const QString& ruta, QByteArrayView texto, QString& porque);

// El porqué de un error del sistema (un valor de errno), en castellano.
QString MotivoDelSistema(int error);
