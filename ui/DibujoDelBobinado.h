#pragma once

#include "Detalle.h"
#include "DibujoDeLaVentana.h"
#include "Numeros.h"

#include <optional>

// El dibujo del detalle de la hoja: el primario y el secundario con los nombres de sus cifras
// (t1, t2) en la leyenda.
class DibujoDelBobinado : public DibujoDeLaVentana {
public:
    explicit DibujoDelBobinado(QWidget* padre)
        : DibujoDeLaVentana(padre, NombresDelDibujo::DeLaHoja) {}

    // Nada que dibujar si no hay detalle.
    void MostrarDetalle(const std::optional<Detalle>& detalle, const Formato& formato) {
        Mostrar(detalle, formato);
    }
};
