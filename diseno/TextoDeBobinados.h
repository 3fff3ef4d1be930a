#pragma once

// Cómo se escribe un diseño de varios bobinados: las cifras del núcleo, las de cada
// secundario y las de la comprobación, cada una con su nombre (la clave de JSON), su
// etiqueta y su unidad. La línea de órdenes, las ventanas y la página escriben desde aquí.

#include "Bobinados.h"
#include "Detalle.h"
#include "Escritura.h"
#include "Numeros.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct CifraDelNucleo {
    std::string_view Nombre;
    std::string_view Etiqueta;
    std::string_view Unidad;
    Cifra (*De)(const ResultadoDeBobinados&);
    Escritura Como;
};

inline constexpr std::array<CifraDelNucleo, 9> CifrasDelNucleo{{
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
    {"d1_metrico", "Alambre métrico del primario", "mm",
     [](const ResultadoDeBobinados& r) { return r.nucleo.bobinados.front().alambre.d_metrico; },
     Escritura::Diametro},
    {"espiras1", "Espiras a bobinar en el primario", "Nº esp",
     [](const ResultadoDeBobinados& r) { return r.comprobacion.cobre.bobinados.front().espiras; },
     Escritura::Entera},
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
};

inline constexpr std::array<CifraDelSecundario, 17> CifrasDelSecundario{{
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
     Escritura::Diametro, false},
    {"R_75", "Resistencia a 75 °C", "Ω",
     [](const ResultadoDeBobinados& r, std::size_t k) { return CobreDe(r, k).R_75; },
     Escritura::Cifras4, false},
    {"dV", "Caída a plena carga", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).dV; },
     Escritura::Cifras4, false},
    {"V_carga", "Tensión a plena carga sin compensar", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).V_carga; },
     Escritura::Cifras4, false},
    {"regulacion", "Regulación sin compensar", "%",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).regulacion; },
     Escritura::Porcentaje, false},
    {"Vcc_carga", "Vcc a plena carga sin compensar", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).Vcc_carga; },
     Escritura::Cifras4, true},
    {"N_compensado", "Espiras compensadas, sin redondear", "Nº esp",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).N_compensado; },
     Escritura::Cifras4, false},
    {"espiras", "Espiras a bobinar", "Nº esp",
     [](const ResultadoDeBobinados& r, std::size_t k) { return CobreDe(r, k).espiras; },
     Escritura::Entera, false},
    {"V_carga_espiras", "Tensión a plena carga con esas espiras", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).V_carga_espiras; },
     Escritura::Cifras4, false},
    {"Vcc_carga_espiras", "Vcc a plena carga con esas espiras", "V",
     [](const ResultadoDeBobinados& r, std::size_t k) { return SalidaDe(r, k).Vcc_carga_espiras; },
     Escritura::Cifras4, true},
    {"t", "Espesor del bobinado", "mm",
     [](const ResultadoDeBobinados& r, std::size_t k) { return CobreDe(r, k).t; },
     Escritura::Cifras4, false},
}};

// Las cifras de la comprobación de la hoja que tiene también la de varios bobinados, por su
// nombre en CifrasDetalle.
inline constexpr std::array<std::string_view, 19> CifrasDeLaComprobacionDeBobinados{
    "a",        "ventana_ancho", "ventana_alto", "b",   "Wa",          "Acu", "Ku",
    "t1",       "MLT1",          "R1_75",        "Pcu", "masa_hierro", "B",   "Pfe",
    "perdidas", "rendimiento",   "superficie",   "dT",  "T_bobinado"};

// La de ese nombre; cada nombre de CifrasDeLaComprobacionDeBobinados está en CifrasDetalle.
const CifraDetalle& CifraDeLaComprobacion(std::string_view nombre);

// Lo que se escribe en lugar de una cifra que no tiene valor: en la hoja de texto, con el
// porqué; en las ventanas, que tienen su veredicto y sus avisos a la vista, solo la raya.
inline constexpr std::string_view SinCifraFueraDeEscala = "— (fuera de escala)";
inline constexpr std::string_view SinCifra = "—";

// Una cifra escrita como dice su fila, con su unidad tras un espacio si la tiene; sinValor si
// no tiene valor.
std::string CifraConUnidad(const Cifra& valor, Escritura como, std::string_view unidad,
                           const Formato& formato, std::string_view sinValor);

// Cómo lo llaman los títulos y los avisos: "Secundario 2 («Alta»)", o "Secundario 2" sin
// nombre; numero cuenta desde 1.
std::string LlamadoDelSecundario(const Secundario& s, std::size_t numero);

// Los datos del diseño, como encabezan su hoja: "Para f = 50 Hz, V1 = 230 V". La hoja impresa
// de la ventana los toma del diseño calculado, no de sus cajas: tras escribir en una lo que no
// se lee, los resultados siguen siendo los del último diseño que se leyó entero.
std::string DatosDeBobinados(const DisenoDeBobinados& diseno, const Formato& formato);
// Y lo pedido a su secundario k (desde 0): "Secundario 2 («Alta»): puente de onda completa con
// condensador, Vcc = 300 V, Icc = 0.1 A".
std::string DatosDelSecundario(const DisenoDeBobinados& diseno, std::size_t k,
                               const Formato& formato);
// Lo que la hoja impresa dice, tras el mensaje del dato que no se lee, cuando sus resultados
// son de un diseño anterior a lo que está en las cajas.
inline constexpr std::string_view ResultadosDelUltimoDiseno =
    "Los resultados son los del último diseño que se leyó entero, no los de lo que ahora está "
    "escrito.";

// Los títulos de los bloques de la hoja del diseño, además de los de cada secundario.
inline constexpr std::string_view TituloDelNucleo = "Núcleo y primario";
inline constexpr std::string_view TituloDeLaComprobacion = "Comprobación";

// El título del bloque de un secundario: su llamado y su tipo; si es rectificado, la continua
// que se le pide, y si tiene dos mitades, de cuáles son sus cifras; k cuenta desde 0.
std::string TituloDelSecundario(const ResultadoDeBobinados& resultado, std::size_t k,
                                const Formato& formato);

// El párrafo de los supuestos con que se comprobó, en un solo renglón.
std::string SupuestosDeBobinados(const ResultadoDeBobinados& resultado, const Formato& formato);

// Por qué no se calculó, con los mensajes de la hoja donde los hay; vacío si se calculó.
std::string MensajeDeFalla(FallaDeBobinados falla);

// Los avisos de un diseño calculado: la continua en el núcleo, la chapa, los secundarios sin
// tensión a plena carga o sin compensación y los alambres sin métrico.
std::vector<std::string> AvisosDeBobinados(const ResultadoDeBobinados& resultado,
                                           const Formato& formato);

// La hoja del diseño para personas: los datos, el núcleo, un bloque por secundario y la
// comprobación con su veredicto, sus avisos y sus supuestos. Termina en salto de renglón.
std::string TextoDeBobinados(const DisenoDeBobinados& diseno, const ResultadoDeBobinados& resultado,
                             const Formato& formato);

// Un objeto JSON: nucleo, secundarios, comprobacion y avisos, con los números enteros, sin
// redondear, y null donde no hay cifra. Sangrado, con salto de renglón al final.
std::string JsonDeBobinados(const ResultadoDeBobinados& resultado);
