#include "Mensaje.h"

#include "ArchivoDeDiseno.h"
#include "Regional.h"

#include "QtTexto.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

void MostrarMensaje(QWidget* padre, const QString& texto) {
    // Su botón dice "Aceptar" aunque el mensaje llegue antes que la traducción de Qt.
    TraducirQt(*QCoreApplication::instance());
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Dalverin"), texto, QMessageBox::Ok,
                     padre);
    caja.setWindowModality(Qt::ApplicationModal);
    caja.exec();
}

RespuestaAlGuardar PreguntarSiGuardar(QWidget* padre, const QString& texto) {
    TraducirQt(*QCoreApplication::instance());
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Dalverin"), texto, QMessageBox::NoButton,
                     padre);
    caja.setWindowModality(Qt::ApplicationModal);
    // Botones propios, no los estándar: la traducción de Qt, que puede llegar con la caja ya
    // armada, les cambiaría el texto.
    QPushButton* guardar = caja.addButton(Q(RespuestaGuardar), QMessageBox::AcceptRole);
    QPushButton* noGuardar = caja.addButton(Q(RespuestaNoGuardar), QMessageBox::DestructiveRole);
    QPushButton* cancelar = caja.addButton(Q(RespuestaCancelar), QMessageBox::RejectRole);
    caja.setDefaultButton(guardar);
    caja.setEscapeButton(cancelar);
    caja.exec();
    if (caja.clickedButton() == guardar)
        return RespuestaAlGuardar::Guardar;
    if (caja.clickedButton() == noGuardar)
        return RespuestaAlGuardar::NoGuardar;
    return RespuestaAlGuardar::Cancelar;
}
