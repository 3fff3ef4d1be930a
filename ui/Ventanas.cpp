#include "Ventanas.h"

#include "TablasDeVentanas.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>

#if defined(DALVERIN_X11)
#include "EstadoX11.h"
#endif

namespace Ventanas {

namespace {

Qt::WindowFlags Banderas(Marco marco) {
    if (marco == Marco::Redimensionable)
        return Qt::Window;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

#if defined(DALVERIN_X11)
// Solo _NET_WM_STATE_SKIP_TASKBAR deja la ventana fuera de la barra en X11. Se escribe
// en la propiedad antes de que la ventana se mapee; Qt conserva lo que encuentra en ella.
void SinBotonEnLaBarra(QWidget& ventana) {
    // Otras plataformas (offscreen, wayland) pueden dar la interfaz X11 sin conexión.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* conexion = x11 != nullptr ? x11->connection() : nullptr;
    if (conexion == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(ventana.winId());
    const xcb_atom_t estado = EstadoX11::Atomo(conexion, "_NET_WM_STATE");
    const xcb_atom_t saltar = EstadoX11::Atomo(conexion, "_NET_WM_STATE_SKIP_TASKBAR");
    if (estado == XCB_ATOM_NONE || saltar == XCB_ATOM_NONE ||
        EstadoX11::Tiene(conexion, id, "_NET_WM_STATE_SKIP_TASKBAR"))
        return;
    xcb_change_property(conexion, XCB_PROP_MODE_APPEND, id, estado, XCB_ATOM_ATOM, 32, 1, &saltar);
    xcb_flush(conexion);
}
#elif defined(Q_OS_WIN)
// En Windows, una ventana con dueño no va a la barra de tareas. El dueño es una ventana oculta
// que nunca se muestra, y no Form1: las ventanas deben quedarse donde están si Form1 se
// minimiza. Vive hasta que termina el proceso.
void SinBotonEnLaBarra(QWidget& ventana) {
    static QWindow* const dueno = [] {
        auto* w = new QWindow;
        w->create();
        return w;
    }();
    ventana.winId();
    ventana.windowHandle()->setTransientParent(dueno);
}
#else
void SinBotonEnLaBarra(QWidget&) {}
#endif

// Una ventana del programa para los lectores de pantalla: su nombre es el título sin los
// blancos que lo corren hacia el centro de la barra.
class InterfazDeVentana : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QString text(QAccessible::Text que) const override {
        const QString texto = QAccessibleWidget::text(que);
        return que == QAccessible::Name ? texto.trimmed() : texto;
    }
};

// Las ventanas del programa son las únicas de nivel superior de la clase QWidget a secas: las
// de Qt (mensajes, menús, ayudas emergentes) tienen su propia clase.
QAccessibleInterface* InterfazDe(const QString& clase, QObject* objeto) {
    if (clase != QLatin1String("QWidget") || !objeto->isWidgetType())
        return nullptr;
    auto* ventana = static_cast<QWidget*>(objeto);
    if (!ventana->isWindow())
        return nullptr;
    // La bandera viene con el marco desde el constructor, antes que el tamaño fijo.
    const bool fija = ventana->windowFlags() & Qt::MSWindowsFixedSizeDialogHint;
    return new InterfazDeVentana(ventana, fija ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

void PresentarALosLectores() {
    [[maybe_unused]] static const bool instalada = [] {
        QAccessible::installFactory(&InterfazDe);
        return true;
    }();
}

void NombresSinBlancos(QWidget& ventana) {
    const auto nombrar = [](QWidget* control, const QString& leyenda) {
        if (leyenda != leyenda.trimmed() && control->accessibleName().isEmpty())
            control->setAccessibleName(leyenda.trimmed());
    };
    for (QAbstractButton* boton : ventana.findChildren<QAbstractButton*>())
        nombrar(boton, boton->text());
    for (QLabel* etiqueta : ventana.findChildren<QLabel*>())
        nombrar(etiqueta, etiqueta->text());
}

QString DescripcionDeLoElegido(const QString& elegido) {
    return QStringLiteral("Elegido: ") + elegido;
}

void DecirLoElegido(QComboBox& lista) {
    lista.setAccessibleDescription(DescripcionDeLoElegido(lista.currentText()));
    QObject::connect(&lista, &QComboBox::currentTextChanged, &lista,
                     [&lista](const QString& texto) {
                         lista.setAccessibleDescription(DescripcionDeLoElegido(texto));
                     });
}

QString TituloCon(const TituloDeVentana& titulo) {
    return QString(titulo.Blancos, QLatin1Char(' ')) + QString::fromUtf8(titulo.Texto);
}

QIcon IconoDeLaAplicacion() {
    // Las imágenes de 32 bits del icono, en PNG, que QtGui lee sin complementos. Con la
    // detección del formato, QImageReader carga antes cada complemento de imagen (SVG, GIF,
    // ICO, JPEG) para preguntarle si lee PNG: el formato va dicho y la detección, apagada.
    QIcon icono;
    for (const int lado : {16, 32, 48}) {
        QImageReader lector(QStringLiteral(":/dalverin/iconos/%1.png").arg(lado), "png");
        lector.setAutoDetectImageFormat(false);
        icono.addPixmap(QPixmap::fromImage(lector.read()));
    }
    return icono;
}

QFont LetraDeLasVentanas() {
    QFont letra;
    // Liberation Sans y Arimo tienen las medidas de Arial, que en Windows está siempre.
    letra.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                       QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    letra.setStyleHint(QFont::SansSerif);
    letra.setPointSizeF(8);
    letra.setWeight(QFont::Normal);
    letra.setStyle(QFont::StyleNormal);
    letra.setUnderline(false);
    letra.setStrikeOut(false);
    return letra;
}

void Centrar(QWidget& ventana) {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (pantalla == nullptr)
        return;
    ventana.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, ventana.size(),
                                            pantalla->availableGeometry()));
}

LugarJunto LugarJuntoA(const QRect& principal, const QSize& ventana, const QRect& disponible,
                       bool principalSeCorre) {
    const int izquierda = disponible.x(), derecha = disponible.x() + disponible.width();
    // A la altura de la principal, sin salir de la pantalla por abajo ni por arriba.
    const int y =
        std::max(disponible.y(),
                 std::min(principal.y(), disponible.y() + disponible.height() - ventana.height()));
    const int finDeLaPrincipal = principal.x() + principal.width();
    if (finDeLaPrincipal + ventana.width() <= derecha)
        return {{finDeLaPrincipal, y}, std::nullopt};
    if (principal.x() - ventana.width() >= izquierda)
        return {{principal.x() - ventana.width(), y}, std::nullopt};
    const int contraLaDerecha = std::max(izquierda, derecha - ventana.width());
    if (!principalSeCorre) {
        // Contra el borde más lejos de la principal: le tapa lo menos que se puede.
        const bool principalALaIzquierda = principal.center().x() < disponible.center().x();
        return {{principalALaIzquierda ? contraLaDerecha : izquierda, y}, std::nullopt};
    }
    const int juntas = principal.width() + ventana.width();
    if (juntas <= disponible.width()) {
        const int x = izquierda + (disponible.width() - juntas) / 2;
        return {{x + principal.width(), y}, QPoint(x, principal.y())};
    }
    return {{contraLaDerecha, y}, QPoint(izquierda, principal.y())};
}

void ColocarJuntoA(QWidget& ventana, QWidget& principal) {
    const QScreen* pantalla = principal.screen();
    if (pantalla == nullptr)
        return;
    const QRect disponible = pantalla->availableGeometry();
    const QRect conMarcoPrincipal = principal.frameGeometry(), cliente = principal.geometry();
    QMargins marco(
        cliente.left() - conMarcoPrincipal.left(), cliente.top() - conMarcoPrincipal.top(),
        conMarcoPrincipal.right() - cliente.right(), conMarcoPrincipal.bottom() - cliente.bottom());
    // Sin gestor de ventanas, o antes de que enmarque a la principal, no hay marco que copiar:
    // se deja lugar para una barra de título y sus bordes.
    if (marco.isNull()) {
        const int borde = 4;
        marco = QMargins(borde, ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight) + borde,
                         borde, borde);
    }
    const QSize entra = disponible.size().shrunkBy(marco);
    ventana.resize(ventana.size().boundedTo(entra).expandedTo(ventana.minimumSize()));
    const QSize conMarco = ventana.size().grownBy(marco);
    const bool enElCentro = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, principal.size(),
                                                disponible) == principal.geometry();
    const LugarJunto lugar =
        LugarJuntoA(principal.geometry().marginsAdded(marco), conMarco, disponible, enElCentro);
    // move() pone el marco, no el área cliente, donde se le dice.
    ventana.move(lugar.ventana);
    if (lugar.principal)
        principal.move(*lugar.principal);
}

VentanaSecundaria::VentanaSecundaria(const Forma& forma)
    : QWidget(nullptr, Banderas(forma.MarcoVentana)), barra_(forma.BarraDeTareas) {
    PresentarALosLectores();
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(LetraDeLasVentanas());
    setWindowTitle(forma.Titulo);
    if (forma.MarcoVentana == Marco::Fijo)
        setFixedSize(EnPixeles(forma.Cliente));
    else
        resize(EnPixeles(forma.Cliente));
    // El icono de la aplicación lo toman de ella; la que no lleva icono lo dice con uno nulo.
    if (forma.IconoVentana == Icono::Ninguno)
        setWindowIcon(QIcon());
}

void VentanaSecundaria::showEvent(QShowEvent* evento) {
    if (barra_ == Barra::SinBoton)
        SinBotonEnLaBarra(*this);
    // Recién aquí la ventana hija ya armó todos sus controles.
    if (!nombrada_) {
        NombresSinBlancos(*this);
        nombrada_ = true;
    }
    QWidget::showEvent(evento);
}

void VentanaSecundaria::keyPressEvent(QKeyEvent* evento) {
    if (!PulsarBotonConEnter(*this, evento))
        QWidget::keyPressEvent(evento);
}

bool PulsarBotonConEnter(QWidget& ventana, QKeyEvent* evento) {
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // Con Mayúsculas, Control o Alt, Enter es otra combinación; y mantenerlo apretado no pulsa
    // el botón una y otra vez, que abriría un mensaje tras otro.
    const bool sola = (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* boton = qobject_cast<QPushButton*>(ventana.focusWidget());
    if (!enter || !sola || evento->isAutoRepeat() || boton == nullptr)
        return false;
    boton->click();
    return true;
}

bool TerminarAplicacion() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = dynamic_cast<VentanaSecundaria*>(w); v != nullptr && !v->PuedeTerminar())
            return false;
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::quit();
    return true;
}

void DestruirTodas() {
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->parentWidget() == nullptr)
            ventanas.append(w);
    for (const QPointer<QWidget>& w : ventanas)
        delete w.data();
}

} // namespace Ventanas
