/*
 * Asks for a height of 200 pixels plus one legend row for each line the current result needs at
 * width 260.
 */
#include "DibujoDeBobinados.h"

DibujoDeBobinados::DibujoDeBobinados(QWidget* padre)
    : DibujoDeLaVentana(padre, NombresDelDibujo::DelDiseno) {
    setMinimumSize(220, 260);
}

QSize DibujoDeBobinados::sizeHint() const {
    const QSize tamano(260, 0);
    return QSize(tamano.width(), 200 + RenglonesDeLeyenda(QRect(QPoint(), tamano), font()) *
                                           (fontMetrics().height() + 2));
}
