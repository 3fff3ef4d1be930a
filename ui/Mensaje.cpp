#include "Mensaje.h"

#include "Regional.h"

#include <QCoreApplication>
#include <QMessageBox>

void MostrarMensaje(QWidget* padre, const QString& texto) {
    // Su botón dice "Aceptar" aunque el mensaje llegue antes que la traducción de Qt.
    TraducirQt(*QCoreApplication::instance());
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Dalverin"), texto, QMessageBox::Ok,
                     padre);
    caja.setWindowModality(Qt::ApplicationModal);
    caja.exec();
}
