// Las pruebas de ventanas corren sin pantalla salvo que se pida otra plataforma (las de X11
// corren bajo xvfb-run con QT_QPA_PLATFORM=xcb). En Windows corren en ventanas de verdad: wine
// no pasa QT_QPA_PLATFORM, y el Qt para Windows no trae el complemento offscreen.

#include "Aplicacion.h"
#include "Impresion.h"
#include "PruebasVentanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>

namespace {
Formato formatoDelUsuario;
QFont letraDelEscritorio;
QString aceptarAlArrancar;
QString carpetaDePreferencias;
} // namespace

const Formato& FormatoDelUsuario() { return formatoDelUsuario; }
const QFont& LetraAntesDelArranque() { return letraDelEscritorio; }
const QString& AceptarAlArrancar() { return aceptarAlArrancar; }
const QString& CarpetaDePreferencias() { return carpetaDePreferencias; }

int main(int argc, char* argv[]) {
#if !defined(Q_OS_WIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    testing::InitGoogleTest(&argc, argv);
    QApplication aplicacion(argc, argv);
    letraDelEscritorio = QApplication::font();
    formatoDelUsuario = PrepararAplicacion(aplicacion);
#ifdef DALVERIN_IMPRESION_CONSTRUIDA
    UsarModuloDeImpresion(QStringLiteral(DALVERIN_IMPRESION_CONSTRUIDA));
#endif
    aceptarAlArrancar = QCoreApplication::translate("QPlatformTheme", "OK");
    // Las preferencias del usuario no se tocan: las de las pruebas van a una carpeta que se
    // borra al terminar.
    const QTemporaryDir preferencias;
    if (!preferencias.isValid())
        return 1;
    carpetaDePreferencias = preferencias.path();
    for (const auto alcance : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::IniFormat, alcance, carpetaDePreferencias);
    return RUN_ALL_TESTS();
}
