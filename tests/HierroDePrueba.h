#pragma once

#include "Etapas.h"

// El hierro de la chapa g con un primario de N1 espiras bobinadas a V1 y f, como lo calcula su
// etapa: de la construcción solo lee esas espiras.
inline Hierro HierroDe(double f, double V1, double N1, const Geometria& g, const FilaAcero& acero) {
    NucleoDeBobinados n;
    n.f = f;
    n.V1 = V1;
    Construccion c;
    c.bobinados.emplace_back();
    c.bobinados.front().espiras = N1;
    return CalcularHierro(n, g, c, acero);
}
