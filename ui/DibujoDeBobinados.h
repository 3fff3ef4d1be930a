#pragma once

#include "DibujoDeLaVentana.h"
#include "DisenoDeBobinados.h"
#include "Numeros.h"

#include <optional>

// El dibujo de Varios bobinados: cada secundario con su nombre en la leyenda, que crece con
// ellos.
class DibujoDeBobinados : public DibujoDeLaVentana {
public:
    explicit DibujoDeBobinados(QWidget* padre);

    void MostrarResultado(const std::optional<ResultadoDeBobinados>& resultado,
                          const Formato& formato) {
        Mostrar(resultado, formato);
    }

    QSize sizeHint() const override;
};
