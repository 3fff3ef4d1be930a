#include "Aplicacion.h"

#include "Form1.h"
#include "Numeros.h"
#include "Ventanas.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void PrepararAplicacion(QApplication& aplicacion) {
    QApplication::setApplicationName(QStringLiteral("Dalverin"));
    QApplication::setApplicationVersion(QStringLiteral(DALVERIN_VERSION));

    // Los textos de Qt (Aceptar, Copiar, Pegar...) van en castellano sea cual sea el idioma
    // del usuario; los números, en cambio, siguen su configuración regional.
    auto* traductor = new QTranslator(&aplicacion);
    if (traductor->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traductor);
    FijarSeparadorDecimal(QLocale::system().decimalPoint().toStdString());

    // Las ventanas se miden en twips para una letra de interfaz de 8 puntos; con la de 9 o 10
    // puntos de algunos escritorios las leyendas no caben en sus botones.
    QFont letra = QApplication::font();
    letra.setPointSizeF(8);
    QApplication::setFont(letra);

    // Form1 y Salirdeltrafo deciden cuándo termina la aplicación, no la última ventana.
    QApplication::setQuitOnLastWindowClosed(false);
}

Form1& MostrarVentanaPrincipal() {
    auto* principal = new Form1;
    Ventanas::Centrar(*principal);
    principal->show();
    return *principal;
}
