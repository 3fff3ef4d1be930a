#include "Mensaje.h"

#include <QMessageBox>

void MostrarMensaje(QWidget* padre, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Dalverin"), texto, QMessageBox::Ok,
                     padre);
    caja.setWindowModality(Qt::ApplicationModal);
    caja.exec();
}
