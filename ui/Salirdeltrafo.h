#pragma once

#include "Ventanas.h"

// Pregunta antes de salir: "Si" termina la aplicación, "No" oculta la pregunta.
class Salirdeltrafo : public Ventanas::VentanaSecundaria {
public:
    Salirdeltrafo();

private:
    void Si_Click();
    void No_Click();
};
