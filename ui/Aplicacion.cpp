#include "Aplicacion.h"

#include "Form1.h"
#include "Regional.h"
#include "Version.h"
#include "Ventanas.h"

#include <QApplication>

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
