#pragma once

#include "Ventanas.h"

class QPlainTextEdit;

// Las cuatro ventanas de texto fijo: Text1, que se lee, se recorre, se selecciona y se copia
// pero no se cambia, y Salir, que oculta la ventana.
struct FormaDeTexto {
    enum class Barra { Ninguna, Vertical };
    enum class Primero { Salir, Texto }; // el primero al tabular, con el foco al crear
    enum class Puntero { Flecha, DeTexto };

    Ventanas::Forma Ventana;
    RectTwips Texto;
    Barra BarraDelTexto;
    RectTwips Salir;
    Primero Enfocado;
    Puntero PunteroSobreTexto;
    const char* Recurso;
};

class VentanaDeTexto : public Ventanas::VentanaSecundaria {
public:
    explicit VentanaDeTexto(const FormaDeTexto& forma);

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
