// Pruebas que necesitan un servidor X de verdad: ctest las corre bajo xvfb-run con
// QT_QPA_PLATFORM=xcb.

#include "Aplicacion.h"
#include "EstadoX11.h"
#include "Form1.h"
#include "PruebasVentanas.h"
#include "Salirdeltrafo.h"
#include "ayuda/AutordelTrafo.h"
#include "ayuda/Ayuda123.h"
#include "ayuda/VentanasDeTexto.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

namespace {

xcb_connection_t* Conexion() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Id(QWidget* ventana) { return static_cast<xcb_window_t>(ventana->winId()); }

bool SaltaLaBarraDeTareas(QWidget* ventana) {
    return EstadoX11::Tiene(Conexion(), Id(ventana), "_NET_WM_STATE_SKIP_TASKBAR");
}

class X11 : public ConVentanas {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb")
            << "necesita X11: xvfb-run y QT_QPA_PLATFORM=xcb";
    }
};

TEST_F(X11, SoloForm1Form2YLaPreguntaTienenBotonEnLaBarra) {
    Form1* form = &MostrarVentanaPrincipal(FormatoDelUsuario());
    struct Caso {
        const char* nombre;
        QWidget& (*mostrar)();
        bool salta;
    };
    const Caso casos[] = {
        {"Salirdeltrafo", []() -> QWidget& { return Ventanas::Mostrar<Salirdeltrafo>(); }, false},
        {"Ayuda123", []() -> QWidget& { return Ventanas::Mostrar<Ayuda123>(); }, true},
        {"AyudaSignificado", []() -> QWidget& { return Ventanas::Mostrar<AyudaSignificado>(); },
         true},
        {"AyudaFormulas", []() -> QWidget& { return Ventanas::Mostrar<AyudaFormulas>(); }, true},
        {"Form2", []() -> QWidget& { return Ventanas::Mostrar<Form2>(); }, false},
        {"Form3", []() -> QWidget& { return Ventanas::Mostrar<Form3>(); }, true},
        {"AutordelTrafo", []() -> QWidget& { return Ventanas::Mostrar<AutordelTrafo>(); }, true},
    };
    for (const Caso& c : casos) {
        QWidget& ventana = c.mostrar();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana)) << c.nombre;
        EXPECT_EQ(SaltaLaBarraDeTareas(&ventana), c.salta) << c.nombre;
    }
    EXPECT_FALSE(SaltaLaBarraDeTareas(form));
}

TEST_F(X11, LaMarcaVuelveAPonerseEnCadaMuestra) {
    Ayuda123& menu = Ventanas::Mostrar<Ayuda123>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // Un gestor de ventanas borra la marca cuando la ventana se oculta.
    menu.hide();
    xcb_delete_property(Conexion(), Id(&menu), EstadoX11::Atomo(Conexion(), "_NET_WM_STATE"));
    xcb_flush(Conexion());
    EXPECT_FALSE(SaltaLaBarraDeTareas(&menu));
    Ventanas::Mostrar<Ayuda123>();
    EXPECT_TRUE(SaltaLaBarraDeTareas(&menu));
}

// Los paneles y las barras de tareas unen la ventana con su entrada de escritorio, y así con su
// icono: en X11 por la clase de WM_CLASS, que la entrada nombra en StartupWMClass; en Wayland,
// por el nombre de la entrada.
TEST_F(X11, LaVentanaSeReconoceEnSuEntradaDeEscritorio) {
    Form1* form = &MostrarVentanaPrincipal(FormatoDelUsuario());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(
            Conexion(),
            xcb_get_property(Conexion(), 0, Id(form), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
            nullptr),
        &std::free);
    ASSERT_TRUE(r && r->format == 8);
    // WM_CLASS es "instancia\0clase\0".
    const QList<QByteArray> partes =
        QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                   xcb_get_property_value_length(r.get()))
            .split('\0');
    ASSERT_GE(partes.size(), 2);

    QFile entrada(QString(DALVERIN_FUENTES "/resources/escritorio/") +
                  QGuiApplication::desktopFileName() + ".desktop");
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly)) << entrada.fileName().toStdString();
    const auto clase =
        QRegularExpression("^StartupWMClass=(.*)$", QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(entrada.readAll()));
    ASSERT_TRUE(clase.hasMatch());
    EXPECT_EQ(clase.captured(1), QString::fromLatin1(partes[1]));
}

// La memoria residente del proceso, en KiB.
long MemoriaResidente() {
    QFile estado(QStringLiteral("/proc/self/status"));
    EXPECT_TRUE(estado.open(QIODevice::ReadOnly));
    const auto rss =
        QRegularExpression(R"(^VmRSS:\s+(\d+) kB$)", QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(estado.readAll()));
    EXPECT_TRUE(rss.hasMatch());
    return rss.captured(1).toLong();
}

// Cerrar una ventana por su marco y volver a abrirla, una y otra vez, no hace crecer la
// memoria: todas comparten el icono de la aplicación, con su imagen para el servidor X.
TEST_F(X11, CerrarYAbrirDoscientasVecesNoGastaMemoria) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer guarda la memoria liberada en cuarentena: la memoria "
                    "residente no dice nada aquí";
#endif
    const auto vuelta = [] {
        QPointer<QWidget> ventana = &Ventanas::Mostrar<Ayuda123>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana.data()));
        ventana->close();
        ESPERAR_QUE(ventana.isNull());
    };
    // Las primeras vueltas cargan lo que se carga una vez (letras, estilos, cachés).
    for (int k = 0; k < 20; ++k)
        vuelta();
    const long antes = MemoriaResidente();
    for (int k = 0; k < 200; ++k)
        vuelta();
    EXPECT_LT(MemoriaResidente() - antes, 1024) << "KiB de más tras 200 vueltas";
}

} // namespace
