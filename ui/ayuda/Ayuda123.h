#pragma once

#include "Ventanas.h"

namespace TablaAyuda123 {
enum class Accion;
}

// El menú de ayuda: abre las tres ventanas de ayuda y se oculta con Salir.
class Ayuda123 : public Ventanas::VentanaSecundaria {
public:
    Ayuda123();

private:
    void Pulsar(TablaAyuda123::Accion accion);

    void Significado_Click();
    void Formulas_Click();
    void Código_Click();
    void Salir_Click();
};
