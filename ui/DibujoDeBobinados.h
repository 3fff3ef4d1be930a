#pragma once

#include "Bobinados.h"
#include "CapasDeBobinados.h"
#include "Numeros.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// Cómo se pinta cada capa: un color y una trama, para que dos vecinas se distingan también sin
// color. El primario toma el color de selección de la paleta, como en el dibujo de dos
// bobinados; los secundarios, tonos repartidos lejos de él y del rojo del desborde.
struct PinturaDeCapa {
    QColor fondo;
    Qt::BrushStyle trama;
    QColor colorDeTrama;
};
std::vector<PinturaDeCapa> PinturasDeCapas(const QPalette& paleta, std::size_t capas);

// Una ventana de la chapa con todos los bobinados en capas, a escala, y la leyenda al pie con
// sus nombres. Para los lectores de pantalla es una imagen con su descripción en palabras.
class DibujoDeBobinados : public QWidget {
public:
    explicit DibujoDeBobinados(QWidget* padre);

    // Nada que dibujar sin resultado o si el diseño falló.
    void MostrarResultado(const std::optional<ResultadoDeBobinados>& resultado,
                          const Formato& formato);

    // Pinta en cualquier dispositivo, del tamaño, con la letra y los colores que se le den: la
    // pantalla con su paleta, o una hoja impresa con la del papel.
    void Pintar(QPainter& pintor, const QRect& lugar, const QFont& letra,
                const QPalette& paleta) const;

    std::optional<CapasDeBobinados> Capas(const QRect& lugar, const QFont& letra) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int RenglonesDeLeyenda() const;

    std::optional<ResultadoDeBobinados> resultado_;
    bool aEscala_ = true; // lo dice la leyenda; no depende del tamaño del dibujo
};
