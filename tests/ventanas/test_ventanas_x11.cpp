// Pruebas que necesitan un servidor X de verdad: corren bajo xvfb-run.

#include "Form1.h"
#include "PruebasVentanas.h"
#include "Salirdeltrafo.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t* Conexion() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atomo(const char* nombre) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(Conexion(),
                              xcb_intern_atom(Conexion(), 0,
                                              static_cast<uint16_t>(std::strlen(nombre)), nombre),
                              nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Id(QWidget* ventana) { return static_cast<xcb_window_t>(ventana->winId()); }

bool SaltaLaBarraDeTareas(QWidget* ventana) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(Conexion(),
                               xcb_get_property(Conexion(), 0, Id(ventana),
                                                Atomo("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
                               nullptr),
        &std::free);
    if (!r || r->format != 32)
        return false;
    const auto* atomos = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    return std::find(atomos, atomos + n, Atomo("_NET_WM_STATE_SKIP_TASKBAR")) != atomos + n;
}

class X11 : public ConVentanas {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "necesita X11 (xvfb-run)";
    }
};

class SinBoton : public Ventanas::VentanaSecundaria {
public:
    SinBoton()
        : VentanaSecundaria({"prueba", QSize(100, 50), Ventanas::Marco::Fijo,
                             Ventanas::Barra::SinBoton, Ventanas::Icono::DeLaAplicacion}) {
        setObjectName("SinBoton");
    }
};

TEST_F(X11, SoloLasVentanasSinBotonSaltanLaBarraEnCadaMuestra) {
    auto* form = new Form1;
    form->show();
    Ventanas::Mostrar<Salirdeltrafo>();
    SinBoton& sin = Ventanas::Mostrar<SinBoton>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sin));
    EXPECT_TRUE(SaltaLaBarraDeTareas(&sin));
    EXPECT_FALSE(SaltaLaBarraDeTareas(form));
    EXPECT_FALSE(SaltaLaBarraDeTareas(VentanaLlamada("Salirdeltrafo")));

    // Un gestor de ventanas borra la marca al ocultar: debe volver a ponerse al mostrar.
    sin.hide();
    xcb_delete_property(Conexion(), Id(&sin), Atomo("_NET_WM_STATE"));
    xcb_flush(Conexion());
    EXPECT_FALSE(SaltaLaBarraDeTareas(&sin));
    Ventanas::Mostrar<SinBoton>();
    EXPECT_TRUE(SaltaLaBarraDeTareas(&sin));
}

} // namespace
