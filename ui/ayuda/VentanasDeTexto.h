#pragma once

#include "Ventanas.h"

#include <QRect>

class QPlainTextEdit;

// Las cuatro ventanas de texto fijo: Text1, que se lee, se recorre, se selecciona y se copia
// pero no se cambia, y Salir, que oculta la ventana.
struct FormaDeTexto {
    Ventanas::Forma Ventana;
    QRect Texto; // Text1, en twips
    bool BarraVertical;
    QRect Salir;        // en twips
    bool TextoPrimero;  // Text1 antes que Salir al tabular, y con el foco al crear
    bool CursorDeTexto; // puntero en forma de I sobre Text1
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
