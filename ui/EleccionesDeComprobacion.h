#pragma once

#include "Eleccion.h"
#include "Numeros.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;

// Las cinco elecciones de la comprobación (OpcionesDeEleccion), una lista por cada una con los
// valores de su catálogo; la temperatura ambiente se escribe en una caja. Cada cambio se lee
// con la misma función que usa la línea de órdenes, y un texto que no sirve deja la elección
// como estaba y su mensaje a la vista de quien la muestra.
class EleccionesDeComprobacion : public QWidget {
public:
    EleccionesDeComprobacion(const Formato& formato, QWidget* padre);

    const Eleccion& Actual() const { return eleccion_; }
    // El separador con que se escribe y se lee la temperatura.
    void UsarFormato(const Formato& formato) {
        formato_ = formato;
        Poner(eleccion_);
    }
    // Muestra esta elección; no avisa del cambio.
    void Poner(const Eleccion& eleccion);
    // Por qué el último texto escrito no sirve; vacío si todos sirven.
    const QString& Error() const { return error_; }

    // Qué cambió el usuario la última vez, con su etiqueta y lo elegido ("Acero: M400-50A"),
    // para que el lector de pantalla lo nombre.
    const QString& UltimoCambio() const { return ultimoCambio_; }

    // Se llama tras cada cambio que hace el usuario, sirva o no.
    std::function<void()> alCambiar;

private:
    QString Texto(std::size_t k) const;
    void Leer(std::size_t cambiada);

    Formato formato_;
    Eleccion eleccion_;
    QString error_;
    QString ultimoCambio_;
    // Por elección, en el orden de OpcionesDeEleccion: una lista, o una caja donde se escribe.
    std::array<QComboBox*, OpcionesDeEleccion.size()> listas_{};
    std::array<QLineEdit*, OpcionesDeEleccion.size()> escritas_{};
};
