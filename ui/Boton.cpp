#include "Boton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void Boton::paintEvent(QPaintEvent* evento) {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QRect zona = style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this);
    if (fontMetrics().horizontalAdvance(text()) <= zona.width()) {
        QPushButton::paintEvent(evento);
        return;
    }
    QStylePainter pintor(this);
    opcion.text.clear();
    pintor.drawControl(QStyle::CE_PushButton, opcion);
    pintor.setPen(palette().color(QPalette::ButtonText));
    pintor.drawText(zona, Qt::AlignCenter | Qt::TextWordWrap, text());
}
