#pragma once

// Un dato de varios bobinados tal como se teclea: la frecuencia, V1, o la tensión o la
// corriente de un secundario. La ventana y la página lo leen aquí, y dicen lo mismo de él.

#include "Numeros.h"

#include <optional>
#include <string>
#include <string_view>

struct LecturaDeDato {
    std::optional<double> valor; // finito y mayor que cero
    // Por qué no sirve, en una oración: la ventana la pone tras el nombre de la caja ("f: "), la
    // página bajo la caja. Vacío si sirve.
    std::string error;
};

LecturaDeDato LeerDatoDeBobinados(std::string_view texto, const Formato& formato);
