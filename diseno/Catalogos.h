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

// Las inducciones de pico, T, en que se da el campo magnetizante de cada grado.
inline constexpr std::array<double, 7> InduccionesDeLaCurva{0.8, 1.0, 1.2, 1.3, 1.4, 1.5, 1.6};

// Un grado de acero eléctrico por su pérdida a la inducción y la frecuencia de referencia, por
// el campo que pide para magnetizarse y por la inducción desde la que su núcleo calienta en
// vacío.
struct FilaAcero {
    std::string_view Nombre;
    double perdida_W_kg; // a 1,5 T y 50 Hz
    // El campo H de pico, A/m, a cada una de InduccionesDeLaCurva, a 50 Hz.
    std::array<double, InduccionesDeLaCurva.size()> H_A_m;
    // Sobre esta inducción, T, el núcleo se calienta en vacío y toma mucha corriente de vacío;
    // de un acero que no se conoce se avisa antes, porque podría ser de los peores.
    double induccion_maxima_T;

    bool operator==(const FilaAcero&) const = default;
};

// Grados de EN 10106 (acero de grano no orientado, totalmente procesado): su nombre dice la
// pérdida máxima garantizada a 1,5 T y 50 Hz, en centésimas de W/kg. Una chapa recuperada, de
// acero que nadie sabe, se toma como M800-50A.
// El campo magnetizante: las curvas de 50 Hz medidas por los fabricantes que trae la Modelica
// Standard Library (Magnetic.FluxTubes.Material.SoftMagnetic, los datos SSEE), leídas a esas
// inducciones; para M270-35A, la curva de M270-50A, y para M1000-65A, la de M940-100A.
inline constexpr std::array<FilaAcero, 7> Aceros{{
    {"M270-35A", 2.70, {88, 121, 196, 316, 725, 2005, 4479}, 1.5},
    {"M330-50A", 3.30, {89, 114, 170, 246, 486, 1366, 3639}, 1.5},
    {"M400-50A", 4.00, {99, 121, 168, 230, 420, 1148, 3254}, 1.5},
    {"M530-50A", 5.30, {117, 136, 174, 230, 371, 916, 2719}, 1.5},
    {"M800-50A", 8.00, {155, 174, 220, 266, 361, 661, 1681}, 1.5},
    {"M1000-65A", 10.0, {159, 190, 244, 314, 480, 875, 1787}, 1.5},
    {"desconocido", 8.00, {155, 174, 220, 266, 361, 661, 1681}, 1.3},
}};

// Una clase de aislamiento por la temperatura que admite en su punto más caliente y por la
// media del bobinado, la que se mide por su resistencia y con la que se compara el cálculo.
struct FilaClase {
    std::string_view Nombre;
    double limite_C;       // el punto más caliente
    double limite_medio_C; // el bobinado entero, medido por su resistencia

    bool operator==(const FilaClase&) const = default;
};

// Clases térmicas de IEC 60085 por su punto más caliente; la media, la de los límites de
// calentamiento medio de IEC 60076-11 (60, 75, 80, 100 y 125 K) sobre sus 40 °C de ambiente.
inline constexpr std::array<FilaClase, 5> Clases{{
    {"A", 105, 100},
    {"E", 120, 115},
    {"B", 130, 120},
    {"F", 155, 140},
    {"H", 180, 165},
}};

// Diámetros nominales del alambre de cobre esmaltado de IEC 60317 (serie R20), mm.
inline constexpr std::array<double, 41> DiametrosMetricos{
    0.050, 0.056, 0.063, 0.071, 0.080, 0.090, 0.100, 0.112, 0.125, 0.140, 0.160,
    0.180, 0.200, 0.224, 0.250, 0.280, 0.315, 0.355, 0.400, 0.450, 0.500, 0.560,
    0.630, 0.710, 0.800, 0.900, 1.000, 1.120, 1.250, 1.400, 1.600, 1.800, 2.000,
    2.240, 2.500, 2.800, 3.150, 3.550, 4.000, 4.500, 5.000};

// El diámetro exterior del alambre esmaltado por su diámetro de cobre d, mm: hasta 1 mm,
// d + k·d^p; más grueso, c·d + s. Un ajuste a los máximos de IEC 60317-0-1 de cada grado, a
// 0,006 mm (grado 1) y 0,008 mm (grado 2): 0,25 da 0,281 y 0,297; 1,00, 1,062 y 1,094.
struct FilaEsmalte {
    std::string_view Nombre;
    double k, p; // hasta DiametroDeCambioDeEsmalte
    double c, s; // más grueso

    bool operator==(const FilaEsmalte&) const = default;
};
inline constexpr double DiametroDeCambioDeEsmalte = 1; // mm
inline constexpr std::array<FilaEsmalte, 2> Esmaltes{{
    {"1", 0.0678, 0.610, 1.0105, 0.0526},
    {"2", 0.1019, 0.604, 1.0161, 0.0792},
}};

// El papel entre dos capas de un bobinado por el diámetro de su cobre, mm: la tabla por
// calibre de los manuales clásicos de bobinado, pasada a milímetros. Cada fila vale hasta el
// diámetro, sin llegar; la última, para todo lo más grueso.
struct FilaPapel {
    double hasta_mm;
    double papel_mm;
};
inline constexpr std::array<FilaPapel, 8> Papeles{{
    {0.095, 0.018},
    {0.17, 0.025},
    {0.34, 0.038},
    {0.54, 0.051},
    {0.77, 0.076},
    {0.97, 0.127},
    {1.22, 0.178},
    {1e300, 0.254},
}};

// Cómo se aísla el primario de los secundarios.
enum class Aislamiento { Reforzado, Basico, Dividido };

// Cada forma: la cinta entre el primario y el primer secundario y los márgenes a cada lado de
// cada bobinado, mm, y si el carrete tiene dos cámaras.
struct FilaAislamiento {
    std::string_view Nombre;
    Aislamiento De;
    int capas_de_cinta;
    double cinta_mm;
    double margen_mm;
    bool dos_camaras;
    std::string_view Descripcion; // en el veredicto y en la hoja de bobinado

    bool operator==(const FilaAislamiento&) const = default;
};

// Reforzado: un transformador de seguridad en una cámara. La distancia por aislamiento de capas
// finas de IEC 61558-1 para el reforzado es 0,30 mm, en tres capas para que dos cualesquiera
// pasen el ensayo; los márgenes dan 6,0 mm de línea de fuga a 300 V, grado de contaminación 2 y
// grupo de material III. El básico, una capa y la mitad de la línea de fuga. Con dos cámaras,
// la pestaña del medio separa el primario de los secundarios y no hacen falta márgenes.
inline constexpr std::array<FilaAislamiento, 3> Aislamientos{{
    {"reforzado", Aislamiento::Reforzado, 3, 0.10, 3.0, false, "reforzado"},
    {"basico", Aislamiento::Basico, 1, 0.10, 1.5, false, "básico"},
    {"dividido", Aislamiento::Dividido, 0, 0, 0, true, "dividido, en un carrete de dos cámaras"},
}};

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
// El campo se interpola entre los puntos de la curva: las inducciones y cada curva crecen.
constexpr bool CurvasCrecientes() {
    for (std::size_t k = 1; k < InduccionesDeLaCurva.size(); ++k) {
        if (!(InduccionesDeLaCurva[k - 1] < InduccionesDeLaCurva[k]))
            return false;
        for (const FilaAcero& acero : Aceros)
            if (!(acero.H_A_m[k - 1] < acero.H_A_m[k]))
                return false;
    }
    return true;
}
static_assert(CurvasCrecientes(), "una curva de magnetización no crece");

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
