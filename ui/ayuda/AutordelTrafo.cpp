#include "AutordelTrafo.h"

#include "AbrirCorreo.h"
#include "TablasDeVentanas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSvgRenderer>

namespace {

using namespace TablaAutordelTrafo;

QColor Color(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QFont Letra(double puntos) {
    QFont letra;
    QStringList familias;
    for (const char* familia : FamiliasDeLetra)
        familias << QString::fromUtf8(familia);
    letra.setFamilies(familias);
    letra.setStyleHint(QFont::SansSerif);
    letra.setPointSizeF(puntos);
    return letra;
}

Qt::Alignment Alineado(Alineacion alineacion) {
    switch (alineacion) {
    case Alineacion::Izquierda:
        return Qt::AlignLeft;
    case Alineacion::Centrada:
        return Qt::AlignHCenter;
    case Alineacion::Derecha:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void PonerColor(QLabel* etiqueta, const QColor& color) {
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(paleta);
}

} // namespace

AutordelTrafo::AutordelTrafo()
    : VentanaSecundaria({Ventanas::TituloCon(Titulo), Cliente, Ventanas::Marco::Fijo,
                         Ventanas::Barra::SinBoton, Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QStringLiteral("AutordelTrafo"));
    setMouseTracking(true);
    CrearEtiquetas();
    CrearDibujoYLinea();
    CrearSalir();
}

void AutordelTrafo::CrearEtiquetas() {
    for (const TablaAutordelTrafo::Etiqueta& e : Etiquetas) {
        auto* etiqueta = new QLabel(QString::fromUtf8(e.Texto), this);
        etiqueta->setObjectName(QString::fromUtf8(e.Nombre));
        etiqueta->setFont(Letra(e.Puntos));
        etiqueta->setAlignment(Alineado(e.Alineado) | Qt::AlignTop);
        PonerColor(etiqueta, Color(e.Color));
        if (e.Ayuda != nullptr)
            etiqueta->setToolTip(QString::fromUtf8(e.Ayuda));
        etiqueta->move(TwipsAPixeles(e.XTwips), TwipsAPixeles(e.YTwips));
        etiqueta->adjustSize();
        // Solo los enlaces y el fondo responden al puntero: sobre las demás etiquetas el
        // movimiento no debe llegar a la ventana.
        etiqueta->setAttribute(Qt::WA_NoMousePropagation);
    }
    correo1_ = findChild<QLabel*>(QStringLiteral("Correo1"));
    correo2_ = findChild<QLabel*>(QStringLiteral("Correo2"));
    for (QLabel* enlace : {correo1_, correo2_}) {
        enlace->setMouseTracking(true);
        enlace->installEventFilter(this);
    }
}

void AutordelTrafo::CrearDibujoYLinea() {
    const QSize dibujo(DibujoAncho, DibujoAlto);
    QPixmap imagen(dibujo);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    QSvgRenderer(QStringLiteral(":/dalverin/autor.svg")).render(&pintor);
    pintor.end();
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFrameStyle(QFrame::Box | QFrame::Plain);
    picIcon->setLineWidth(1);
    picIcon->setPixmap(imagen);
    picIcon->setAutoFillBackground(true);
    picIcon->setBackgroundRole(QPalette::Base);
    picIcon->setGeometry(TwipsAPixeles(DibujoXTwips), TwipsAPixeles(DibujoYTwips),
                         dibujo.width() + 2, dibujo.height() + 2);
    picIcon->setAttribute(Qt::WA_NoMousePropagation);

    // La línea no recibe el ratón: sobre ella el puntero está sobre el fondo.
    auto* linea = new QWidget(this);
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setGeometry(TwipsAPixeles(LineaDesdeXTwips), TwipsAPixeles(LineaYTwips),
                       TwipsAPixeles(LineaHastaXTwips - LineaDesdeXTwips) + 1, 1);
    linea->setAutoFillBackground(true);
    QPalette paleta = linea->palette();
    paleta.setColor(QPalette::Window, Color(ColorDeLinea));
    linea->setPalette(paleta);
    linea->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AutordelTrafo::CrearSalir() {
    auto* salir = new QPushButton(QString::fromUtf8(Salir.Leyenda), this);
    salir->setObjectName(QString::fromUtf8(Salir.Nombre));
    salir->setGeometry(Ventanas::EnPixeles(Salir.Lugar));
    salir->setDefault(true);
    salir->setAttribute(Qt::WA_NoMousePropagation);
    salir->setFocus();
    connect(salir, &QPushButton::clicked, this, &AutordelTrafo::Salir_Click);
    // Salir es a la vez el botón por omisión y el de cancelar: Enter y Escape lo pulsan
    // esté donde esté el foco.
    for (const QKeySequence& tecla :
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(tecla, this), &QShortcut::activated, salir, &QPushButton::click);
}

bool AutordelTrafo::eventFilter(QObject* objeto, QEvent* evento) {
    const bool esCorreo1 = objeto == correo1_;
    if (evento->type() == QEvent::MouseMove) {
        esCorreo1 ? Correo1_MouseMove() : Correo2_MouseMove();
        return true;
    }
    if (evento->type() == QEvent::MouseButtonRelease) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        auto* enlace = static_cast<QLabel*>(objeto);
        if (raton->button() == Qt::LeftButton &&
            enlace->rect().contains(raton->position().toPoint()))
            esCorreo1 ? Correo1_Click() : Correo2_Click();
        return true;
    }
    return VentanaSecundaria::eventFilter(objeto, evento);
}

void AutordelTrafo::mouseMoveEvent(QMouseEvent* evento) {
    Form_MouseMove();
    VentanaSecundaria::mouseMoveEvent(evento);
}

void AutordelTrafo::Salir_Click() { hide(); }
void AutordelTrafo::Correo1_MouseMove() { PonerColor(correo1_, Color(ColorResaltado)); }
void AutordelTrafo::Correo2_MouseMove() { PonerColor(correo2_, Color(ColorResaltado)); }
void AutordelTrafo::Form_MouseMove() {
    PonerColor(correo1_, Color(ColorDeEnlace));
    PonerColor(correo2_, Color(ColorDeEnlace));
}
void AutordelTrafo::Correo1_Click() { AbrirCorreo(*this, correo1_->text()); }
void AutordelTrafo::Correo2_Click() { AbrirCorreo(*this, correo2_->text()); }
