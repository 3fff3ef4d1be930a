#pragma once

// La comprobación del diseño: con las cifras que la hoja ya muestra, dice si el bobinado cabe
// en la ventana de la chapa, cuánto cobre lleva, cuánto calienta y qué tensión da el
// secundario a plena carga. Es una función pura de números: no lee la hoja ni escribe texto;
// LeerDatosDetalle y TextoDetalle hacen eso aparte, y las cuatro ediciones los comparten.

#include "Escritura.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Los diez números de una hoja completa que la comprobación usa.
struct DatosDetalle {
    double L;  // lado del núcleo, cm
    double N1; // espiras, sin redondear
    double N2;
    double SN1; // sección normalizada del alambre, mm²
    double SN2;
    double I1; // A
    double I2;
    double V2; // V
    double S1; // sección calculada del alambre, mm²
    double S2;
};

// Una cifra sin valor es una cifra que no tiene sentido para este diseño; el motivo va en
// Motivo de su fila de CifrasDetalle.
using Cifra = std::optional<double>;

struct Detalle {
    Cifra a;                      // lengüeta central y pila, mm
    Cifra ventana_ancho;          // mm
    Cifra ventana_alto;           // mm
    Cifra Wa;                     // mm²
    Cifra Acu;                    // mm²
    Cifra Ku;                     // fracción de la ventana ocupada por cobre
    bool cabe = false;            // Ku <= FactorDeCobre
    Cifra t1, t2;                 // espesor de cada bobinado, mm
    Cifra MLT1, MLT2;             // espira media, mm
    Cifra largo1, largo2;         // m
    Cifra R1_20, R2_20;           // Ω
    Cifra R1_75, R2_75;           // Ω
    Cifra Pcu;                    // W
    Cifra masa1, masa2;           // g
    Cifra Req;                    // Ω, vista desde el secundario
    Cifra dV;                     // V
    Cifra V2_carga;               // V
    Cifra regulacion;             // %
    Cifra N2_compensado;          // espiras
    Cifra V2_vacio;               // V
    Cifra espiras1, espiras2;     // espiras a bobinar, enteras
    Cifra d1_metrico, d2_metrico; // mm

    bool operator==(const Detalle&) const = default;
};

// El cobre que cabe en una ventana bobinada a mano en capas: la fracción con que se calcula
// el espesor de cada bobinado y el límite de Ku.
inline constexpr double FactorDeCobre = 0.40;

// nullopt si algún dato no es finito o es negativo: entonces no hay comprobación. Un cero sí
// la tiene: una hoja completa puede llevar N1 o N2 en 0, cuando la cifra de 32 bits se hizo
// cero; lo que entonces no se puede calcular queda fuera de escala.
std::optional<Detalle> CalcularDetalle(const DatosDetalle& datos);

// Lee los diez números de los textos de la hoja; nullopt si alguno falta o no es un número
// finito. Quien llama sabe además si el último cálculo terminó sin avisos: una hoja con avisos
// puede mezclar cifras de dos cálculos, y entonces no se lee.
std::optional<DatosDetalle> LeerDatosDetalle(const HojaTrafo& hoja, const Formato& formato);

// La hoja está completa si rehacer en silencio el cálculo con sus cuatro datos da, sin ningún
// aviso, la misma hoja. Un cálculo que se detuvo en un mensaje puede dejar cifras de dos
// cálculos mezcladas, y tras Borrar no queda nada.
bool HojaCompleta(const HojaTrafo& hoja, const Formato& formato);

// La comprobación de una hoja completa, o nada: lo que muestran la ventana y la página.
std::optional<Detalle> DetalleDeLaHoja(const HojaTrafo& hoja, const Formato& formato);

// Por qué una cifra puede quedar sin valor.
enum class SinValor { Nunca, CaidaExcesiva, AlambreGrueso };

struct CifraDetalle {
    std::string_view Nombre;   // ASCII: la clave de JSON y la columna de CSV
    std::string_view Etiqueta; // la que ve el usuario
    std::string_view Unidad;   // vacía si no tiene
    Cifra Detalle::*Campo;
    Escritura Como;
    SinValor Motivo;
};

// Cada cifra de la comprobación, en el orden en que se calcula y se muestra.
inline constexpr std::array<CifraDetalle, 29> CifrasDetalle{{
    {"a", "Lengüeta y pila (a)", "mm", &Detalle::a, Escritura::Cifras4, SinValor::Nunca},
    {"ventana_ancho", "Ancho de la ventana", "mm", &Detalle::ventana_ancho, Escritura::Cifras4,
     SinValor::Nunca},
    {"ventana_alto", "Alto de la ventana", "mm", &Detalle::ventana_alto, Escritura::Cifras4,
     SinValor::Nunca},
    {"Wa", "Área de la ventana", "mm²", &Detalle::Wa, Escritura::Cifras4, SinValor::Nunca},
    {"Acu", "Área de cobre", "mm²", &Detalle::Acu, Escritura::Cifras4, SinValor::Nunca},
    {"Ku", "Cobre en la ventana", "%", &Detalle::Ku, Escritura::Fraccion, SinValor::Nunca},
    {"t1", "Espesor del primario", "mm", &Detalle::t1, Escritura::Cifras4, SinValor::Nunca},
    {"t2", "Espesor del secundario", "mm", &Detalle::t2, Escritura::Cifras4, SinValor::Nunca},
    {"MLT1", "Espira media del primario", "mm", &Detalle::MLT1, Escritura::Cifras4,
     SinValor::Nunca},
    {"MLT2", "Espira media del secundario", "mm", &Detalle::MLT2, Escritura::Cifras4,
     SinValor::Nunca},
    {"largo1", "Alambre del primario", "m", &Detalle::largo1, Escritura::Cifras4, SinValor::Nunca},
    {"largo2", "Alambre del secundario", "m", &Detalle::largo2, Escritura::Cifras4,
     SinValor::Nunca},
    {"R1_20", "Resistencia del primario a 20 °C", "Ω", &Detalle::R1_20, Escritura::Cifras4,
     SinValor::Nunca},
    {"R2_20", "Resistencia del secundario a 20 °C", "Ω", &Detalle::R2_20, Escritura::Cifras4,
     SinValor::Nunca},
    {"R1_75", "Resistencia del primario a 75 °C", "Ω", &Detalle::R1_75, Escritura::Cifras4,
     SinValor::Nunca},
    {"R2_75", "Resistencia del secundario a 75 °C", "Ω", &Detalle::R2_75, Escritura::Cifras4,
     SinValor::Nunca},
    {"Pcu", "Pérdida en el cobre a plena carga", "W", &Detalle::Pcu, Escritura::Cifras4,
     SinValor::Nunca},
    {"masa1", "Cobre del primario", "g", &Detalle::masa1, Escritura::Cifras4, SinValor::Nunca},
    {"masa2", "Cobre del secundario", "g", &Detalle::masa2, Escritura::Cifras4, SinValor::Nunca},
    {"Req", "Resistencia vista desde el secundario", "Ω", &Detalle::Req, Escritura::Cifras4,
     SinValor::Nunca},
    {"dV", "Caída a plena carga", "V", &Detalle::dV, Escritura::Cifras4, SinValor::Nunca},
    {"V2_carga", "V2 a plena carga", "V", &Detalle::V2_carga, Escritura::Cifras4,
     SinValor::CaidaExcesiva},
    {"regulacion", "Regulación", "%", &Detalle::regulacion, Escritura::Porcentaje,
     SinValor::CaidaExcesiva},
    {"N2_compensado", "N2 que da V2 a plena carga", "Nº esp", &Detalle::N2_compensado,
     Escritura::Cifras4, SinValor::CaidaExcesiva},
    {"V2_vacio", "V2 en vacío con ese N2", "V", &Detalle::V2_vacio, Escritura::Cifras4,
     SinValor::CaidaExcesiva},
    {"espiras1", "Espiras a bobinar en el primario", "Nº esp", &Detalle::espiras1,
     Escritura::Entera, SinValor::Nunca},
    {"espiras2", "Espiras a bobinar en el secundario", "Nº esp", &Detalle::espiras2,
     Escritura::Entera, SinValor::CaidaExcesiva},
    {"d1_metrico", "Alambre métrico del primario", "mm", &Detalle::d1_metrico, Escritura::Diametro,
     SinValor::AlambreGrueso},
    {"d2_metrico", "Alambre métrico del secundario", "mm", &Detalle::d2_metrico,
     Escritura::Diametro, SinValor::AlambreGrueso},
}};

// Los textos que acompañan la comprobación en todas las ediciones.
inline constexpr std::string_view TituloDetalle = "Detalle del diseño";
inline constexpr std::string_view MensajeSinDetalle = "Calcule primero un diseño completo.";
inline constexpr std::string_view SupuestosDetalle =
    "Supone un núcleo de chapas E-I sin desperdicio, con la pila cuadrada e igual a la "
    "lengüeta central. Los bobinados van en capas sobre la lengüeta, en todo el alto de la "
    "ventana, con un 40 % de cobre y el primario por dentro, y el cobre está a 75 °C. No tiene "
    "en cuenta la reactancia de dispersión ni las pérdidas en el hierro.";
std::string_view MotivoSinValor(SinValor motivo);
// Por qué esa cifra de ese detalle no tiene valor. Las que dependen de la caída la tienen por
// excesiva solo si la caída misma tiene valor; si no, también están fuera de escala.
SinValor MotivoDe(const CifraDetalle& cifra, const Detalle& detalle);

// "El bobinado cabe en la ventana (29,4 % de cobre)." o "El bobinado no cabe ...", con el
// cobre escrito como en su fila.
std::string VeredictoDetalle(const Detalle& detalle, const Formato& formato);

// El texto de una cifra con el separador del formato, sin unidad; "—" si no tiene valor.
std::string CifraATexto(const CifraDetalle& cifra, const Detalle& detalle, const Formato& formato);

// Los avisos de este diseño: por qué faltan cifras, y qué hacer.
std::vector<std::string> AvisosDetalle(const Detalle& detalle);

// La nota de la ventana: el veredicto, los avisos y, tras un renglón en blanco, los
// supuestos. Sin salto de renglón al final.
std::string NotaDetalle(const Detalle& detalle, const Formato& formato);

// El bloque que dalverin-calc --detalle escribe tras la hoja y que "Copiar" pone en el
// portapapeles: etiquetas alineadas, cifras con unidad, el veredicto, los avisos y los
// supuestos. Termina en salto de renglón.
std::string TextoDetalle(const Detalle& detalle, const Formato& formato);
