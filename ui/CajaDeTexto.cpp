#include "CajaDeTexto.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// Medidas de QLineEdit que no publica: deja dos píxeles a cada lado entre su contenido y el
// texto, y su cursorRect() empieza cinco píxeles a la izquierda del cursor.
constexpr int MargenDelTexto = 2;
constexpr int CursorAntes = 5;

const QString Puntos(QChar(0x2026)); // "…"

} // namespace

CajaDeTexto::CajaDeTexto(const QString& descripcion, QWidget* padre)
    : QLineEdit(padre), descripcion_(descripcion) {
    setAccessibleDescription(descripcion_);
    connect(this, &QLineEdit::textChanged, this, [this] { Describir(); });
}

QRect CajaDeTexto::Renglon() const {
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &opcion, this)
        .marginsRemoved(textMargins())
        .adjusted(MargenDelTexto, 0, -MargenDelTexto, 0);
}

// Como lo mide QLineEdit para decidir si corre el texto: el texto más el cursor.
int CajaDeTexto::AnchoDelTexto() const {
    return qRound(QFontMetricsF(font()).horizontalAdvance(displayText())) + 1;
}

bool CajaDeTexto::Cabe() const { return AnchoDelTexto() <= Renglon().width(); }

CajaDeTexto::Cortes CajaDeTexto::Cortado() const {
    if (Cabe())
        return {};
    // Dónde empieza el texto, que QLineEdit corre para que el cursor se vea: se deduce del
    // lugar del cursor y de lo que mide el texto que tiene a su izquierda.
    const QString texto = displayText();
    const int antesDelCursor =
        qRound(QFontMetricsF(font()).horizontalAdvance(texto.left(cursorPosition())));
    const int inicio = cursorRect().x() + CursorAntes - antesDelCursor;
    const QRect renglon = Renglon();
    return {inicio<renglon.left(), inicio + AnchoDelTexto()> renglon.left() + renglon.width()};
}

void CajaDeTexto::Describir() {
    if (Cabe()) {
        setToolTip(QString());
        setAccessibleDescription(descripcion_);
        return;
    }
    setToolTip(text());
    setAccessibleDescription(QStringLiteral("Texto entero, que no cabe en la caja: %1. %2")
                                 .arg(text(), descripcion_)
                                 .trimmed());
}

void CajaDeTexto::paintEvent(QPaintEvent* evento) {
    QLineEdit::paintEvent(evento);
    const Cortes cortes = Cortado();
    if (!cortes.izquierda && !cortes.derecha)
        return;
    // Unos puntos suspensivos sobre el fondo de la caja, separados del texto por una raya: no
    // se confunden con una cifra más.
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    const QRect contenido = style()->subElementRect(QStyle::SE_LineEditContents, &opcion, this);
    const int ancho = fontMetrics().horizontalAdvance(Puntos) + 2;
    QPainter pintor(this);
    const auto marcar = [&](int x, int raya) {
        const QRect zona(x, contenido.top(), ancho, contenido.height());
        pintor.fillRect(zona, palette().brush(QPalette::Base));
        pintor.setPen(palette().color(QPalette::Mid));
        pintor.drawLine(raya, zona.top() + 2, raya, zona.bottom() - 2);
        pintor.setPen(palette().color(QPalette::Text));
        pintor.drawText(zona, Qt::AlignCenter, Puntos);
    };
    if (cortes.izquierda)
        marcar(contenido.left(), contenido.left() + ancho - 1);
    if (cortes.derecha)
        marcar(contenido.right() - ancho + 1, contenido.right() - ancho + 1);
}

void CajaDeTexto::resizeEvent(QResizeEvent* evento) {
    QLineEdit::resizeEvent(evento);
    Describir();
}

void CajaDeTexto::changeEvent(QEvent* evento) {
    QLineEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        Describir();
}
