// Las pruebas de ventanas corren sin pantalla salvo que se pida otra plataforma (las de X11
// corren bajo xvfb-run con QT_QPA_PLATFORM=xcb).

#include "Aplicacion.h"
#include "PruebasVentanas.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {
Formato formatoDelUsuario;
}

const Formato& FormatoDelUsuario() { return formatoDelUsuario; }

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication aplicacion(argc, argv);
    formatoDelUsuario = PrepararAplicacion(aplicacion);
    return RUN_ALL_TESTS();
}
