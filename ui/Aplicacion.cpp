#include "Aplicacion.h"

#include "Form1.h"
#include "Regional.h"
#include "Terminal.h"
#include "Ventanas.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Carga los textos de Qt en castellano apenas después de la primera pintura de la ventana:
// ella no los necesita, y así el arranque no los paga. Llegan antes de que el usuario pueda
// pedir nada: se cargan en la misma vuelta del bucle de eventos que pintó. Un mensaje que se
// adelantara los carga él mismo (MostrarMensaje).
class TraducirTrasLaPrimeraPintura : public QObject {
public:
    explicit TraducirTrasLaPrimeraPintura(QWidget& ventana) : QObject(&ventana) {
        ventana.installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            objeto->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                TraducirQt(*QCoreApplication::instance());
                deleteLater();
            });
        }
        return false;
    }
};

void AgregarArchivo(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("archivo"),
                                 QStringLiteral("Un diseño de varios bobinados (.dalverin), "
                                                "que se abre en su ventana."),
                                 QStringLiteral("[ARCHIVO.dalverin]"));
}

} // namespace

void AbrirLoPedido(Form1& principal, const QStringList& argumentos) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AgregarArchivo(parser);
    // Las opciones que Qt no consumió no impiden abrir el archivo.
    parser.parse(argumentos);
    const QStringList archivos = parser.positionalArguments();
    if (archivos.isEmpty())
        return;
    // El archivo se abre antes de la primera pintura, que es cuando llegan los textos de Qt:
    // sin ellos, el porqué de un archivo que no se abre («No such file or directory») saldría
    // en inglés. Solo aquí se adelantan; el arranque sin archivo no los paga.
    TraducirQt(*QCoreApplication::instance());
    principal.AbrirVariosBobinados(archivos.front());
}

Formato PrepararAplicacion(QApplication& aplicacion) {
    Q_UNUSED(aplicacion);
    QApplication::setApplicationName(QStringLiteral(DALVERIN_NOMBRE));
    QApplication::setApplicationVersion(QStringLiteral(DALVERIN_VERSION));
    // Las preferencias (lo elegido en el detalle del diseño) van a un archivo INI del usuario
    // en todo sistema, también en Windows en vez del registro: así las pruebas pueden
    // llevarlas a una carpeta suya con QSettings::setPath.
    QApplication::setOrganizationName(QStringLiteral(DALVERIN_NOMBRE));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Los paneles y las barras de tareas buscan el icono de la ventana en su entrada de
    // escritorio: en Wayland por este nombre, en X11 por StartupWMClass, que es "Dalverin".
    QGuiApplication::setDesktopFileName(QStringLiteral(DALVERIN_ID));
    // Un solo icono para todas las ventanas: armarlo de nuevo para cada una deja memoria en
    // el caché de imágenes de Qt cada vez que se cierra y se vuelve a abrir una ventana.
    QApplication::setWindowIcon(Ventanas::IconoDeLaAplicacion());

    // Form1 y Salirdeltrafo deciden cuándo termina la aplicación, no la última ventana.
    QApplication::setQuitOnLastWindowClosed(false);
    return FormatoRegional();
}

Form1& MostrarVentanaPrincipal(const Formato& formato) {
    auto* principal = new Form1(formato);
    new TraducirTrasLaPrimeraPintura(*principal);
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
    parser.setApplicationDescription(DALVERIN_DESCRIPCION
                                     ", en sus ventanas.\n"
                                     "El mismo cálculo desde una terminal: dalverin-calc.");
    const QCommandLineOption ayuda({"h", "help"}, "Muestra esta ayuda.");
    const QCommandLineOption version({"v", "version"}, "Muestra la versión.");
    parser.addOptions({ayuda, version});
    AgregarArchivo(parser);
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
#ifdef Q_OS_WIN
    // Un programa de ventanas de Windows no tiene consola: lanzado desde el Explorador o desde
    // cmd, su salida estándar no va a ninguna parte. Como los programas Qt de Windows, responde
    // entonces en un mensaje; redirigida a un archivo o a una tubería, escribe en ella.
    const HANDLE salida = GetStdHandle(STD_OUTPUT_HANDLE);
    if (salida == nullptr || salida == INVALID_HANDLE_VALUE) {
        const QString enElMensaje = texto.trimmed();
        return MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(enElMensaje.utf16()),
                           L"Dalverin", MB_OK | MB_ICONINFORMATION) != 0
                   ? 0
                   : 1;
    }
#endif
    const bool escrito = EscribirEnLaTerminal(stdout, texto) && std::fflush(stdout) == 0;
    return escrito ? 0 : 1;
}
