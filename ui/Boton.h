#pragma once

#include <QPushButton>

// Botón de orden cuya leyenda pasa a dos renglones cuando no cabe en uno, como en los
// botones altos de la ventana principal; el texto del botón no cambia.
class Boton : public QPushButton {
public:
    Boton(const QString& leyenda, QWidget* padre) : QPushButton(leyenda, padre) {}

    // Donde se escribe la leyenda: el lugar que el estilo le deja o, si dos renglones no caben
    // en su alto, toda la cara del botón dentro del marco. El estilo de Windows le deja 25 de
    // los 33 píxeles del botón, y dos renglones de 8 puntos piden 27; la cara tiene 29.
    QRect ZonaDeLeyenda() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
