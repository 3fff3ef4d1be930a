#include "Mensaje.h"

#include "Regional.h"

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
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Dalverin"), texto,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, padre);
    caja.setWindowModality(Qt::ApplicationModal);
    // Los textos del programa, no los de la traducción de Qt, que podría no estar.
    caja.button(QMessageBox::Save)->setText(QStringLiteral("Guardar"));
    caja.button(QMessageBox::Discard)->setText(QStringLiteral("No guardar"));
    caja.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    caja.setDefaultButton(QMessageBox::Save);
    caja.setEscapeButton(QMessageBox::Cancel);
    switch (caja.exec()) {
    case QMessageBox::Save:
        return RespuestaAlGuardar::Guardar;
    case QMessageBox::Discard:
        return RespuestaAlGuardar::NoGuardar;
    default:
        return RespuestaAlGuardar::Cancelar;
    }
}
