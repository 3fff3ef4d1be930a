#include "CajaDeTexto.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QtMath>

namespace {

// Medidas de QLineEdit que no publica: deja dos píxeles a cada lado entre su contenido y el
// texto, y su cursorRect() empieza cinco píxeles a la izquierda del cursor.
constexpr int MargenDelTexto = 2;
constexpr int CursorAntes = 5;

// Un exponente de más cifras no lo escribe el cálculo; pegado, su marca taparía la caja.
constexpr qsizetype CifrasDelExponente = 4;

const QString Puntos(QChar(0x2026)); // "…"

bool EsCifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "E-05" de "6.54545612633228E-05": la cola de un número escrito con exponente, con punto o
// coma decimal; vacío si el texto no es un número así.
QString ExponenteDe(const QString& texto) {
    qsizetype e = texto.size();
    while (e > 0 && EsCifra(texto[e - 1]))
        --e;
    const qsizetype cifras = texto.size() - e;
    if (cifras == 0 || cifras > CifrasDelExponente)
        return {};
    if (e > 0 && (texto[e - 1] == QLatin1Char('+') || texto[e - 1] == QLatin1Char('-')))
        --e;
    if (e == 0 || texto[e - 1].toUpper() != QLatin1Char('E'))
        return {};
    --e;
    qsizetype k = 0;
    if (k < e && (texto[k] == QLatin1Char('+') || texto[k] == QLatin1Char('-')))
        ++k;
    bool cifra = false;
    bool separador = false;
    for (; k < e; ++k) {
        if (EsCifra(texto[k]))
            cifra = true;
        else if ((texto[k] == QLatin1Char('.') || texto[k] == QLatin1Char(',')) && !separador)
            separador = true;
        else
            return {};
    }
    return cifra ? texto.mid(e) : QString();
}

// El principio del texto y una marca de que sigue, sin partir un par sustituto.
QString Resumido(const QString& texto, qsizetype largo) {
    if (texto.size() <= largo)
        return texto;
    if (texto[largo - 1].isHighSurrogate())
        --largo;
    return texto.left(largo) + Puntos;
}

} // namespace

CajaDeTexto::CajaDeTexto(const QString& descripcion, QWidget* padre)
    : QLineEdit(padre), descripcion_(descripcion) {
    setAccessibleDescription(descripcion_);
    connect(this, &QLineEdit::textChanged, this, [this] {
        Medir();
        Acomodar();
    });
}

QRect CajaDeTexto::RenglonEntero() const {
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &opcion, this)
        .adjusted(MargenDelTexto, 0, -MargenDelTexto, 0);
}

QRect CajaDeTexto::Renglon() const { return RenglonEntero().marginsRemoved(textMargins()); }

// Como lo mide QLineEdit para decidir si corre el texto: el texto más el cursor.
void CajaDeTexto::Medir() {
    const QFontMetricsF medidas(font());
    const QString texto = displayText();
    anchoDelTexto_ = qRound(medidas.horizontalAdvance(texto)) + 1;
    cursorMedido_ = -1;
    exponente_ = ExponenteDe(texto);
    anchoDeLaMarca_ =
        exponente_.isEmpty() ? 0 : qCeil(medidas.horizontalAdvance(Puntos + exponente_)) + 4;
}

bool CajaDeTexto::Cabe() const { return anchoDelTexto_ <= RenglonEntero().width(); }

QString CajaDeTexto::ExponenteALaVista() const {
    return textMargins().right() > 0 ? exponente_ : QString();
}

// Lo que mide el texto a la izquierda del cursor. Se vuelve a medir solo si el cursor se movió
// o el texto cambió; al principio y al final no hace falta medir.
int CajaDeTexto::AnchoAntesDelCursor() const {
    const int cursor = cursorPosition();
    if (cursor == 0)
        return 0;
    if (cursor == displayText().size())
        return anchoDelTexto_ - 1;
    if (cursor != cursorMedido_) {
        anchoAntesDelCursor_ =
            qRound(QFontMetricsF(font()).horizontalAdvance(displayText().left(cursor)));
        cursorMedido_ = cursor;
    }
    return anchoAntesDelCursor_;
}

CajaDeTexto::Cortes CajaDeTexto::Cortado() const {
    if (Cabe())
        return {};
    // Dónde empieza el texto, que QLineEdit corre para que el cursor se vea: se deduce del
    // lugar del cursor y de lo que mide el texto que tiene a su izquierda.
    const int inicio = cursorRect().x() + CursorAntes - AnchoAntesDelCursor();
    const QRect renglon = Renglon();
    return {inicio<renglon.left(), inicio + anchoDelTexto_> renglon.left() + renglon.width()};
}

// La marca del exponente va en un margen que se le quita al texto, y no encima de él: así
// QLineEdit mismo corre el texto para que el cursor nunca quede tapado, y un clic sobre la
// marca no cae en una cifra escondida.
void CajaDeTexto::Acomodar() {
    // La marca deja a la mantisa al menos un tercio del renglón.
    const bool conExponente =
        !exponente_.isEmpty() && !Cabe() && 3 * anchoDeLaMarca_ <= 2 * RenglonEntero().width();
    const int margen = conExponente ? anchoDeLaMarca_ : 0;
    if (textMargins().right() != margen)
        setTextMargins(0, 0, margen, 0);
    Describir();
}

void CajaDeTexto::Describir() {
    if (Cabe()) {
        setToolTip(QString());
        setAccessibleDescription(descripcion_);
        return;
    }
    setToolTip(Resumido(text(), LargoDeLaAyuda));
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
    const auto marcar = [&](QRect zona, int raya, const QString& marca, bool elegida) {
        pintor.fillRect(zona, palette().brush(elegida ? QPalette::Highlight : QPalette::Base));
        pintor.setPen(palette().color(QPalette::Mid));
        pintor.drawLine(raya, zona.top() + 2, raya, zona.bottom() - 2);
        pintor.setPen(palette().color(elegida ? QPalette::HighlightedText : QPalette::Text));
        pintor.drawText(zona, Qt::AlignCenter, marca);
    };
    const auto zona = [&](int x, int ancho) {
        return QRect(x, contenido.top(), ancho, contenido.height());
    };
    if (cortes.izquierda)
        marcar(zona(contenido.left(), ancho), contenido.left() + ancho - 1, Puntos, false);
    if (!cortes.derecha)
        return;
    const int margen = textMargins().right();
    if (margen > 0) {
        // El exponente es el final del texto: se ve elegido si la selección llega hasta él.
        const bool elegido = hasSelectedText() && selectionEnd() == displayText().size();
        const int x = contenido.right() - margen + 1;
        marcar(zona(x, margen), x, Puntos + exponente_, elegido);
    } else {
        const int x = contenido.right() - ancho + 1;
        marcar(zona(x, ancho), x, Puntos, false);
    }
}

void CajaDeTexto::resizeEvent(QResizeEvent* evento) {
    QLineEdit::resizeEvent(evento);
    Acomodar();
}

void CajaDeTexto::changeEvent(QEvent* evento) {
    QLineEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) {
        Medir();
        Acomodar();
    }
}
