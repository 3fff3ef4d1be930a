#include "Aplicacion.h"

#include "Form1.h"
#include "Regional.h"
#include "Ventanas.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

Formato PrepararAplicacion(QApplication& aplicacion) {
    QApplication::setApplicationName(QStringLiteral("Dalverin"));
    QApplication::setApplicationVersion(QStringLiteral(DALVERIN_VERSION));
    // Los paneles y las barras de tareas buscan el icono de la ventana en su entrada de
    // escritorio: en Wayland por este nombre, en X11 por StartupWMClass, que es "Dalverin".
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dalverin"));

    const Formato formato = PrepararRegional(aplicacion);

    // Form1 y Salirdeltrafo deciden cuándo termina la aplicación, no la última ventana.
    QApplication::setQuitOnLastWindowClosed(false);
    return formato;
}

Form1& MostrarVentanaPrincipal(const Formato& formato) {
    auto* principal = new Form1(formato);
    Ventanas::Centrar(*principal);
    principal->show();
    return *principal;
}

std::optional<int> ResponderEnLaTerminal(int argc, char* argv[]) {
    QStringList argumentos;
    for (int k = 0; k < argc; ++k)
        argumentos << QString::fromLocal8Bit(argv[k]);
    QCommandLineParser parser;
    // "-reverse", de Qt, no es -r -e -v...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Calcula un transformador monofásico pequeño (hasta 400 VA) en sus ventanas.\n"
        "El mismo cálculo desde una terminal: dalverin-calc.");
    const QCommandLineOption ayuda({"h", "help"}, "Muestra esta ayuda.");
    const QCommandLineOption version({"v", "version"}, "Muestra la versión.");
    parser.addOptions({ayuda, version});
    // Las opciones que no son estas se dejan a Qt, como siempre: aquí no son un error.
    parser.parse(argumentos);
    if (!parser.isSet(ayuda) && !parser.isSet(version))
        return std::nullopt;

    // Qt Core basta para la ayuda en castellano; Qt GUI pediría una pantalla.
    QCoreApplication terminal(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dalverin"));
    PrepararRegional(terminal);
    const QString texto =
        parser.isSet(ayuda) ? parser.helpText() : QStringLiteral("dalverin " DALVERIN_VERSION "\n");
    const QByteArray bytes = texto.toUtf8();
    const bool escrito = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                     stdout) == static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    return escrito ? 0 : 1;
}
