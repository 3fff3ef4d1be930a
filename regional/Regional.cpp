/*
 * Installs Qt's own Spanish translation on the application and builds a Formato from the system's
 * decimal separator.
 */
#include "Regional.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

Formato PrepararRegional(QCoreApplication& aplicacion) {
    TraducirQt(aplicacion);
    return FormatoRegional();
}

void TraducirQt(QCoreApplication& aplicacion) {
    static bool traducida = false;
    if (traducida)
        return;
    // Set before the load, so a failed load is not tried again. The translator's parent is the
    // application, which deletes it.
    traducida = true;
    auto* traductor = new QTranslator(&aplicacion);
    if (traductor->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traductor);
}

Formato FormatoRegional() {
    // Un separador que no sirva (un locale roto) deja el punto.
    return Formato::ConSeparador(QLocale::system().decimalPoint().toStdString())
        .value_or(Formato{});
}
