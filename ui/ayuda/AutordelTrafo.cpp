#include "AutordelTrafo.h"

#include "AbrirCorreo.h"
#include "TablasDeVentanas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace {

using namespace TablaAutordelTrafo;

QColor Color(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// Un gris claro de fondo de ventana, como aquel sobre el que se eligieron los colores de los
// textos.
const QColor FondoClaro(240, 240, 240);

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

// El dibujo, leído por el complemento de SVG de Qt, que se carga recién aquí: el arranque no
// paga por él. Se dibuja para los píxeles reales de la pantalla, sobre blanco. Donde no está
// el complemento (el Qt para Windows se arma sin él), se toma el mismo dibujo ya pasado a
// píxeles, en el tamaño más cercano por encima, y se reduce suavizado.
QImage LeerDibujo(QSize pixeles) {
    QImageReader lector(QStringLiteral(":/dalverin/autor.svg"), "svg");
    lector.setAutoDetectImageFormat(false);
    lector.setScaledSize(pixeles);
    QImage leida = lector.read();
    if (!leida.isNull())
        return leida;
    const int veces = pixeles.width() <= DibujoAncho ? 1 : 2;
    const QImage fija(QStringLiteral(":/dalverin/autor-%1x.png").arg(veces), "png");
    return fija.size() == pixeles
               ? fija
               : fija.scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap Dibujo(QSize tamano, qreal escala) {
    QPixmap imagen(tamano * escala);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.drawImage(0, 0, LeerDibujo(tamano * escala));
    pintor.end();
    imagen.setDevicePixelRatio(escala);
    return imagen;
}

// Una dirección de correo que se abre con un clic. Lo que hace el clic lo pone la ventana;
// el lector de pantalla lo pide con la acción de pulsar.
class Enlace : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> AlPulsar;
};

// Para el lector de pantalla, el enlace es un vínculo que se puede pulsar, aunque no tome el
// foco: se ve y se tabula como siempre.
class InterfazDeEnlace : public QAccessibleWidget {
public:
    explicit InterfazDeEnlace(Enlace* enlace) : QAccessibleWidget(enlace, QAccessible::Link) {}
    QString text(QAccessible::Text que) const override {
        const auto* enlace = static_cast<const Enlace*>(widget());
        switch (que) {
        case QAccessible::Name:
            return enlace->text().trimmed();
        case QAccessible::Description:
            return QStringLiteral("Abre el programa de correo para escribir a esta dirección.");
        default:
            return QAccessibleWidget::text(que);
        }
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& accion) override {
        auto* enlace = static_cast<Enlace*>(widget());
        if (accion == pressAction() && enlace->AlPulsar)
            enlace->AlPulsar();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* InterfazDe(const QString& clase, QObject* objeto) {
    if (clase == QLatin1String("QLabel"))
        if (auto* enlace = dynamic_cast<Enlace*>(objeto))
            return new InterfazDeEnlace(enlace);
    return nullptr;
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
    [[maybe_unused]] static const bool enlacesPulsables = [] {
        QAccessible::installFactory(&InterfazDe);
        return true;
    }();
    setObjectName(QString::fromUtf8(TablaAutordelTrafo::Nombre));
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
    for (const TablaAutordelTrafo::Etiqueta& e : Etiquetas) {
        // El texto va después de construido: si un lector pide la interfaz del enlace a mitad
        // de construcción, lo recibiría como una etiqueta y así quedaría.
        QLabel* etiqueta = e.Enlace ? new Enlace(this) : new QLabel(this);
        etiqueta->setText(QString::fromUtf8(e.Texto));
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
    static_cast<Enlace*>(correo1_)->AlPulsar = [this] { Correo1_Click(); };
    static_cast<Enlace*>(correo2_)->AlPulsar = [this] { Correo2_Click(); };
}

void AutordelTrafo::CrearDibujoYLinea() {
    const QSize dibujo(DibujoAncho, DibujoAlto);
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(QStringLiteral("Dibujo del símbolo de un transformador"));
    picIcon->setFrameStyle(QFrame::Box | QFrame::Plain);
    picIcon->setLineWidth(1);
    picIcon->setPixmap(Dibujo(dibujo, devicePixelRatioF()));
    picIcon->setAutoFillBackground(true);
    picIcon->setBackgroundRole(QPalette::Base);
    // El recuadro se pinta con el color de texto que va con ese fondo, que en una paleta oscura
    // es blanco y desaparece sobre el fondo claro de la ventana: es negro, como el trazo.
    QPalette recuadro = picIcon->palette();
    recuadro.setColor(QPalette::Text, Qt::black);
    picIcon->setPalette(recuadro);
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
void AutordelTrafo::Correo1_MouseMove() { PonerColor(correo1_, Color(ColorResaltado)); }
void AutordelTrafo::Correo2_MouseMove() { PonerColor(correo2_, Color(ColorResaltado)); }
void AutordelTrafo::Form_MouseMove() {
    PonerColor(correo1_, Color(ColorDeEnlace));
    PonerColor(correo2_, Color(ColorDeEnlace));
}
void AutordelTrafo::Correo1_Click() { AbrirCorreo(*this, correo1_->text()); }
void AutordelTrafo::Correo2_Click() { AbrirCorreo(*this, correo2_->text()); }
