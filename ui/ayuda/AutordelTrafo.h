#pragma once

#include "Ventanas.h"

class QLabel;

// La ventana del autor. Sus dos direcciones de correo son enlaces: la que está bajo el puntero
// se pone magenta, el fondo de la ventana las vuelve a azul, y un clic abre el correo.
class AutordelTrafo : public Ventanas::VentanaSecundaria {
public:
    AutordelTrafo();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void PonerFondo();
    void CrearEtiquetas();
    void CrearDibujoYLinea();
    void CrearSalir();

    void Salir_Click();
    void Correo1_MouseMove();
    void Correo2_MouseMove();
    void Form_MouseMove();
    void Correo1_Click();
    void Correo2_Click();

    QLabel* correo1_ = nullptr;
    QLabel* correo2_ = nullptr;
    bool dobleClic_ = false; // la próxima liberación cierra un doble clic
};
