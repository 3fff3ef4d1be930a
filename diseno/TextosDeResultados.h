#pragma once

// Los textos de los renglones de resultado, cada uno escrito una vez: la clave (la de JSON, la
// columna de CSV y el nombre del objeto en las ventanas y la página), la etiqueta, la unidad y
// cómo se escribe cada cifra, con la etapa de la que sale y el porqué de una que no tiene
// valor. Renglones.h arma con estas tablas la lista que todas las ediciones muestran; un
// renglón nuevo es una fila en una de ellas.

#include "Detalle.h"
#include "Escritura.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Por qué una cifra puede quedar sin valor. La caída de un secundario de varios bobinados se
// compara con su propia tensión, no con la V2 de la hoja.
enum class SinValor { Nunca, CaidaExcesiva, SinCompensacion, AlambreGrueso, CaidaDelSecundario };

// El grupo de cada cifra: la etapa que la calcula.
enum class Etapa { Geometria, Construccion, Ajuste, Cobre, Hierro, Calor };

struct TituloDeEtapa {
    Etapa De;
    std::string_view Titulo;
};
// El carrete va al final: sus columnas de CSV, las últimas, siguen a las de siempre.
inline constexpr std::array<TituloDeEtapa, 6> EtapasDetalle{{
    {Etapa::Geometria, "Geometría"},
    {Etapa::Ajuste, "Ventana"},
    {Etapa::Cobre, "Cobre"},
    {Etapa::Hierro, "Hierro"},
    {Etapa::Calor, "Calor"},
    {Etapa::Construccion, "Carrete"},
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
inline constexpr std::array<CifraDetalle, 59> CifrasDetalle{{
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
    {"Pcu", "Pérdida en el cobre a plena carga a 75 °C", "W",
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
    {"dV", "Caída a plena carga con esas espiras", "V",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::dV); }, Escritura::Cifras4,
     SinValor::Nunca, Etapa::Cobre},
    {"V2_carga", "V2 a plena carga con N2 de la hoja", "V",
     [](const Detalle& d) { return DeLaSalida(d, &SalidaDeSecundario::V_carga); },
     Escritura::Cifras4, SinValor::CaidaExcesiva, Etapa::Cobre},
    {"regulacion", "Regulación con esas espiras", "%",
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
    {"Pcu_T", "Pérdida en el cobre a esa temperatura", "W",
     [](const Detalle& d) { return d.comprobacion.calor.Pcu; }, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Calor},
    {"limite_clase", "Límite medio de la clase", "°C",
     [](const Detalle& d) { return Cifra(d.comprobacion.eleccion.clase.limite_medio_C); },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Calor},
    {"Wb", "Espesor útil del carrete", "mm",
     [](const Detalle& d) { return d.comprobacion.ajuste.Wb; }, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Construccion},
    {"Hb", "Largo útil del carrete", "mm",
     [](const Detalle& d) { return d.comprobacion.ajuste.Hb; }, Escritura::Cifras4, SinValor::Nunca,
     Etapa::Construccion},
    {"d_exterior1", "Diámetro con esmalte del primario", "mm",
     [](const Detalle& d) { return DelConstruido(d, 0, &BobinadoConstruido::d_exterior); },
     Escritura::Diametro, SinValor::Nunca, Etapa::Construccion},
    {"d_exterior2", "Diámetro con esmalte del secundario", "mm",
     [](const Detalle& d) { return DelConstruido(d, 1, &BobinadoConstruido::d_exterior); },
     Escritura::Diametro, SinValor::Nunca, Etapa::Construccion},
    {"papel1", "Papel entre capas del primario", "mm",
     [](const Detalle& d) { return DelConstruido(d, 0, &BobinadoConstruido::papel); },
     Escritura::Diametro, SinValor::Nunca, Etapa::Construccion},
    {"papel2", "Papel entre capas del secundario", "mm",
     [](const Detalle& d) { return DelConstruido(d, 1, &BobinadoConstruido::papel); },
     Escritura::Diametro, SinValor::Nunca, Etapa::Construccion},
    {"margen1", "Margen a cada lado del primario", "mm",
     [](const Detalle& d) { return DelConstruido(d, 0, &BobinadoConstruido::margen); },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Construccion},
    {"margen2", "Margen a cada lado del secundario", "mm",
     [](const Detalle& d) { return DelConstruido(d, 1, &BobinadoConstruido::margen); },
     Escritura::Cifras4, SinValor::Nunca, Etapa::Construccion},
    {"espiras_por_capa1", "Espiras por capa del primario", "Nº esp",
     [](const Detalle& d) { return DelConstruido(d, 0, &BobinadoConstruido::espiras_por_capa); },
     Escritura::Entera, SinValor::Nunca, Etapa::Construccion},
    {"espiras_por_capa2", "Espiras por capa del secundario", "Nº esp",
     [](const Detalle& d) { return DelConstruido(d, 1, &BobinadoConstruido::espiras_por_capa); },
     Escritura::Entera, SinValor::Nunca, Etapa::Construccion},
    {"capas1", "Capas del primario", "capas",
     [](const Detalle& d) { return DelConstruido(d, 0, &BobinadoConstruido::capas); },
     Escritura::Entera, SinValor::SinCompensacion, Etapa::Construccion},
    {"capas2", "Capas del secundario", "capas",
     [](const Detalle& d) { return DelConstruido(d, 1, &BobinadoConstruido::capas); },
     Escritura::Entera, SinValor::SinCompensacion, Etapa::Construccion},
    {"espiras_ultima_capa1", "Espiras en la última capa del primario", "Nº esp",
     [](const Detalle& d) { return DelConstruido(d, 0, &BobinadoConstruido::espiras_ultima_capa); },
     Escritura::Entera, SinValor::SinCompensacion, Etapa::Construccion},
    {"espiras_ultima_capa2", "Espiras en la última capa del secundario", "Nº esp",
     [](const Detalle& d) { return DelConstruido(d, 1, &BobinadoConstruido::espiras_ultima_capa); },
     Escritura::Entera, SinValor::SinCompensacion, Etapa::Construccion},
    {"ocupado", "Ocupado en el carrete", "mm",
     [](const Detalle& d) { return d.comprobacion.ajuste.ocupado; }, Escritura::Cifras4,
     SinValor::SinCompensacion, Etapa::Construccion},
    {"libre", "Libre en el carrete (negativo: de más)", "mm",
     [](const Detalle& d) { return d.comprobacion.ajuste.libre; }, Escritura::Cifras4,
     SinValor::SinCompensacion, Etapa::Construccion},
    {"I1_carga", "I1 a plena carga con esas espiras", "A",
     [](const Detalle& d) { return d.comprobacion.construccion.I1_carga; }, Escritura::Cifras4,
     SinValor::SinCompensacion, Etapa::Construccion},
}};

// Las cifras que llegaron con el carrete, de esta de CifrasDetalle en adelante, van en el CSV
// tras las que no son cifras: así las columnas de antes siguen en su lugar, y quien las lee por
// su posición lee lo mismo.
inline constexpr std::string_view PrimeraCifraTrasLosRasgos = "Pcu_T";

// Cuántas cifras de cada bloque de la comprobación, en el orden de EtapasDetalle, van antes de
// las que no son cifras. Un bloque lista sus cifras en el orden de CifrasDetalle, así que son
// las primeras de cada uno.
inline constexpr std::array<std::size_t, EtapasDetalle.size()> CifrasAntesDeLosRasgos = [] {
    std::size_t limite = 0;
    while (CifrasDetalle[limite].Nombre != PrimeraCifraTrasLosRasgos)
        ++limite;
    std::array<std::size_t, EtapasDetalle.size()> n{};
    for (std::size_t e = 0; e < EtapasDetalle.size(); ++e)
        for (std::size_t k = 0; k < limite; ++k)
            n[e] += CifrasDetalle[k].De == EtapasDetalle[e].De ? 1 : 0;
    return n;
}();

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
    {"cabe", "Cabe en el carrete", nullptr,
     [](const Detalle& d) { return d.comprobacion.ajuste.cabe; }, Etapa::Ajuste},
    {"dentro_de_clase", "Dentro de la clase", nullptr,
     [](const Detalle& d) { return d.comprobacion.calor.dentro_de_clase; }, Etapa::Calor},
}};

std::string MotivoSinValor(SinValor motivo);
// Por qué esa cifra de ese detalle no tiene valor. Las que dependen de la caída la tienen por
// excesiva solo si la caída misma tiene valor, y las del N2 compensado por no converger solo
// si la búsqueda de verdad no convergió; si no, también están fuera de escala.
SinValor MotivoDe(const CifraDetalle& cifra, const Detalle& detalle);

// El texto de una cifra con el separador del formato, sin unidad; "—" si no tiene valor.
std::string CifraATexto(const CifraDetalle& cifra, const Detalle& detalle, const Formato& formato);
// El texto de un rasgo: el nombre de la chapa, o "sí" o "no".
std::string RasgoATexto(const RasgoDetalle& rasgo, const Detalle& detalle);

// Lo que se escribe en lugar de una cifra que no tiene valor: en los textos, seguido del porqué
// entre paréntesis; en las ventanas y la página, que tienen su veredicto y sus avisos a la
// vista, la raya sola.
inline constexpr std::string_view SinCifra = "—";

// Cómo se escriben las dos decisiones en las ventanas, la página y el texto.
inline constexpr std::string_view TextoSi = "sí";
inline constexpr std::string_view TextoNo = "no";

// Los títulos de los bloques de la hoja del diseño, además de los de cada secundario.
inline constexpr std::string_view TituloDelNucleo = "Núcleo y primario";
inline constexpr std::string_view TituloDeLaComprobacion = "Comprobación";

// Las del núcleo y el primario de varios bobinados. El AWG no es una cifra: su renglón tiene
// Texto y no De.
struct CifraDelNucleo {
    std::string_view Nombre;
    std::string_view Etiqueta;
    std::string_view Unidad;
    Cifra (*De)(const ResultadoDeBobinados&);
    Escritura Como;
    SinValor Motivo = SinValor::Nunca;
    std::string_view (*Texto)(const ResultadoDeBobinados&) = nullptr;
};

// La fila de CifrasDetalle de ese nombre; no compila si no está.
constexpr const CifraDetalle& FilaDelDetalle(std::string_view nombre) {
    std::size_t k = 0;
    while (CifrasDetalle[k].Nombre != nombre)
        ++k;
    return CifrasDetalle[k];
}

// Una cifra de la hoja que varios bobinados muestra igual, con su etiqueta y su unidad.
constexpr CifraDelNucleo ComoEnElDetalle(std::string_view nombre) {
    const CifraDetalle& c = FilaDelDetalle(nombre);
    return {c.Nombre, c.Etiqueta, c.Unidad, c.Valor, c.Como, c.Motivo};
}

inline constexpr std::array<CifraDelNucleo, 10> CifrasDelNucleo{{
    {"P", "Potencia", "VA", [](const ResultadoDeBobinados& r) { return r.nucleo.P; },
     Escritura::Cifras4},
    {"S", "Sección del núcleo", "cm²", [](const ResultadoDeBobinados& r) { return r.nucleo.S; },
     Escritura::Cifras4},
    {"L", "Lado del núcleo", "cm", [](const ResultadoDeBobinados& r) { return r.nucleo.L; },
     Escritura::Cifras4},
    {"N1", "Espiras del primario", "Nº esp",
     [](const ResultadoDeBobinados& r) { return r.nucleo.bobinados.front().N; },
     Escritura::Cifras4},
    {"I1", "Corriente del primario", "A",
     [](const ResultadoDeBobinados& r) { return r.nucleo.bobinados.front().I; },
     Escritura::Cifras4},
    {"S1", "Sección calculada del primario", "mm²",
     [](const ResultadoDeBobinados& r) { return r.nucleo.bobinados.front().alambre.S; },
     Escritura::Cifras4},
    {"SN1", "Sección normalizada del primario", "mm²",
     [](const ResultadoDeBobinados& r) { return r.nucleo.bobinados.front().alambre.SN; },
     Escritura::Cifras4},
    ComoEnElDetalle("d1_metrico"),
    {"AWG1", "AWG del primario", "", nullptr, Escritura::Cifras4, SinValor::Nunca,
     [](const ResultadoDeBobinados& r) { return r.nucleo.bobinados.front().alambre.AWG; }},
    ComoEnElDetalle("espiras1"),
}};

// La salida del secundario k de un diseño calculado.
const SalidaDeSecundario& SalidaDe(const ResultadoDeBobinados& resultado, std::size_t k);

// Las de cada secundario k (desde 0). En uno de toma central, la tensión, la corriente, las espiras
// y la caída son las de cada mitad, y las espiras a bobinar, las de las dos.
struct CifraDelSecundario {
    std::string_view Nombre;
    std::string_view Etiqueta;
    std::string_view Unidad;
    Cifra (*De)(const ResultadoDeBobinados&, std::size_t secundario);
    Escritura Como;
    bool SoloRectificado;
    SinValor Motivo = SinValor::Nunca;
    std::string_view (*Texto)(const ResultadoDeBobinados&, std::size_t secundario) = nullptr;
};

inline constexpr std::array<CifraDelSecundario, 18> CifrasDelSecundario{{
    {"V", "Tensión eficaz", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return NucleoDe(r, k).V; },
     Escritura::Cifras4, false},
    {"I", "Corriente eficaz", "A",
     [](const ResultadoDeBobinados& r, std::size_t k) { return NucleoDe(r, k).I; },
     Escritura::Cifras4, false},
    {"VA", "Potencia del bobinado", "VA",
     [](const ResultadoDeBobinados& r, std::size_t k) { return NucleoDe(r, k).VA; },
     Escritura::Cifras4, false},
    {"N", "Espiras sin compensar", "Nº esp",
     [](const ResultadoDeBobinados& r, std::size_t k) { return NucleoDe(r, k).N; },
     Escritura::Cifras4, false},
    {"S", "Sección calculada", "mm²",
     [](const ResultadoDeBobinados& r, std::size_t k) { return NucleoDe(r, k).alambre.S; },
     Escritura::Cifras4, false},
    {"SN", "Sección normalizada", "mm²",
     [](const ResultadoDeBobinados& r, std::size_t k) { return NucleoDe(r, k).alambre.SN; },
     Escritura::Cifras4, false},
    {"d_metrico", "Alambre métrico", "mm",
     [](const ResultadoDeBobinados& r, std::size_t k) { return NucleoDe(r, k).alambre.d_metrico; },
     Escritura::Diametro, false, SinValor::AlambreGrueso},
    {"AWG", "AWG", "", nullptr, Escritura::Cifras4, false, SinValor::Nunca,
     [](const ResultadoDeBobinados& r, std::size_t k) { return NucleoDe(r, k).alambre.AWG; }},
    {"R_75", "Resistencia a 75 °C", "Ω",
     [](const ResultadoDeBobinados& r, std::size_t k) { return CobreDe(r, k).R_75; },
     Escritura::Cifras4, false},
    {"dV", FilaDelDetalle("dV").Etiqueta, FilaDelDetalle("dV").Unidad,
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).dV; },
     Escritura::Cifras4, false},
    {"V_carga", "Tensión a plena carga sin compensar", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).V_carga; },
     Escritura::Cifras4, false, SinValor::CaidaDelSecundario},
    {"regulacion", "Regulación con esas espiras", "%",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).regulacion; },
     Escritura::Porcentaje, false, SinValor::CaidaDelSecundario},
    {"Vcc_carga", "Vcc a plena carga sin compensar", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).Vcc_carga; },
     Escritura::Cifras4, true, SinValor::CaidaDelSecundario},
    {"N_compensado", "Espiras compensadas, sin redondear", "Nº esp",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).N_compensado; },
     Escritura::Cifras4, false, SinValor::SinCompensacion},
    {"espiras", "Espiras a bobinar", "Nº esp",
     [](const ResultadoDeBobinados& r, std::size_t k) { return CobreDe(r, k).espiras; },
     Escritura::Entera, false, SinValor::SinCompensacion},
    {"V_carga_espiras", "Tensión a plena carga con esas espiras", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).V_carga_espiras; },
     Escritura::Cifras4, false, SinValor::SinCompensacion},
    {"Vcc_carga_espiras", "Vcc a plena carga con esas espiras", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).Vcc_carga_espiras; },
     Escritura::Cifras4, true, SinValor::SinCompensacion},
    {"t", "Espesor del bobinado", "mm",
     [](const ResultadoDeBobinados& r, std::size_t k) { return CobreDe(r, k).t; },
     Escritura::Cifras4, false},
}};

// Las cifras de la comprobación de la hoja que tiene también la de varios bobinados, por su
// nombre en CifrasDetalle.
inline constexpr std::array<std::string_view, 20> CifrasDeLaComprobacionDeBobinados{"a",
                                                                                    "ventana_ancho",
                                                                                    "ventana_alto",
                                                                                    "b",
                                                                                    "Wa",
                                                                                    "Acu",
                                                                                    "Ku",
                                                                                    "ocupado",
                                                                                    "t1",
                                                                                    "MLT1",
                                                                                    "R1_75",
                                                                                    "Pcu",
                                                                                    "masa_hierro",
                                                                                    "B",
                                                                                    "Pfe",
                                                                                    "perdidas",
                                                                                    "rendimiento",
                                                                                    "superficie",
                                                                                    "dT",
                                                                                    "T_bobinado"};

// Las de cada bobinado como se bobina, el primario primero: la lista "bobinados" del JSON. Las
// espiras y el alambre son los de todo el bobinado, las dos mitades si tiene toma central.
struct CifraDelBobinado {
    std::string_view Nombre;
    std::string_view Etiqueta;
    std::string_view Unidad;
    Cifra BobinadoConstruido::*De;
    Escritura Como;
};

inline constexpr std::array<CifraDelBobinado, 10> CifrasDelBobinado{{
    {"espiras", "Espiras a bobinar", "Nº esp", &BobinadoConstruido::espiras, Escritura::Entera},
    {"d", "Diámetro del cobre", "mm", &BobinadoConstruido::d, Escritura::Diametro},
    {"capas", "Capas", "capas", &BobinadoConstruido::capas, Escritura::Entera},
    {"espiras_por_capa", "Espiras por capa", "Nº esp", &BobinadoConstruido::espiras_por_capa,
     Escritura::Entera},
    {"espiras_ultima_capa", "Espiras en la última capa", "Nº esp",
     &BobinadoConstruido::espiras_ultima_capa, Escritura::Entera},
    {"d_exterior", "Diámetro con esmalte", "mm", &BobinadoConstruido::d_exterior,
     Escritura::Diametro},
    {"papel", "Papel entre capas", "mm", &BobinadoConstruido::papel, Escritura::Diametro},
    {"margen", "Margen a cada lado", "mm", &BobinadoConstruido::margen, Escritura::Cifras4},
    {"espesor", "Espesor del bobinado", "mm", &BobinadoConstruido::espesor, Escritura::Cifras4},
    {"largo", "Alambre", "m", &BobinadoConstruido::largo, Escritura::Cifras4},
}};

// Las del carrete que el objeto "comprobacion" del JSON de varios bobinados lleva además de las
// de su bloque, por su nombre en CifrasDetalle: un guion las lee allí como en el de --detalle.
inline constexpr std::array<std::string_view, 5> CarreteEnElJsonDeBobinados{
    "Wb", "Hb", "libre", "I1_carga", "limite_clase"};

// Las claves son nombres ASCII de letras, cifras y "_": van sin escape en JSON, como columnas
// de CSV y como nombres de objeto en las ventanas y la página.
constexpr bool EsClave(std::string_view clave) {
    if (clave.empty())
        return false;
    for (const char c : clave)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}
template <class Tabla> constexpr bool SonClaves(const Tabla& tabla) {
    for (const auto& fila : tabla)
        if (!EsClave(fila.Nombre))
            return false;
    return true;
}
static_assert(SonClaves(CifrasDetalle) && SonClaves(RasgosDetalle) && SonClaves(CifrasDelNucleo) &&
              SonClaves(CifrasDelSecundario) && SonClaves(CifrasDelBobinado));

// Cada una está en CifrasDetalle: FilaDelDetalle no compila con un nombre que no está.
constexpr bool ComprobacionEnElDetalle() {
    for (const std::string_view nombre : CifrasDeLaComprobacionDeBobinados)
        FilaDelDetalle(nombre);
    for (const std::string_view nombre : CarreteEnElJsonDeBobinados)
        FilaDelDetalle(nombre);
    return true;
}
static_assert(ComprobacionEnElDetalle());
