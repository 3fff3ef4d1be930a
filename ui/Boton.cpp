/*
 * Painting falls through to QPushButton while the caption fits the zone's width on one line;
 * otherwise the style draws the button and the wrapped caption goes on top.
 */
#include "Boton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

QRect Boton::ZonaDeLeyenda() const {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    QRect zona = style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this);
    const int alto =
        fontMetrics().boundingRect(zona, Qt::AlignCenter | Qt::TextWordWrap, text()).height();
    if (alto > zona.height()) {
        const int marco = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, this);
        zona.setTop(marco);
        // QRect's bottom is inclusive, hence the -1: height 33 with frame 2 gives rows 2 to 30, 29
        // in all.
        zona.setBottom(height() - 1 - marco);
    }
    return zona;
}

void Boton::paintEvent(QPaintEvent* evento) {
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QRect zona = ZonaDeLeyenda();
    if (fontMetrics().horizontalAdvance(text()) <= zona.width()) {
        QPushButton::paintEvent(evento);
        return;
    }
    QStylePainter pintor(this);
    // Only this local option loses its text, so the style doesn't draw the caption a second time.
    opcion.text.clear();
    pintor.drawControl(QStyle::CE_PushButton, opcion);
    pintor.setPen(palette().color(QPalette::ButtonText));
    pintor.drawText(zona, Qt::AlignCenter | Qt::TextWordWrap, text());
}
