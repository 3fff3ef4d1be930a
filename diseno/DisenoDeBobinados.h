#pragma once

// El diseño: la frecuencia, V1 y de uno a ocho secundarios, cada uno alterno o con su
// rectificador de entrada por condensador, y las elecciones. CalcularBobinados lo lleva por las
// etapas de Etapas.h: el núcleo con las fórmulas de la hoja, la chapa, la construcción en su
// carrete con las espiras que se bobinan, la caída de cada secundario, el hierro y el calor. La
// comprobación de la hoja es este diseño con un secundario alterno (Detalle.h). Aquí no se
// escribe texto.

#include "CargaMaxima.h"
#include "Eleccion.h"
#include "Etapas.h"
#include "Vacio.h"

#include <array>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TipoDeSecundario { Ca, Puente, TomaCentral, MediaOnda };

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

// Todas las etapas después del núcleo, con la chapa que se comprobó y lo que se sabe del
// catálogo.
struct Comprobacion {
    Eleccion eleccion;
    Geometria geometria;
    Construccion construccion;
    Ajuste ajuste;
    Cobre cobre;
    Hierro hierro;
    Vacio vacio;
    // Si la inducción pasa de la máxima del acero.
    std::optional<InduccionAlta> induccion_alta;
    // A, la del primario a plena carga con la de vacío en cuadratura; sin valor si la de vacío
    // no lo tiene.
    Cifra I1_carga;
    Calor calor;
    // Si la chapa nombrada no sirve: la menor del catálogo que sí.
    std::string_view chapa_sugerida;
    // Si ninguna del catálogo sirve (y la automática queda a medida): por qué.
    Servicio por_que_ninguna_sirve = Servicio::Sirve;

    bool operator==(const Comprobacion&) const = default;
};

// Si la chapa de esta comprobación sirve, o por qué no.
Servicio ServicioDe(const Comprobacion& comprobacion);

// La chapa de la elección o la que se busca en el catálogo, y las etapas con ella: la única
// búsqueda en el catálogo y el único cambio de modo de la chapa.
Comprobacion Comprobar(const NucleoDeBobinados& nucleo, const Eleccion& eleccion);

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
    DisenoDeBobinados diseno; // el que se calculó
    FallaDeBobinados falla = FallaDeBobinados::Ninguna;
    NucleoDeBobinados nucleo;
    Comprobacion comprobacion;
    bool continua_en_el_nucleo = false; // algún media onda magnetiza el núcleo en un sentido
    // Con un núcleo propio, lo que da: el factor de las corrientes de todos los secundarios y
    // lo que lo limita; nada si ni una carga de nada sirve.
    std::optional<CargaMaxima> carga_maxima;

    bool operator==(const ResultadoDeBobinados&) const = default;
};

ResultadoDeBobinados CalcularBobinados(const DisenoDeBobinados& diseno);

// Las etapas tras el núcleo con las cifras de la hoja, las mismas para un diseño y para la
// comprobación de la hoja: sobre un núcleo propio, con sus espiras, y lo que da.
void ComprobarDiseno(ResultadoDeBobinados& resultado);

// El secundario k (desde 0) de un diseño calculado: lo pedido, lo del núcleo y lo del cobre.
const Secundario& PedidoDe(const ResultadoDeBobinados& resultado, std::size_t k);
const BobinadoDelNucleo& NucleoDe(const ResultadoDeBobinados& resultado, std::size_t k);
const CobreDeBobinado& CobreDe(const ResultadoDeBobinados& resultado, std::size_t k);

// La tensión de cada mitad del secundario k a plena carga, en la chapa de la comprobación,
// si se bobinan esas espiras por mitad y los demás bobinados con las suyas.
double TensionACargaCon(const ResultadoDeBobinados& resultado, std::size_t k, double espiras);
