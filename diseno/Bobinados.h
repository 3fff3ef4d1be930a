#pragma once

// Un transformador de varios bobinados: el primario y de uno a ocho secundarios, cada uno
// alterno o con su rectificador de entrada por condensador. Se calcula en dobles, con las
// constantes de la hoja (potencia, sección del núcleo, espiras, densidad de corriente y tabla
// AWG), y se comprueba con las etapas de Etapas.h: la chapa, el cobre de todos los bobinados
// en la ventana, la caída de cada secundario, el hierro y el calor. Aquí no se escribe texto.

#include "Detalle.h"
#include "Eleccion.h"
#include "Etapas.h"

#include <array>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TipoDeSecundario { Ca, Puente, TomaCentral, MediaOnda };

// Caída de un diodo de silicio en conducción, V.
inline constexpr double CaidaDelDiodo = 0.7;

// Cómo un tipo de salida pide su bobinado. En los rectificadores con entrada por condensador,
// la tensión del bobinado es la de pico que da Vcc más los diodos que conducen, sobre √2, y
// la corriente eficaz es la de continua por el factor de las guías de diseño de esos
// rectificadores (la corriente llega en picos cortos, y su valor eficaz es mayor).
struct FilaTipoDeSecundario {
    std::string_view Nombre; // el del archivo y de la línea de órdenes
    TipoDeSecundario Tipo;
    std::string_view Descripcion; // la entera, en el título de sus resultados
    std::string_view Corto;       // la que cabe en la lista de la tabla
    bool Rectificado;             // se da por Vcc e Icc
    int DiodosEnConduccion;       // en cada semiciclo
    double FactorDeCorriente;     // corriente eficaz de cada mitad por A de continua
    int Mitades;                  // m: la toma central son dos mitades iguales
};

inline constexpr std::array<FilaTipoDeSecundario, 4> TiposDeSecundario{{
    {"ca", TipoDeSecundario::Ca, "alterna", "alterna", false, 0, 1, 1},
    {"puente", TipoDeSecundario::Puente, "puente de onda completa con condensador", "puente", true,
     2, 1.61, 1},
    {"toma_central", TipoDeSecundario::TomaCentral, "onda completa con toma central y condensador",
     "toma central", true, 1, 1.61 / std::numbers::sqrt2, 2},
    {"media_onda", TipoDeSecundario::MediaOnda, "media onda con condensador", "media onda", true, 1,
     3.57, 1},
}};

const FilaTipoDeSecundario& FilaDe(TipoDeSecundario tipo);

inline constexpr std::size_t SecundariosMaximos = 8;
inline constexpr std::size_t LargoMaximoDelNombre = 40; // en puntos de código

// Por qué el nombre de un secundario no sirve, para seguir a lo que lo nombra: "pasa de 40
// caracteres", o qué carácter tiene y en qué lugar, si es uno que mostrado movería la
// terminal o desordenaría el renglón (de control o de dirección). nullopt si sirve. El nombre
// es UTF-8 válido: así llega de un archivo ya leído o de una caja de texto.
std::optional<std::string> ProblemaDelNombre(std::string_view nombre);

// Un secundario como lo pide quien diseña: tensión y corriente eficaces si es alterno, o
// tensión y corriente de continua a la salida de su rectificador.
struct Secundario {
    std::string nombre;
    TipoDeSecundario tipo = TipoDeSecundario::Ca;
    double tension = 0;   // V, o Vcc
    double corriente = 0; // A, o Icc

    bool operator==(const Secundario&) const = default;
};

struct DisenoDeBobinados {
    double f = 0;  // Hz
    double V1 = 0; // V
    std::vector<Secundario> secundarios;
    Eleccion eleccion;

    bool operator==(const DisenoDeBobinados&) const = default;
};

// El alambre de un bobinado por su corriente: la sección calculada, la normalizada de la
// tabla AWG y el diámetro métrico que la cubre.
struct AlambreDeBobinado {
    Cifra S;                  // mm², la calculada
    Cifra SN;                 // mm², la de la tabla; sin valor si ninguna fila la cubre
    std::string_view AWG;     // vacío si ninguna fila la cubre
    Cifra d_metrico;          // mm
    double seccion = 0;       // mm², la del alambre con que se cuentan las cifras del cobre
    bool sin_metrico = false; // se pidió el métrico y ninguno sirve: queda el AWG
};

struct NucleoDeBobinados {
    Cifra P, S, L; // VA, cm², cm
    Cifra N1;      // espiras
    Cifra I1;      // A
    AlambreDeBobinado alambre1;
    Cifra espiras1;
};

struct ResultadoDeSecundario {
    Secundario pedido;
    Cifra V, I, VA; // del bobinado (de cada mitad, V e I), eficaces
    int m = 1;
    Cifra N; // espiras de cada mitad
    AlambreDeBobinado alambre;
    Cifra t, MLT; // mm, de todo el bobinado
    Cifra R_75;   // Ω, de todo el bobinado
    Cifra dV;     // V, en cada mitad, a plena carga
    Cifra V_carga;
    Cifra regulacion; // %
    Cifra Vcc_carga;  // solo los rectificados
    Cifra N_compensado;
    Cifra espiras; // m·⌈N_compensado⌉
    // Con ⌈N_compensado⌉ espiras por mitad, las que se bobinan: a plena carga.
    Cifra V_carga_espiras;
    Cifra Vcc_carga_espiras; // solo los rectificados
    Compensacion compensacion = Compensacion::FueraDeEscala;
};

// La comprobación de todos los bobinados en una chapa, con las cifras de la de la hoja: la
// chapa, el cobre en la ventana, el hierro y el calor, y la elección. De las del cobre lleva
// solo las del primario (t1, MLT1, R1_75, d1_metrico) y Pcu, la de todos los bobinados; las
// de cada secundario van en su ResultadoDeSecundario.
using ComprobacionDeBobinados = Detalle;

// Lo que impide calcular un diseño, como en la hoja.
enum class FallaDeBobinados {
    Ninguna,
    DatoInvalido,     // algún dato no es finito o no es positivo
    FueraDeRango,     // la hoja no calcularía algún bobinado: sus cifras no caben en 32 bits
    PotenciaExcedida, // más de la potencia máxima de la hoja, o una corriente sin densidad
    FueraDeTabla,     // la sección de algún bobinado pasa del final de la tabla AWG
    SinSecundarios,   // ninguno, o más de SecundariosMaximos
};

struct ResultadoDeBobinados {
    FallaDeBobinados falla = FallaDeBobinados::Ninguna;
    NucleoDeBobinados nucleo;
    std::vector<ResultadoDeSecundario> secundarios;
    ComprobacionDeBobinados comprobacion;
    bool continua_en_el_nucleo = false; // algún media onda magnetiza el núcleo en un sentido
};

// La potencia máxima, como en la hoja.
inline constexpr double PotenciaMaximaDeBobinados = 400; // VA

ResultadoDeBobinados CalcularBobinados(const DisenoDeBobinados& diseno);

// La tensión de cada mitad del secundario k a plena carga, en la chapa de la comprobación,
// si se bobinan esas espiras por mitad: la caída rehace su espesor, su espira media y su
// resistencia con ellas.
double TensionACargaCon(const ResultadoDeBobinados& resultado, std::size_t k, double espiras);
