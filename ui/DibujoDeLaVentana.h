#pragma once

#include "DisenoDeBobinados.h"
#include "Numeros.h"
#include "PartesDelDibujo.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// Los colores del dibujo, sacados de la paleta: el hierro en el gris de la paleta, el hueco con
// el fondo de las cajas, el primario con el color de selección y el primer secundario con el
// tono que más se aleja de él y del rojo del desborde. El carrete, de un ocre que no es el de
// ningún bobinado; las cintas, de un amarillo claro.
struct ColoresDelDibujo {
    QColor hierro, hueco, primario, secundario, trama, desborde, trazo, carrete, cinta;
};
ColoresDelDibujo ColoresDe(const QPalette& paleta);

// Cómo se pinta cada bobinado: un color y una trama, para que dos vecinos se distingan también
// sin color. El primario y el primer secundario, con los de ColoresDe; los demás, tonos
// repartidos lejos de ellos y del rojo del desborde.
struct PinturaDeCapa {
    QColor fondo;
    Qt::BrushStyle trama;
    QColor colorDeTrama;
};
std::vector<PinturaDeCapa> PinturasDeCapas(const QPalette& paleta, std::size_t capas);

// Las partes de un dibujo (PartesDelDibujo) y su paso a píxeles de un lugar.
struct PartesEnLaZona {
    PartesDelDibujo partes;
    EnLaZona enLaZona;

    QRectF EnPixeles(const ParteDelDibujo& parte) const;
    // La primera parte de ese tipo (de un Bobinado, la de ese bobinado), vacía si no la hay.
    QRectF De(TipoDeParte tipo, std::size_t bobinado = 0) const;
};

// Una ventana de la chapa con sus bobinados y la leyenda al pie: lo que pintan el dibujo del
// detalle y el de Varios bobinados. Para los lectores de pantalla es una imagen con su
// descripción en palabras.
class DibujoDeLaVentana : public QWidget {
public:
    DibujoDeLaVentana(QWidget* padre, NombresDelDibujo nombres);

    // Pinta en cualquier dispositivo, del tamaño, con la letra y los colores que se le den: la
    // pantalla con su paleta, o una hoja impresa con la del papel.
    void Pintar(QPainter& pintor, const QRect& lugar, const QFont& letra,
                const QPalette& paleta) const;

    // Lo que se pinta en un lugar, o en todo el control; nada si no hay dibujo.
    std::optional<PartesEnLaZona> Partes(const QRect& lugar, const QFont& letra) const;
    std::optional<PartesEnLaZona> Partes() const;

protected:
    // Nada que dibujar sin resultado o si el diseño falló.
    void Mostrar(const std::optional<ResultadoDeBobinados>& resultado, const Formato& formato);
    void paintEvent(QPaintEvent* evento) override;
    // Cada bobinado, el carrete, lo libre o lo que no cabe y, si algún bobinado se agrandó, que no
    // es a escala: en dos renglones si en uno no entra en ese ancho.
    int RenglonesDeLeyenda(const QRect& lugar, const QFont& letra) const;

private:
    NombresDelDibujo nombres_;
    std::optional<ResultadoDeBobinados> resultado_;
    std::optional<PartesDelDibujo> partes_;
};
