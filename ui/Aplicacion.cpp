#include "Aplicacion.h"

#include "Form1.h"
#include "Regional.h"
#include "Ventanas.h"

#include <QApplication>
#include <QFont>

Formato PrepararAplicacion(QApplication& aplicacion) {
    QApplication::setApplicationName(QStringLiteral("Dalverin"));
    QApplication::setApplicationVersion(QStringLiteral(DALVERIN_VERSION));

    const Formato formato = PrepararRegional(aplicacion);

    // Las ventanas se miden en twips para una letra de interfaz de 8 puntos; con la de 9 o 10
    // puntos de algunos escritorios las leyendas no caben en sus botones.
    QFont letra = QApplication::font();
    letra.setPointSizeF(8);
    QApplication::setFont(letra);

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
