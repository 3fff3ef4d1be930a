#pragma once

#include <QPushButton>

// Botón de orden cuya leyenda pasa a dos renglones cuando no cabe en uno, como en los
// botones altos de la ventana principal; el texto del botón no cambia.
class Boton : public QPushButton {
public:
    Boton(const QString& leyenda, QWidget* padre) : QPushButton(leyenda, padre) {}

protected:
    void paintEvent(QPaintEvent* evento) override;
};
