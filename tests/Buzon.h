#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Mientras existe, recibe las direcciones "mailto:" que el programa pide abrir, en vez del
// cliente de correo del usuario, y las anota en orden.
class Buzon : public QObject {
    Q_OBJECT
public:
    Buzon() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Abrir"); }
    ~Buzon() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    Buzon(const Buzon&) = delete;
    Buzon& operator=(const Buzon&) = delete;

    QStringList abiertas;

public slots:
    void Abrir(const QUrl& direccion) { abiertas << direccion.toString(); }
};
