// Las pruebas de ventanas corren sin pantalla salvo que se pida otra plataforma (las de X11
// corren bajo xvfb-run con QT_QPA_PLATFORM=xcb). En Windows corren en ventanas de verdad: wine
// no pasa QT_QPA_PLATFORM, y el Qt para Windows no trae el complemento offscreen.

#include "Aplicacion.h"
#include "PruebasVentanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

namespace {
Formato formatoDelUsuario;
QFont letraDelEscritorio;
QString aceptarAlArrancar;
} // namespace

const Formato& FormatoDelUsuario() { return formatoDelUsuario; }
const QFont& LetraAntesDelArranque() { return letraDelEscritorio; }
const QString& AceptarAlArrancar() { return aceptarAlArrancar; }

int main(int argc, char* argv[]) {
#if !defined(Q_OS_WIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    testing::InitGoogleTest(&argc, argv);
    QApplication aplicacion(argc, argv);
    letraDelEscritorio = QApplication::font();
    formatoDelUsuario = PrepararAplicacion(aplicacion);
    aceptarAlArrancar = QCoreApplication::translate("QPlatformTheme", "OK");
    return RUN_ALL_TESTS();
}
