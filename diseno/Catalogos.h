#pragma once

// Lo que quien bobina puede comprar: chapas E-I, grados de acero, clases de aislamiento y
// alambre esmaltado. Son filas de datos, cada tabla con su fuente; el código las recorre y
// nunca pregunta por un nombre en particular.

#include <array>
#include <cstddef>
#include <string_view>

// Una chapa E-I: la lengüeta central y una de sus dos ventanas. Las piernas exteriores y las
// culatas miden a/2.
struct FilaChapa {
    std::string_view Nombre;
    double a_mm;     // ancho de la lengüeta central
    double ancho_mm; // ancho de la ventana
    double alto_mm;  // alto de la ventana

    bool operator==(const FilaChapa&) const = default;
};

// Medidas nominales de las chapas E-I de venta corriente, de menor a mayor. Salvo EI-28 y
// EI-35, que tienen la ventana más ancha de sus planos, son de la serie sin desperdicio
// (ventana de a/2 por 3a/2): métricas, o en pulgadas las EI-57, EI-76, EI-114 y EI-133
// (lengüeta de 3/4, 1, 1 1/2 y 1 3/4 pulgadas).
inline constexpr std::array<FilaChapa, 16> Chapas{{
    {"EI-28", 8, 6, 17},
    {"EI-35", 9.5, 7.75, 19.5},
    {"EI-42", 14, 7, 21},
    {"EI-48", 16, 8, 24},
    {"EI-54", 18, 9, 27},
    {"EI-57", 19.05, 9.525, 28.575},
    {"EI-60", 20, 10, 30},
    {"EI-66", 22, 11, 33},
    {"EI-76", 25.4, 12.7, 38.1},
    {"EI-84", 28, 14, 42},
    {"EI-96", 32, 16, 48},
    {"EI-105", 35, 17.5, 52.5},
    {"EI-114", 38.1, 19.05, 57.15},
    {"EI-120", 40, 20, 60},
    {"EI-133", 44.45, 22.225, 66.675},
    {"EI-150", 50, 25, 75},
}};

// Un grado de acero eléctrico por su pérdida a la inducción y la frecuencia de referencia.
struct FilaAcero {
    std::string_view Nombre;
    double perdida_W_kg; // a 1,5 T y 50 Hz

    bool operator==(const FilaAcero&) const = default;
};

// Grados de EN 10106 (acero de grano no orientado, totalmente procesado): su nombre dice la
// pérdida máxima garantizada a 1,5 T y 50 Hz, en centésimas de W/kg. Una chapa recuperada, de
// acero que nadie sabe, se toma como M800-50A.
inline constexpr std::array<FilaAcero, 7> Aceros{{
    {"M270-35A", 2.70},
    {"M330-50A", 3.30},
    {"M400-50A", 4.00},
    {"M530-50A", 5.30},
    {"M800-50A", 8.00},
    {"M1000-65A", 10.0},
    {"desconocido", 8.00},
}};

// Una clase de aislamiento por la temperatura que admite en su punto más caliente.
struct FilaClase {
    std::string_view Nombre;
    double limite_C;

    bool operator==(const FilaClase&) const = default;
};

// Clases térmicas de IEC 60085.
inline constexpr std::array<FilaClase, 5> Clases{{
    {"A", 105},
    {"E", 120},
    {"B", 130},
    {"F", 155},
    {"H", 180},
}};

// Diámetros nominales del alambre de cobre esmaltado de IEC 60317 (serie R20), mm.
inline constexpr std::array<double, 41> DiametrosMetricos{
    0.050, 0.056, 0.063, 0.071, 0.080, 0.090, 0.100, 0.112, 0.125, 0.140, 0.160,
    0.180, 0.200, 0.224, 0.250, 0.280, 0.315, 0.355, 0.400, 0.450, 0.500, 0.560,
    0.630, 0.710, 0.800, 0.900, 1.000, 1.120, 1.250, 1.400, 1.600, 1.800, 2.000,
    2.240, 2.500, 2.800, 3.150, 3.550, 4.000, 4.500, 5.000};

// La elección automática toma la primera chapa que sirve, y un diámetro es el primero que
// cubre la sección: las dos tablas tienen que crecer.
constexpr bool ChapasCrecientes() {
    for (std::size_t k = 1; k < Chapas.size(); ++k)
        if (!(Chapas[k - 1].a_mm < Chapas[k].a_mm))
            return false;
    return true;
}
static_assert(ChapasCrecientes(), "las chapas no van de menor a mayor");
constexpr bool DiametrosCrecientes() {
    for (std::size_t k = 1; k < DiametrosMetricos.size(); ++k)
        if (!(DiametrosMetricos[k - 1] < DiametrosMetricos[k]))
            return false;
    return true;
}
static_assert(DiametrosCrecientes(), "los diámetros métricos no crecen");

// Dos nombres iguales, sin distinguir mayúsculas en las letras ASCII.
constexpr bool MismoNombreSinMayusculas(std::string_view a, std::string_view b) {
    const auto minuscula = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (minuscula(a[k]) != minuscula(b[k]))
            return false;
    return true;
}

// La fila de ese nombre, o nullptr.
template <typename Fila, std::size_t N>
constexpr const Fila* BuscarFila(const std::array<Fila, N>& tabla, std::string_view nombre) {
    for (const Fila& fila : tabla)
        if (MismoNombreSinMayusculas(fila.Nombre, nombre))
            return &fila;
    return nullptr;
}
