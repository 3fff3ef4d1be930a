#pragma once

// La hoja de bobinado: los pasos que sigue quien bobina, en orden, cada uno con las cifras que
// hacen falta en el banco: el carrete, cada bobinado con su alambre y sus capas, la cinta que lo
// cubre y, al final, cuánto ocupa. Los pasos salen de la construcción de un diseño calculado;
// aquí no se calcula ninguna cifra, solo se dicen.

#include "DisenoDeBobinados.h"
#include "Numeros.h"

#include <cstddef>
#include <string>
#include <vector>

// Lo que se compra de cada alambre además de lo que llevan sus capas: una punta de este largo
// en cada salida del bobinado (dos, o tres con la toma central), para soldarla.
inline constexpr double PuntaDeSalida = 0.15; // m

enum class TipoDePaso { Carrete, Bobinado, Cinta, Cierre };

struct PasoDeBobinado {
    TipoDePaso tipo;
    std::size_t bobinado; // el de Bobinado y el que cubre la Cinta; 0 en los demás. La cinta
                          // entre dos secundarios va al final del paso del que cubre.
    std::string texto;
};

// Los pasos de un diseño calculado; ninguno si falló o si no hay construcción.
std::vector<PasoDeBobinado> HojaDeBobinado(const ResultadoDeBobinados& resultado,
                                           const Formato& formato);

// El bloque "Hoja de bobinado": su título y un renglón numerado por paso, cada uno con su
// salto. Vacío si no hay pasos.
std::string TextoDeLaHojaDeBobinado(const ResultadoDeBobinados& resultado, const Formato& formato);
