#pragma once

#include "Aviso.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <array>
#include <cstddef>
#include <string_view>

struct FilaAWG {
    double Cota;          // la mayor sección que cubre la fila, igual al valor de SN
    std::string_view SN;  // sección normalizada, mm²
    std::string_view D;   // diámetro, mm
    std::string_view AWG; // calibre
};

// La cota se escribe una sola vez: el texto de SN sale del mismo literal, así que no pueden
// discrepar. Los textos usan "." en toda configuración regional, y quien los vuelve a leer de
// la hoja (la comprobación del diseño, los valores del JSON de dalverin-calc) los lee con
// punto: de SN vuelve la cota misma.
// clang-format off
#define DALVERIN_FILA_AWG(sn, d, awg) FilaAWG{sn, #sn, d, awg}

inline constexpr std::array<FilaAWG, 48> TablaAWG{{
    DALVERIN_FILA_AWG(0.002, "0.0503", "44"),  DALVERIN_FILA_AWG(0.0025, "0.0564", "43"),
    DALVERIN_FILA_AWG(0.0032, "0.0633", "42"), DALVERIN_FILA_AWG(0.004, "0.0711", "41"),
    DALVERIN_FILA_AWG(0.005, "0.0799", "40"),  DALVERIN_FILA_AWG(0.0063, "0.0897", "39"),
    DALVERIN_FILA_AWG(0.0079, "0.1007", "38"), DALVERIN_FILA_AWG(0.01, "0.1131", "37"),
    DALVERIN_FILA_AWG(0.0127, "0.1270", "36"), DALVERIN_FILA_AWG(0.0159, "0.1426", "35"),
    DALVERIN_FILA_AWG(0.0201, "0.1601", "34"), DALVERIN_FILA_AWG(0.0254, "0.1798", "33"),
    DALVERIN_FILA_AWG(0.032, "0.2019", "32"),  DALVERIN_FILA_AWG(0.04, "0.2268", "31"),
    DALVERIN_FILA_AWG(0.051, "0.2546", "30"),  DALVERIN_FILA_AWG(0.064, "0.2859", "29"),
    DALVERIN_FILA_AWG(0.08, "0.3211", "28"),   DALVERIN_FILA_AWG(0.1, "0.3606", "27"),
    DALVERIN_FILA_AWG(0.13, "0.4049", "26"),   DALVERIN_FILA_AWG(0.16, "0.4547", "25"),
    DALVERIN_FILA_AWG(0.2, "0.5106", "24"),    DALVERIN_FILA_AWG(0.26, "0.5733", "23"),
    DALVERIN_FILA_AWG(0.33, "0.6438", "22"),   DALVERIN_FILA_AWG(0.41, "0.7230", "21"),
    DALVERIN_FILA_AWG(0.52, "0.8118", "20"),   DALVERIN_FILA_AWG(0.65, "0.9116", "19"),
    DALVERIN_FILA_AWG(0.82, "1.024", "18"),    DALVERIN_FILA_AWG(1.04, "1.150", "17"),
    DALVERIN_FILA_AWG(1.31, "1.291", "16"),    DALVERIN_FILA_AWG(1.65, "1.450", "15"),
    DALVERIN_FILA_AWG(2.08, "1.628", "14"),    DALVERIN_FILA_AWG(2.63, "1.828", "13"),
    DALVERIN_FILA_AWG(3.31, "2.053", "12"),    DALVERIN_FILA_AWG(4.17, "2.305", "11"),
    DALVERIN_FILA_AWG(5.26, "2.588", "10"),    DALVERIN_FILA_AWG(6.63, "2.906", "9"),
    DALVERIN_FILA_AWG(8.36, "3.264", "8"),     DALVERIN_FILA_AWG(10.55, "3.665", "7"),
    DALVERIN_FILA_AWG(13.3, "4.115", "6"),     DALVERIN_FILA_AWG(16.77, "4.621", "5"),
    DALVERIN_FILA_AWG(21.15, "5.189", "4"),    DALVERIN_FILA_AWG(26.67, "5.827", "3"),
    DALVERIN_FILA_AWG(33.63, "6.544", "2"),    DALVERIN_FILA_AWG(42.41, "7.348", "1"),
    DALVERIN_FILA_AWG(53.48, "8.252", "0"),    DALVERIN_FILA_AWG(67.43, "9.226", "00"),
    DALVERIN_FILA_AWG(85.3, "10.40", "000"),   DALVERIN_FILA_AWG(107.2, "11.86", "0000"),
}};
// clang-format on

#undef DALVERIN_FILA_AWG

// BuscarCalibre toma la primera fila que cubre la sección: las cotas tienen que crecer.
constexpr bool CotasCrecientes() {
    for (std::size_t k = 1; k < TablaAWG.size(); ++k)
        if (!(TablaAWG[k - 1].Cota < TablaAWG[k].Cota))
            return false;
    return true;
}
static_assert(CotasCrecientes(), "las filas de TablaAWG no crecen");

// La fila que cubre la sección, comparadas en 32 bits como la hoja; nullptr si ninguna.
const FilaAWG* FilaQueCubre(float seccion);

enum class Bobinado { Primario, Secundario };

// Busca la sección del bobinado en TablaAWG y escribe SN, D y AWG de la fila que la cubre;
// si ninguna la cubre (o el texto no es un número) lo dice por Aviso y no toca nada.
void BuscarCalibre(HojaTrafo& hoja, Bobinado bobinado, Aviso& aviso, const Formato& formato);
