#include "Regional.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

Formato PrepararRegional(QCoreApplication& aplicacion) {
    auto* traductor = new QTranslator(&aplicacion);
    if (traductor->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traductor);
    // Un separador que no sirva (un locale roto) deja el punto.
    return Formato::ConSeparador(QLocale::system().decimalPoint().toStdString())
        .value_or(Formato{});
}
