#pragma once

#include "Ventanas.h"

namespace TablaTextos {
struct Ventana;
}

// Las cuatro ventanas de texto fijo: Text1, que se lee, se recorre, se selecciona y se copia
// pero no se cambia, y Salir, que oculta la ventana.
class VentanaDeTexto : public Ventanas::VentanaSecundaria {
public:
    // La tabla da título, tamaño, controles y texto; el marco, la barra de tareas y el icono
    // son cosa del escritorio.
    VentanaDeTexto(const TablaTextos::Ventana& tabla, Ventanas::Marco marco, Ventanas::Barra barra,
                   Ventanas::Icono icono);

private:
    void Salir_Click();
};

class AyudaSignificado : public VentanaDeTexto {
public:
    AyudaSignificado();
};

class AyudaFormulas : public VentanaDeTexto {
public:
    AyudaFormulas();
};

// El listado del código de los botones de Form1 y del cálculo que llaman.
class Form2 : public VentanaDeTexto {
public:
    Form2();
};

// Nota sobre los problemas que suelen tener los usuarios con los datos.
class Form3 : public VentanaDeTexto {
public:
    Form3();
};
