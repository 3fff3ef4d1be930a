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

#include <QGuiApplication>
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

} // namespace
