#pragma once

// La comprobación del diseño: con las cifras que la hoja ya muestra y lo que el usuario elige
// (Eleccion), dice con qué chapa y qué pila se arma, si el bobinado cabe en la ventana, cuánto
// cobre y cuánto hierro lleva, cuánto pierde y calienta y qué tensión da el secundario a plena
// carga. CalcularDetalle junta las etapas de Etapas.h, que son funciones puras de números;
// LeerDatosDetalle lee la hoja y TextoDetalle escribe, aparte, y las cuatro ediciones los
// comparten.

#include "Eleccion.h"
#include "Escritura.h"
#include "Etapas.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Todas las etapas de un diseño, con la chapa que se comprobó y lo que se sabe del catálogo.
struct Detalle : Geometria, Alambres, Ajuste, Cobre, Hierro, Calor {
    Eleccion eleccion;
    // Si la chapa nombrada no sirve: la menor del catálogo que sí.
    std::string_view chapa_sugerida;
    // Si ninguna del catálogo sirve (y la automática queda a medida): por qué.
    Servicio por_que_ninguna_sirve = Servicio::Sirve;

    bool operator==(const Detalle&) const = default;
};

// Si esta chapa sirve, o por qué no.
Servicio ServicioDe(const Detalle& detalle);

// nullopt si algún dato no es finito o es negativo: entonces no hay comprobación. Un cero sí
// la tiene: una hoja completa puede llevar N1 o N2 en 0, cuando la cifra de 32 bits se hizo
// cero; lo que entonces no se puede calcular queda fuera de escala.
std::optional<Detalle> CalcularDetalle(const DatosDetalle& datos, const Eleccion& eleccion = {});

// Lee los números de los textos de la hoja; nullopt si alguno falta o no es un número finito.
// Quien llama sabe además si el último cálculo terminó sin avisos: una hoja con avisos puede
// mezclar cifras de dos cálculos, y entonces no se lee.
std::optional<DatosDetalle> LeerDatosDetalle(const HojaTrafo& hoja, const Formato& formato);

// La hoja está completa si rehacer en silencio el cálculo con sus cuatro datos da, sin ningún
// aviso, la misma hoja. Un cálculo que se detuvo en un mensaje puede dejar cifras de dos
// cálculos mezcladas, y tras Borrar no queda nada.
bool HojaCompleta(const HojaTrafo& hoja, const Formato& formato);

// La comprobación de una hoja completa, o nada: lo que muestran la ventana y la página.
std::optional<Detalle> DetalleDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion = {});

// Por qué una cifra puede quedar sin valor.
enum class SinValor { Nunca, CaidaExcesiva, SinCompensacion, AlambreGrueso };

// El grupo de cada cifra: la etapa que la calcula.
enum class Etapa { Geometria, Ajuste, Cobre, Hierro, Calor };

struct TituloDeEtapa {
    Etapa De;
    std::string_view Titulo;
};
inline constexpr std::array<TituloDeEtapa, 5> EtapasDetalle{{
    {Etapa::Geometria, "Geometría"},
    {Etapa::Ajuste, "Ventana"},
    {Etapa::Cobre, "Cobre"},
    {Etapa::Hierro, "Hierro"},
    {Etapa::Calor, "Calor"},
}};

struct CifraDetalle {
    std::string_view Nombre;   // ASCII: la clave de JSON y la columna de CSV
    std::string_view Etiqueta; // la que ve el usuario
    std::string_view Unidad;   // vacía si no tiene
    Cifra Detalle::*Campo;
    Escritura Como;
    SinValor Motivo;
    Etapa De;
};

// Cada cifra numérica de la comprobación, por etapas y en el orden en que se calcula.
inline constexpr std::array<CifraDetalle, 40> CifrasDetalle{{
    {"a", "Lengüeta central (a)", "mm", &Detalle::a, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Geometria},
    {"ventana_ancho", "Ancho de la ventana", "mm", &Detalle::ventana_ancho, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Geometria},
    {"ventana_alto", "Alto de la ventana", "mm", &Detalle::ventana_alto, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Geometria},
    {"b", "Pila (b)", "mm", &Detalle::b, Escritura::Cifras4, SinValor::Nunca, Etapa::Geometria},
    {"Wa", "Área de la ventana", "mm²", &Detalle::Wa, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Ajuste},
    {"Acu", "Área de cobre", "mm²", &Detalle::Acu, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Ajuste},
    {"Ku", "Cobre en la ventana", "%", &Detalle::Ku, Escritura::Fraccion, SinValor::Nunca,
     Etapa::Ajuste},
    {"d1_metrico", "Alambre métrico del primario", "mm", &Detalle::d1_metrico, Escritura::Diametro,
     SinValor::AlambreGrueso, Etapa::Cobre},
    {"d2_metrico", "Alambre métrico del secundario", "mm", &Detalle::d2_metrico,
     Escritura::Diametro, SinValor::AlambreGrueso, Etapa::Cobre},
    {"t1", "Espesor del primario", "mm", &Detalle::t1, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"t2", "Espesor del secundario", "mm", &Detalle::t2, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"MLT1", "Espira media del primario", "mm", &Detalle::MLT1, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"MLT2", "Espira media del secundario", "mm", &Detalle::MLT2, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"largo1", "Alambre del primario", "m", &Detalle::largo1, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"largo2", "Alambre del secundario", "m", &Detalle::largo2, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"R1_20", "Resistencia del primario a 20 °C", "Ω", &Detalle::R1_20, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"R2_20", "Resistencia del secundario a 20 °C", "Ω", &Detalle::R2_20, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"R1_75", "Resistencia del primario a 75 °C", "Ω", &Detalle::R1_75, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"R2_75", "Resistencia del secundario a 75 °C", "Ω", &Detalle::R2_75, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"Pcu", "Pérdida en el cobre a plena carga", "W", &Detalle::Pcu, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"masa1", "Cobre del primario", "g", &Detalle::masa1, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"masa2", "Cobre del secundario", "g", &Detalle::masa2, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"Req", "Resistencia vista desde el secundario", "Ω", &Detalle::Req, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"dV", "Caída a plena carga", "V", &Detalle::dV, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"V2_carga", "V2 a plena carga con N2 de la hoja", "V", &Detalle::V2_carga, Escritura::Cifras4,
     SinValor::CaidaExcesiva, Etapa::Cobre},
    {"regulacion", "Regulación con N2 de la hoja", "%", &Detalle::regulacion, Escritura::Porcentaje,
     SinValor::CaidaExcesiva, Etapa::Cobre},
    {"N2_compensado", "N2 compensado, sin redondear", "Nº esp", &Detalle::N2_compensado,
     Escritura::Cifras4, SinValor::SinCompensacion, Etapa::Cobre},
    {"V2_vacio", "V2 en vacío con ese N2", "V", &Detalle::V2_vacio, Escritura::Cifras4,
     SinValor::SinCompensacion, Etapa::Cobre},
    {"espiras1", "Espiras a bobinar en el primario", "Nº esp", &Detalle::espiras1,
     Escritura::Entera, SinValor::Nunca, Etapa::Cobre},
    {"espiras2", "Espiras a bobinar en el secundario", "Nº esp", &Detalle::espiras2,
     Escritura::Entera, SinValor::SinCompensacion, Etapa::Cobre},
    {"V2_vacio_espiras", "V2 en vacío con esas espiras", "V", &Detalle::V2_vacio_espiras,
     Escritura::Cifras4, SinValor::SinCompensacion, Etapa::Cobre},
    {"V2_carga_espiras", "V2 a plena carga con esas espiras", "V", &Detalle::V2_carga_espiras,
     Escritura::Cifras4, SinValor::SinCompensacion, Etapa::Cobre},
    {"masa_hierro", "Hierro de la chapa", "kg", &Detalle::masa_hierro, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Hierro},
    {"B", "Inducción en la lengüeta", "T", &Detalle::B, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Hierro},
    {"Pfe", "Pérdida en el hierro", "W", &Detalle::Pfe, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Hierro},
    {"perdidas", "Pérdidas a plena carga", "W", &Detalle::perdidas, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Calor},
    {"rendimiento", "Rendimiento a plena carga", "%", &Detalle::rendimiento, Escritura::Porcentaje,
     SinValor::Nunca, Etapa::Calor},
    {"superficie", "Superficie de la caja del conjunto", "cm²", &Detalle::superficie,
     Escritura::Cifras4, SinValor::Nunca, Etapa::Calor},
    {"dT", "Calentamiento medio", "K", &Detalle::dT, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Calor},
    {"T_bobinado", "Temperatura media del bobinado", "°C", &Detalle::T_bobinado, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Calor},
}};

// Lo que no es un número: la chapa, un texto, y las dos decisiones, sí o no.
struct RasgoDetalle {
    std::string_view Nombre;
    std::string_view Etiqueta;
    std::string_view Detalle::*Texto; // o nullptr
    bool Detalle::*SiNo;              // o nullptr
    Etapa De;
};

inline constexpr std::array<RasgoDetalle, 3> RasgosDetalle{{
    {"chapa", "Chapa", &Detalle::chapa, nullptr, Etapa::Geometria},
    {"cabe", "Cabe en la ventana", nullptr, &Detalle::cabe, Etapa::Ajuste},
    {"dentro_de_clase", "Dentro de la clase", nullptr, &Detalle::dentro_de_clase, Etapa::Calor},
}};

// Los textos que acompañan la comprobación en todas las ediciones.
inline constexpr std::string_view TituloDetalle = "Detalle del diseño";
inline constexpr std::string_view MensajeSinDetalle = "Calcule primero un diseño completo.";
// El primero de los supuestos, el que no depende de ninguna constante ni elección.
inline constexpr std::string_view SupuestosDetalle =
    "Los bobinados van en capas sobre la lengüeta central, en todo el alto de la ventana, con el "
    "primario por dentro.";

std::string MotivoSinValor(SinValor motivo);
// Por qué esa cifra de ese detalle no tiene valor. Las que dependen de la caída la tienen por
// excesiva solo si la caída misma tiene valor, y las del N2 compensado por no converger solo
// si la búsqueda de verdad no convergió; si no, también están fuera de escala.
SinValor MotivoDe(const CifraDetalle& cifra, const Detalle& detalle);

// La chapa y su pila, si el bobinado cabe y cuánto calienta frente a su clase, en una frase:
// "Chapa EI-66 con pila de 29 mm: el bobinado cabe (37,7 % de cobre) y su temperatura media
// llega a 61,08 °C con 40 °C de ambiente, dentro de la clase A (105 °C)." Cada cifra, como la
// escribe su fila.
std::string VeredictoDetalle(const Detalle& detalle, const Formato& formato);

// El texto de una cifra con el separador del formato, sin unidad; "—" si no tiene valor.
std::string CifraATexto(const CifraDetalle& cifra, const Detalle& detalle, const Formato& formato);
// El texto de un rasgo: el nombre de la chapa, o "sí" o "no".
std::string RasgoATexto(const RasgoDetalle& rasgo, const Detalle& detalle);

// Los avisos de este diseño: qué chapa sirve si la comprobada no, por qué faltan cifras, y
// qué hacer.
std::vector<std::string> AvisosDetalle(const Detalle& detalle, const Formato& formato = {});
// Los de la chapa, los primeros de esos: cuál sirve si la comprobada no, y si la pila es
// larga, el bobinado no cabe o calienta de más.
std::vector<std::string> AvisosDeLaChapa(const Detalle& detalle, const Formato& formato = {});

// Que ese bobinado ("primario", "secundario 2") pide un alambre más grueso que el mayor
// métrico; si se pidió el métrico, también que sus cifras quedan con el AWG.
std::string AvisoDeAlambreGrueso(std::string_view bobinado, bool sinMetrico,
                                 const Formato& formato);

// Lo que la comprobación supone, con las constantes y las elecciones de este detalle.
std::string TextoDeSupuestos(const Detalle& detalle, const Formato& formato);

// La nota de la ventana: el veredicto, los avisos y, tras un renglón en blanco, los
// supuestos. Sin salto de renglón al final.
std::string NotaDetalle(const Detalle& detalle, const Formato& formato);

// Los cuatro datos de la comprobación, como los muestra la hoja: "Para f = 50 Hz, V1 = 220 V,
// V2 = 12 V, I2 = 2 A". La ventana y la página lo ponen en su primer renglón porque, tras
// editar una caja sin calcular, siguen mostrando la comprobación del último cálculo completo.
std::string DatosDeLaComprobacion(const HojaTrafo& hoja);

// El bloque que dalverin-calc --detalle escribe tras la hoja y que "Copiar" pone en el
// portapapeles: las cifras por etapas, con etiquetas alineadas y unidad, el veredicto, los
// avisos y los supuestos. Termina en salto de renglón.
std::string TextoDetalle(const Detalle& detalle, const Formato& formato);

// Lo que "Copiar" pone en el portapapeles en la ventana y en la página: los datos, un renglón
// en blanco y TextoDetalle, que sin la hoja delante no diría de qué diseño es.
std::string TextoParaCopiar(const HojaTrafo& hoja, const Detalle& detalle, const Formato& formato);
