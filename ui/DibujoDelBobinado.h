#pragma once

#include "Detalle.h"
#include "Numeros.h"
#include "PartesDelBobinado.h"

#include <QColor>
#include <QPalette>
#include <QRectF>
#include <QWidget>

#include <optional>

// Las partes del núcleo (PartesDelBobinado) en píxeles del control.
struct PartesDelDibujo {
    QRectF hierro;     // lo que se ve de la chapa: media lengüeta, culatas y pierna exterior
    QRectF lengueta;   // la mitad de la lengüeta central, la que da a esta ventana
    QRectF ventana;    // el hueco por donde pasan los bobinados
    QRectF primario;   // t1, contra la lengüeta
    QRectF secundario; // t2, sobre el primario
    QRectF libre;      // lo que queda de la ventana; vacío si no cabe
    QRectF desborde;   // lo que no cabe, más allá de la ventana; vacío si cabe
    bool desbordeCortado = false; // el desborde sigue más allá del borde del dibujo
};

// Los colores del dibujo, sacados de la paleta: el hierro en el gris de la paleta, el hueco con
// el fondo de las cajas, el primario con el color de selección y el secundario con el tono que
// más se aleja de él y del rojo del desborde.
struct ColoresDelDibujo {
    QColor hierro, hueco, primario, secundario, trama, desborde, trazo;
};
ColoresDelDibujo ColoresDe(const QPalette& paleta);

// Las de CalcularPartesDelBobinado, con la zona y el resultado en QRectF.
std::optional<PartesDelDibujo> CalcularPartes(const Detalle& detalle, const QRectF& zona);

// Una ventana de la chapa con sus bobinados, a escala, y la leyenda al pie. Toma los colores de
// la paleta; el primario y el secundario se distinguen además por su trama, y el desborde va
// en rojo. Para los lectores de pantalla es una imagen con su descripción en palabras.
class DibujoDelBobinado : public QWidget {
public:
    explicit DibujoDelBobinado(QWidget* padre);

    // Nada que dibujar si no hay detalle.
    void MostrarDetalle(const std::optional<Detalle>& detalle, const Formato& formato);

    // La zona del control donde va la chapa, sin la leyenda.
    QRectF ZonaDeLaChapa() const;

    std::optional<PartesDelDibujo> Partes() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void PintarLeyenda(class QPainter& pintor, const PartesDelDibujo& partes) const;

    std::optional<Detalle> detalle_;
};
