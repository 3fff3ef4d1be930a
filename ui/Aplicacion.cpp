#include "Aplicacion.h"

#include "Form1.h"
#include "Regional.h"
#include "Ventanas.h"

#include <QApplication>
#include <QTimer>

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

} // namespace

Formato PrepararAplicacion(QApplication& aplicacion) {
    Q_UNUSED(aplicacion);
    QApplication::setApplicationName(QStringLiteral("Dalverin"));
    QApplication::setApplicationVersion(QStringLiteral(DALVERIN_VERSION));
    // Los paneles y las barras de tareas buscan el icono de la ventana en su entrada de
    // escritorio: en Wayland por este nombre, en X11 por StartupWMClass, que es "Dalverin".
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dalverin"));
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
