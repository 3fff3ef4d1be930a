/*
 * Shows the print dialog and, once accepted, lets the caller's callback paint on the chosen
 * printer.
 */
#include "Modulo.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

extern "C" Q_DECL_EXPORT int dalverin_imprimir(QWidget* padre, const QString* documento,
                                               void (*pintar)(QPagedPaintDevice*, void*),
                                               void* dato) {
    // The program looks this function up by name, so only this check ties its signature to the
    // shared pointer type.
    static_assert(std::is_same_v<decltype(&dalverin_imprimir), FuncionDeImpresion>);
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setFullPage(false);
    impresora.setDocName(*documento);
    QPrintDialog dialogo(&impresora, padre);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    pintar(&impresora, dato);
    return 1;
}
