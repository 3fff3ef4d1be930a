#include "Anunciador.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <utility>

namespace {

QAccessibleInterface* InterfazDe(const QString&, QObject* objeto) {
    if (auto* anunciador = dynamic_cast<Anunciador*>(objeto))
        return new QAccessibleWidget(anunciador, QAccessible::Notification);
    return nullptr;
}

} // namespace

Anunciador::Anunciador(QWidget* ventana) : QWidget(ventana) {
    [[maybe_unused]] static const bool instalada = [] {
        QAccessible::installFactory(&InterfazDe);
        return true;
    }();
    setObjectName(QStringLiteral("Anuncio"));
    setFocusPolicy(Qt::NoFocus);
    // Un píxel en la esquina, sin pintar nada: no tapa ningún control ni se sale de la ventana.
    setGeometry(0, 0, 1, 1);
    // Oculto hasta el primer anuncio: vacío, no tiene nada que leer.
    hide();
    reloj_.setSingleShot(true);
    reloj_.setInterval(500);
    connect(&reloj_, &QTimer::timeout, this, [this] { Anunciar(std::exchange(pendiente_, {})); });
}

void Anunciador::AnunciarLuego(const QString& texto) {
    pendiente_ = texto;
    reloj_.start();
}

void Anunciador::Anunciar(const QString& texto) {
    if (texto.isEmpty())
        return;
    // Ocultarlo antes hace oír también el mismo anuncio dos veces seguidas.
    hide();
    setAccessibleName(texto);
    show();
}
