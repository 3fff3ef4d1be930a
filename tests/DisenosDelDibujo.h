#pragma once

// Diseños de uno a ocho secundarios de 12 V en la EI-60, cada uno en tres puntos: el último que
// cabe (una centésima de amperio menos que el siguiente), el primero que no cabe, por poco, y
// uno que no cabe por mucho, con un desborde de más de DesbordeMaximoEnVentanas ventanas. Las
// pruebas del dibujo del escritorio y de la página miran con ellos que el dibujo desborde si y
// solo si la comprobación dice que el bobinado no cabe; cada una mira antes que el diseño
// quede del lado del límite que dice su renglón.

#include "Catalogos.h"
#include "DisenoDeBobinados.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

enum class Holgura { Cabe, NoCabePorPoco, NoCabePorMucho };

struct DisenoDelDibujo {
    const char* nombre;
    std::size_t secundarios;
    double corriente; // A, la de cada secundario
    Holgura holgura;
};

inline constexpr std::array<DisenoDelDibujo, 24> DisenosDelDibujo{{
    {"uno_cabe", 1, 0.6, Holgura::Cabe},
    {"uno_por_poco", 1, 0.61, Holgura::NoCabePorPoco},
    {"uno_por_mucho", 1, 7.9, Holgura::NoCabePorMucho},
    {"dos_cabe", 2, 0.24, Holgura::Cabe},
    {"dos_por_poco", 2, 0.25, Holgura::NoCabePorPoco},
    {"dos_por_mucho", 2, 3.94, Holgura::NoCabePorMucho},
    {"tres_cabe", 3, 0.15, Holgura::Cabe},
    {"tres_por_poco", 3, 0.16, Holgura::NoCabePorPoco},
    {"tres_por_mucho", 3, 2.47, Holgura::NoCabePorMucho},
    {"cuatro_cabe", 4, 0.12, Holgura::Cabe},
    {"cuatro_por_poco", 4, 0.13, Holgura::NoCabePorPoco},
    {"cuatro_por_mucho", 4, 1.96, Holgura::NoCabePorMucho},
    {"cinco_cabe", 5, 0.09, Holgura::Cabe},
    {"cinco_por_poco", 5, 0.1, Holgura::NoCabePorPoco},
    {"cinco_por_mucho", 5, 1.5, Holgura::NoCabePorMucho},
    {"seis_cabe", 6, 0.07, Holgura::Cabe},
    {"seis_por_poco", 6, 0.08, Holgura::NoCabePorPoco},
    {"seis_por_mucho", 6, 1, Holgura::NoCabePorMucho},
    {"siete_cabe", 7, 0.06, Holgura::Cabe},
    {"siete_por_poco", 7, 0.07, Holgura::NoCabePorPoco},
    {"siete_por_mucho", 7, 0.83, Holgura::NoCabePorMucho},
    {"ocho_cabe", 8, 0.04, Holgura::Cabe},
    {"ocho_por_poco", 8, 0.05, Holgura::NoCabePorPoco},
    {"ocho_por_mucho", 8, 0.61, Holgura::NoCabePorMucho},
}};

inline DisenoDeBobinados DisenoDe(const DisenoDelDibujo& caso) {
    DisenoDeBobinados d{
        50,
        230,
        std::vector<Secundario>(caso.secundarios, {"", TipoDeSecundario::Ca, 12, caso.corriente}),
        {}};
    d.eleccion.modo = ModoDeChapa::DelCatalogo;
    d.eleccion.chapa = *BuscarFila(Chapas, "EI-60");
    return d;
}
