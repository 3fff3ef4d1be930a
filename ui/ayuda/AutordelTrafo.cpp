#include "AutordelTrafo.h"

#include "AbrirCorreo.h"
#include "DatosDelAutor.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace {

// Azul y magenta puros: el enlace se distingue del texto negro que lo rodea, y el enlace
// bajo el puntero, del otro.
const QColor ColorDeEnlace(0, 0, 255);
const QColor ColorResaltado(255, 0, 255);

// Un gris claro de fondo de ventana, como aquel sobre el que se eligieron los colores de los
// textos.
const QColor FondoClaro(240, 240, 240);

struct Etiqueta {
    const char* nombre;
    const char* texto;
    int xTwips, yTwips;
    QColor color;
    double puntos;
    Qt::Alignment alineacion;
    const char* ayuda = nullptr;
};

QFont Letra(double puntos) {
    // "MS Sans Serif" donde exista; si no, otra de medidas parecidas o la letra sin serifa
    // de la plataforma.
    QFont letra;
    letra.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                       QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica")});
    letra.setStyleHint(QFont::SansSerif);
    letra.setPointSizeF(puntos);
    return letra;
}

// El dibujo, leído por el complemento de SVG de Qt, que se carga recién aquí: el arranque no
// paga por él. Se dibuja para los píxeles reales de la pantalla, sobre blanco.
QPixmap Dibujo(QSize tamano, qreal escala) {
    QImageReader lector(QStringLiteral(":/dalverin/autor.svg"), "svg");
    lector.setAutoDetectImageFormat(false);
    lector.setScaledSize(tamano * escala);
    QPixmap imagen(tamano * escala);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.drawImage(0, 0, lector.read());
    pintor.end();
    imagen.setDevicePixelRatio(escala);
    return imagen;
}

void PonerColor(QLabel* etiqueta, const QColor& color) {
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(paleta);
}

} // namespace

AutordelTrafo::AutordelTrafo()
    : VentanaSecundaria({QStringLiteral("              Versión y Autor de la aplicación"),
                         TamanoTwips{5670, 4200}, Ventanas::Marco::Fijo, Ventanas::Barra::SinBoton,
                         Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QStringLiteral("AutordelTrafo"));
    setMouseTracking(true);
    PonerFondo();
    CrearEtiquetas();
    CrearDibujoYLinea();
    CrearSalir();
}

void AutordelTrafo::PonerFondo() {
    // Los textos tienen colores fijos, pensados para un fondo claro. Con una paleta oscura del
    // escritorio la ventana toma un fondo claro propio, para que se sigan leyendo; con una
    // clara, la del escritorio, sin nada propio.
    QPalette paleta;
    if (QApplication::palette().color(QPalette::Window).lightness() < 128) {
        paleta.setColor(QPalette::Window, FondoClaro);
        paleta.setColor(QPalette::WindowText, Qt::black);
    }
    setPalette(paleta);
}

void AutordelTrafo::CrearEtiquetas() {
    const QColor negro(0, 0, 0), azul(0, 0, 255), rojo(255, 0, 0), rojoOscuro(64, 0, 0);
    const Qt::Alignment centro = Qt::AlignHCenter, izquierda = Qt::AlignLeft,
                        derecha = Qt::AlignRight;
    const Etiqueta etiquetas[] = {
        {"Title", "Dalverin", 600, 120, negro, 12, centro},
        {"lblVersion", "Versión: 1.00", 2520, 480, negro, 12, centro},
        {"Label5", "Autor:", 1275, 1560, negro, 12, centro},
        {"Description", DatosDelAutor::Nombre, 2040, 1560, azul, 12, centro,
         DatosDelAutor::Profesion},
        {"Label4", "Comentarios,críticas y demás yerbas a .....:", 600, 1920, negro, 12, centro},
        {"Label6", "e-mail:", 1320, 2400, rojo, 9.75, derecha},
        {"Correo1", DatosDelAutor::Correo1, 2040, 2400, ColorDeEnlace, 9.75, centro},
        {"Label7", "e-mail:", 1320, 2760, rojo, 9.75, derecha},
        {"Correo2", DatosDelAutor::Correo2, 2040, 2760, ColorDeEnlace, 9.75, centro},
        {"Label8", DatosDelAutor::Lugar, 840, 3240, negro, 9.75, izquierda},
        {"Label9", DatosDelAutor::Anios, 3360, 3240, rojoOscuro, 9.75, izquierda},
    };
    for (const Etiqueta& e : etiquetas) {
        auto* etiqueta = new QLabel(QString::fromUtf8(e.texto), this);
        etiqueta->setObjectName(QString::fromUtf8(e.nombre));
        etiqueta->setFont(Letra(e.puntos));
        etiqueta->setAlignment(e.alineacion | Qt::AlignTop);
        PonerColor(etiqueta, e.color);
        if (e.ayuda != nullptr)
            etiqueta->setToolTip(QString::fromUtf8(e.ayuda));
        etiqueta->move(TwipsAPixeles(e.xTwips), TwipsAPixeles(e.yTwips));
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
    // El dibujo mide 86 × 69 píxeles; el recuadro le suma un píxel de borde por lado.
    const QSize dibujo(86, 69);
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(QStringLiteral("Dibujo del símbolo de un transformador"));
    picIcon->setFrameStyle(QFrame::Box | QFrame::Plain);
    picIcon->setLineWidth(1);
    picIcon->setPixmap(Dibujo(dibujo, devicePixelRatioF()));
    picIcon->setAutoFillBackground(true);
    picIcon->setBackgroundRole(QPalette::Base);
    picIcon->setGeometry(TwipsAPixeles(120), TwipsAPixeles(480), dibujo.width() + 2,
                         dibujo.height() + 2);
    picIcon->setAttribute(Qt::WA_NoMousePropagation);

    // La línea no recibe el ratón: sobre ella el puntero está sobre el fondo.
    auto* linea = new QWidget(this);
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setGeometry(TwipsAPixeles(120), TwipsAPixeles(3600), TwipsAPixeles(5520 - 120) + 1, 1);
    linea->setAutoFillBackground(true);
    QPalette paleta = linea->palette();
    paleta.setColor(QPalette::Window, QColor(128, 128, 128));
    linea->setPalette(paleta);
    linea->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AutordelTrafo::CrearSalir() {
    auto* salir = new QPushButton(QStringLiteral("Salir"), this);
    salir->setObjectName(QStringLiteral("Salir"));
    salir->setGeometry(Ventanas::EnPixeles(RectTwips{4680, 3720, 783, 391}));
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
    switch (evento->type()) {
    case QEvent::MouseMove:
        esCorreo1 ? Correo1_MouseMove() : Correo2_MouseMove();
        return true;
    case QEvent::MouseButtonDblClick:
        // El doble clic ya abrió el correo con su primer clic; la liberación que le sigue no
        // es un clic más.
        dobleClic_ = true;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        auto* enlace = static_cast<QLabel*>(objeto);
        const bool esClic = raton->button() == Qt::LeftButton && !dobleClic_ &&
                            enlace->rect().contains(raton->position().toPoint());
        dobleClic_ = false;
        if (esClic)
            esCorreo1 ? Correo1_Click() : Correo2_Click();
        return true;
    }
    default:
        return VentanaSecundaria::eventFilter(objeto, evento);
    }
}

void AutordelTrafo::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::ApplicationPaletteChange)
        PonerFondo();
    VentanaSecundaria::changeEvent(evento);
}

void AutordelTrafo::mouseMoveEvent(QMouseEvent* evento) {
    Form_MouseMove();
    VentanaSecundaria::mouseMoveEvent(evento);
}

void AutordelTrafo::Salir_Click() { hide(); }
void AutordelTrafo::Correo1_MouseMove() { PonerColor(correo1_, ColorResaltado); }
void AutordelTrafo::Correo2_MouseMove() { PonerColor(correo2_, ColorResaltado); }
void AutordelTrafo::Form_MouseMove() {
    PonerColor(correo1_, ColorDeEnlace);
    PonerColor(correo2_, ColorDeEnlace);
}
void AutordelTrafo::Correo1_Click() { AbrirCorreo(*this, correo1_->text()); }
void AutordelTrafo::Correo2_Click() { AbrirCorreo(*this, correo2_->text()); }
