#pragma once

// La comprobación de la hoja: el diseño de Bobinados.h con un solo secundario alterno, de la
// V2 y la I2 de la hoja, y lo que el usuario elige (Eleccion). Dice con qué chapa y qué pila
// se arma, si el bobinado cabe en la ventana, cuánto cobre y cuánto hierro lleva, cuánto
// pierde y calienta y qué tensión da el secundario a plena carga. DetalleDeLaHoja lee la hoja
// y TextoDetalle escribe, aparte, y las cuatro ediciones los comparten. Sus cifras, por su
// nombre de siempre (t1, R2_75), son las del primario, el bobinado 0, y las del secundario, el
// bobinado 1.

#include "Bobinados.h"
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

// La comprobación de una hoja es un diseño de un secundario alterno.
using Detalle = ResultadoDeBobinados;

// El diseño que la hoja pide: sus cuatro datos y un secundario alterno.
DisenoDeBobinados DisenoDeLaHoja(double f, double V1, double V2, double I2,
                                 const Eleccion& eleccion = {});

// El núcleo de ese diseño tal como la hoja ya lo escribió: sus cifras leídas de sus textos,
// las mismas que CalcularBobinados da con las fórmulas de la hoja (una prueba lo comprueba en
// cada límite de la tabla). Nada si alguna no es un número finito y no negativo, o si una
// sección normalizada no es una fila de la tabla. Así la comprobación no vuelve a escribir lo
// que la hoja ya escribió.
std::optional<NucleoDeBobinados> NucleoDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                                SistemaDeAlambre sistema);

// La comprobación de una hoja calculada sin avisos: el diseño de un secundario alterno con el
// núcleo de la hoja, por sus etapas; nada si la hoja no se deja leer.
std::optional<Detalle> ComprobarLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion = {});

// La hoja está completa si rehacer en silencio el cálculo con sus cuatro datos da, sin ningún
// aviso, la misma hoja. Un cálculo que se detuvo en un mensaje puede dejar cifras de dos
// cálculos mezcladas, y tras Borrar no queda nada.
bool HojaCompleta(const HojaTrafo& hoja, const Formato& formato);

// La comprobación de una hoja completa, o nada: lo que muestran la ventana y la página.
std::optional<Detalle> DetalleDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion = {});

// Si la chapa de la comprobación sirve, o por qué no.
Servicio ServicioDe(const Detalle& detalle);

// Las cifras de un bobinado de la comprobación: el primario, 0, o el secundario, 1; sin valor
// si el diseño no tiene ese bobinado.
Cifra DelNucleo(const Detalle& d, std::size_t bobinado, Cifra BobinadoDelNucleo::*cifra);
Cifra DelAlambre(const Detalle& d, std::size_t bobinado, Cifra AlambreDeBobinado::*cifra);
Cifra DelCobre(const Detalle& d, std::size_t bobinado, Cifra CobreDeBobinado::*cifra);
// Las de la salida del secundario.
Cifra DeLaSalida(const Detalle& d, Cifra SalidaDeSecundario::*cifra);
// Cómo terminó la compensación de su caída.
Compensacion CompensacionDe(const Detalle& d);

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
    Cifra (*Valor)(const Detalle&);
    Escritura Como;
    SinValor Motivo;
    Etapa De;
};

// Cada cifra numérica de la comprobación, por etapas y en el orden en que se calcula.
inline constexpr std::array<CifraDetalle, 40> CifrasDetalle{{
    {"a", "Lengüeta central (a)", "mm", [](const Detalle& d) { return d.comprobacion.geometria.a; },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Geometria},
    {"ventana_ancho", "Ancho de la ventana", "mm",
     [](const Detalle& d) { return d.comprobacion.geometria.ventana_ancho; }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Geometria},
    {"ventana_alto", "Alto de la ventana", "mm",
     [](const Detalle& d) { return d.comprobacion.geometria.ventana_alto; }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Geometria},
    {"b", "Pila (b)", "mm", [](const Detalle& d) { return d.comprobacion.geometria.b; },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Geometria},
    {"Wa", "Área de la ventana", "mm²", [](const Detalle& d) { return d.comprobacion.ajuste.Wa; },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Ajuste},
    {"Acu", "Área de cobre", "mm²", [](const Detalle& d) { return d.comprobacion.ajuste.Acu; },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Ajuste},
    {"Ku", "Cobre en la ventana", "%", [](const Detalle& d) { return d.comprobacion.ajuste.Ku; },
     Escritura::Fraccion, SinValor::Nunca, Etapa::Ajuste},
    {"d1_metrico", "Alambre métrico del primario", "mm",
     [](const Detalle& d) { return DelAlambre(d, 0, &AlambreDeBobinado::d_metrico); },
     Escritura::Diametro, SinValor::AlambreGrueso, Etapa::Cobre},
    {"d2_metrico", "Alambre métrico del secundario", "mm",
     [](const Detalle& d) { return DelAlambre(d, 1, &AlambreDeBobinado::d_metrico); },
     Escritura::Diametro, SinValor::AlambreGrueso, Etapa::Cobre},
    {"t1", "Espesor del primario", "mm",
     [](const Detalle& d) { return DelCobre(d, 0, &CobreDeBobinado::t); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"t2", "Espesor del secundario", "mm",
     [](const Detalle& d) { return DelCobre(d, 1, &CobreDeBobinado::t); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"MLT1", "Espira media del primario", "mm",
     [](const Detalle& d) { return DelCobre(d, 0, &CobreDeBobinado::MLT); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"MLT2", "Espira media del secundario", "mm",
     [](const Detalle& d) { return DelCobre(d, 1, &CobreDeBobinado::MLT); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"largo1", "Alambre del primario", "m",
     [](const Detalle& d) { return DelCobre(d, 0, &CobreDeBobinado::largo); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"largo2", "Alambre del secundario", "m",
     [](const Detalle& d) { return DelCobre(d, 1, &CobreDeBobinado::largo); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"R1_20", "Resistencia del primario a 20 °C", "Ω",
     [](const Detalle& d) { return DelCobre(d, 0, &CobreDeBobinado::R_20); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"R2_20", "Resistencia del secundario a 20 °C", "Ω",
     [](const Detalle& d) { return DelCobre(d, 1, &CobreDeBobinado::R_20); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"R1_75", "Resistencia del primario a 75 °C", "Ω",
     [](const Detalle& d) { return DelCobre(d, 0, &CobreDeBobinado::R_75); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"R2_75", "Resistencia del secundario a 75 °C", "Ω",
     [](const Detalle& d) { return DelCobre(d, 1, &CobreDeBobinado::R_75); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"Pcu", "Pérdida en el cobre a plena carga", "W",
     [](const Detalle& d) { return d.comprobacion.cobre.Pcu; }, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Cobre},
    {"masa1", "Cobre del primario", "g",
     [](const Detalle& d) { return DelCobre(d, 0, &CobreDeBobinado::masa); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"masa2", "Cobre del secundario", "g",
     [](const Detalle& d) { return DelCobre(d, 1, &CobreDeBobinado::masa); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"Req", "Resistencia vista desde el secundario", "Ω",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::Req); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"dV", "Caída a plena carga", "V",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::dV); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"V2_carga", "V2 a plena carga con N2 de la hoja", "V",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::V_carga); },
     Escritura::Cifras4, SinValor::CaidaExcesiva, Etapa::Cobre},
    {"regulacion", "Regulación con N2 de la hoja", "%",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::regulacion); },
     Escritura::Porcentaje, SinValor::CaidaExcesiva, Etapa::Cobre},
    {"N2_compensado", "N2 compensado, sin redondear", "Nº esp",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::N_compensado); },
     Escritura::Cifras4, SinValor::SinCompensacion, Etapa::Cobre},
    {"V2_vacio", "V2 en vacío con ese N2", "V",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::V_vacio); },
     Escritura::Cifras4, SinValor::SinCompensacion, Etapa::Cobre},
    {"espiras1", "Espiras a bobinar en el primario", "Nº esp",
     [](const Detalle& d) { return DelCobre(d, 0, &CobreDeBobinado::espiras); }, Escritura::Entera,
     SinValor::Nunca, Etapa::Cobre},
    {"espiras2", "Espiras a bobinar en el secundario", "Nº esp",
     [](const Detalle& d) { return DelCobre(d, 1, &CobreDeBobinado::espiras); }, Escritura::Entera,
     SinValor::SinCompensacion, Etapa::Cobre},
    {"V2_vacio_espiras", "V2 en vacío con esas espiras", "V",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::V_vacio_espiras); },
     Escritura::Cifras4, SinValor::SinCompensacion, Etapa::Cobre},
    {"V2_carga_espiras", "V2 a plena carga con esas espiras", "V",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::V_carga_espiras); },
     Escritura::Cifras4, SinValor::SinCompensacion, Etapa::Cobre},
    {"masa_hierro", "Hierro de la chapa", "kg",
     [](const Detalle& d) { return d.comprobacion.hierro.masa_hierro; }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Hierro},
    {"B", "Inducción en la lengüeta", "T", [](const Detalle& d) { return d.comprobacion.hierro.B; },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Hierro},
    {"Pfe", "Pérdida en el hierro", "W", [](const Detalle& d) { return d.comprobacion.hierro.Pfe; },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Hierro},
    {"perdidas", "Pérdidas a plena carga", "W",
     [](const Detalle& d) { return d.comprobacion.calor.perdidas; }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Calor},
    {"rendimiento", "Rendimiento a plena carga", "%",
     [](const Detalle& d) { return d.comprobacion.calor.rendimiento; }, Escritura::Porcentaje,
     SinValor::Nunca, Etapa::Calor},
    {"superficie", "Superficie de la caja del conjunto", "cm²",
     [](const Detalle& d) { return d.comprobacion.calor.superficie; }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Calor},
    {"dT", "Calentamiento medio", "K", [](const Detalle& d) { return d.comprobacion.calor.dT; },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Calor},
    {"T_bobinado", "Temperatura media del bobinado", "°C",
     [](const Detalle& d) { return d.comprobacion.calor.T_bobinado; }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Calor},
}};

// Lo que no es un número: la chapa, un texto, y las dos decisiones, sí o no.
struct RasgoDetalle {
    std::string_view Nombre;
    std::string_view Etiqueta;
    std::string_view (*Texto)(const Detalle&); // o nullptr
    bool (*SiNo)(const Detalle&);              // o nullptr
    Etapa De;
};

inline constexpr std::array<RasgoDetalle, 3> RasgosDetalle{{
    {"chapa", "Chapa", [](const Detalle& d) { return d.comprobacion.geometria.chapa; }, nullptr,
     Etapa::Geometria},
    {"cabe", "Cabe en la ventana", nullptr,
     [](const Detalle& d) { return d.comprobacion.ajuste.cabe; }, Etapa::Ajuste},
    {"dentro_de_clase", "Dentro de la clase", nullptr,
     [](const Detalle& d) { return d.comprobacion.calor.dentro_de_clase; }, Etapa::Calor},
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
