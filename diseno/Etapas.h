#pragma once

// Las etapas del diseño, cada una una función pura con su propio tipo de resultado: el núcleo
// y el alambre de cada bobinado (con las fórmulas de la hoja, en DisenoDeBobinados.cpp), la
// geometría de la chapa, la construcción en el carrete con las espiras que se bobinan, si entra en
// la ventana, el cobre de cada bobinado con su caída, el hierro y el calor. Los bobinados van en
// listas por posición: el primario, 0, y los secundarios en su orden. Cada etapa lee las anteriores
// y nunca escribe texto. Una cifra que el doble no puede representar queda sin valor; la etapa
// siguiente la lee como NaN y la suya también queda sin valor.

#include "Catalogos.h"
#include "Rectificador.h"

#include <cstddef>

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

// Una cifra sin valor es una cifra que no tiene sentido para este diseño; el motivo va en
// Motivo de su fila de CifrasDetalle.
using Cifra = std::optional<double>;

// La chapa que la hoja supone: una E-I sin desperdicio hecha a la medida del núcleo, con la
// lengüeta igual al lado L (a = 10·L mm), la ventana de tantas lengüetas de ancho y de alto y
// la pila cuadrada.
inline constexpr std::string_view ChapaAMedida = "medida";
inline constexpr double AnchoAMedidaEnLenguetas = 0.5;
inline constexpr double AltoAMedidaEnLenguetas = 1.5;

// Una chapa del catálogo sirve con la pila hasta tantas lengüetas: más larga, cada espira
// rodea sobre todo la pila, y conviene la chapa siguiente.
inline constexpr double PilaMaximaEnLenguetas = 2;

// El carrete de una ventana de ancho W y alto H, mm: el espesor útil es W − (c + k·W) y el
// largo útil H − (c + k·H). Un ajuste a 21 carretes de catálogo (los datos de carretes de
// OpenMagnetics), a ±0,45 mm. La primera capa empieza a la mitad de lo que el carrete le quita
// al ancho: la pared del tubo y su holgura.
inline constexpr double CarreteAnchoFijo = 0.84;
inline constexpr double CarreteAnchoPorMm = 0.0835;
inline constexpr double CarreteAltoFijo = 1.61;
inline constexpr double CarreteAltoPorMm = 0.0376;
// La pestaña entre las dos cámaras de un carrete dividido, mm.
inline constexpr double PestanaCentral = 1.0;
// Una capa bobinada a mano lleva esta fracción de las espiras que cabrían una junto a otra.
inline constexpr double LlenadoDeCapa = 0.90;
// Entre dos secundarios, una capa de cinta de poliéster de 0,05 mm; por fuera del último
// bobinado de cada cámara, dos de 0,10 mm.
inline constexpr int CapasEntreSecundarios = 1;
inline constexpr double CintaEntreSecundarios = 0.05; // mm
inline constexpr int CapasDeCintaExterior = 2;
inline constexpr double CintaExterior = 0.10; // mm
// Más allá de esta fracción del espesor útil, el bobinado cabe justo: a mano, cualquier capa
// floja se lo come.
inline constexpr double FraccionAjustada = 0.90;

// Resistividad del cobre recocido a 20 °C, Ω·mm²/m (IACS, IEC 60028).
inline constexpr double Resistividad20 = 0.017241;
// Coeficiente de temperatura de esa resistividad, por °C (IEC 60028).
inline constexpr double Alfa20 = 0.00393;
inline constexpr double TemperaturaDeLaResistividad = 20; // °C
// La temperatura del cobre con que se buscan las espiras, la de referencia de IEC 60034 para la
// clase A. Las pérdidas y el calentamiento, en cambio, son los de la temperatura que alcanza.
inline constexpr double TemperaturaDelCobre = 75;
// Densidad del cobre, g/cm³: con la sección en mm² y el largo en m, la masa sale en g.
inline constexpr double DensidadDelCobre = 8.89;

// El hierro: densidad del acero eléctrico, g/cm³, y la fracción de la pila que es acero.
inline constexpr double DensidadDelAcero = 7.65;
inline constexpr double FactorDeApilado = 0.96;
// V = 4,44·f·N·B·A: la ley de Faraday con una tensión senoidal (2π/√2).
inline constexpr double FactorDeFaraday = 4.44;
// La pérdida de EN 10106 se da a esta inducción y esta frecuencia; a otras, crece con B² y
// con f^1,25, la aproximación de costumbre que junta histéresis y corrientes parásitas.
inline constexpr double InduccionDeReferencia = 1.5; // T
inline constexpr double FrecuenciaDeReferencia = 50; // Hz
inline constexpr double ExponenteDeInduccion = 2;
inline constexpr double ExponenteDeFrecuencia = 1.25;

// La regla de la superficie de McLyman (Transformer and Inductor Design Handbook): el
// calentamiento medio, en K, con la pérdida por superficie expuesta en W/cm².
inline constexpr double CoeficienteDeCalentamiento = 450;
inline constexpr double ExponenteDeCalentamiento = 0.826;

// Las espiras de los secundarios se buscan en rondas sobre todos los bobinados hasta que
// ninguno cambia, y se dan por perdidas tras tantas rondas; la temperatura del bobinado, por
// aproximaciones sucesivas hasta que cambia a lo sumo en esa fracción.
inline constexpr int RondasDeCompensacion = 100;
inline constexpr double ToleranciaDeTemperatura = 1e-12;

// Por qué una chapa del catálogo no sirve, en el orden en que se pregunta.
enum class Servicio {
    Sirve,
    PilaLarga, // la pila pasa de PilaMaximaEnLenguetas
    NoCabe,    // la construcción no entra en el carrete
    Caliente,  // el bobinado pasa de la temperatura de su clase
};

// La chapa y su pila, en mm.
struct Geometria {
    std::string_view chapa; // ChapaAMedida o el nombre de la del catálogo
    Cifra a;                // lengüeta central
    Cifra ventana_ancho;
    Cifra ventana_alto;
    Cifra b; // pila

    bool operator==(const Geometria&) const = default;
};

// La chapa a medida de un núcleo de lado L, cm.
Geometria GeometriaAMedida(double L);
// La pila, en milímetros enteros, la que da al menos la sección S del núcleo, cm².
Geometria GeometriaDeChapa(const FilaChapa& chapa, double S);

enum class SistemaDeAlambre { Awg, Metrico };

// El alambre de un bobinado por su corriente: la sección calculada, la normalizada de la
// tabla AWG y el diámetro métrico de IEC 60317 que la cubre. Las cifras del cobre se cuentan
// con el AWG, o con el métrico si se pide; donde no hay métrico (más de 5 mm), queda el AWG. Se
// bobina con el diámetro de ese mismo alambre.
struct AlambreDeBobinado {
    Cifra S;                  // mm², la calculada
    Cifra SN;                 // mm², la de la tabla; sin valor si ninguna fila la cubre
    std::string_view AWG;     // vacío si ninguna fila la cubre
    Cifra d_metrico;          // mm; sin valor si ninguno cubre S
    double seccion = 0;       // mm², la del alambre con que se cuentan las cifras del cobre
    Cifra d;                  // mm, el diámetro del cobre de ese alambre
    bool sin_metrico = false; // se pidió el métrico y ninguno sirve: queda el AWG

    bool operator==(const AlambreDeBobinado&) const = default;
};

// El primer diámetro métrico cuya sección cubre esa, mm; sin valor si ninguno.
Cifra DiametroMetrico(double seccion);

// La única elección del alambre con que se cuentan las cifras del cobre: el de la sección
// calculada S, con la normalizada SN, el calibre y el diámetro (su texto) de la fila de la
// tabla que la cubre.
AlambreDeBobinado ElegirAlambre(Cifra S, Cifra SN, std::string_view AWG, std::string_view D,
                                SistemaDeAlambre sistema);

// Un bobinado como lo pide el núcleo. En uno de dos mitades iguales (la toma central), la
// tensión, la corriente, las espiras y la sección son de cada mitad.
struct BobinadoDelNucleo {
    Cifra V, I, VA; // V y A eficaces, VA de todo el bobinado
    int m = 1;      // mitades
    Cifra N;        // espiras de cada mitad, sin redondear
    AlambreDeBobinado alambre;
    int diodos = 0; // los que conducen en cada semiciclo, si se rectifica
    bool rectificado = false;

    bool operator==(const BobinadoDelNucleo&) const = default;
};

// La primera etapa: el núcleo que entrega la potencia de todos los secundarios, con las
// cifras de la hoja, y cada bobinado.
struct NucleoDeBobinados {
    Cifra P, S, L;                            // VA, cm², cm
    double V1 = 0;                            // V
    double f = 0;                             // Hz
    std::vector<BobinadoDelNucleo> bobinados; // el primario, y los secundarios en su orden

    bool operator==(const NucleoDeBobinados&) const = default;
};

// Cómo terminó la búsqueda de las espiras de los secundarios.
enum class Compensacion {
    Converge,
    NoConverge,    // la caída crece con las espiras tanto como la tensión, o más
    FueraDeEscala, // el carrete no admite ni una espira por capa, o alguna cifra no tiene valor
};

// Un bobinado en el carrete, en capas: el primario, y cada secundario en su orden. Uno de toma
// central es un solo bobinado de 2N espiras con la toma en la N. Las medidas en mm.
struct BobinadoConstruido {
    Cifra d;                   // el diámetro del cobre
    Cifra d_exterior;          // con el esmalte
    Cifra papel;               // entre dos capas
    Cifra margen;              // sin espiras, a cada lado de cada capa
    int camara = 0;            // 0, la del primario; 1, la de los secundarios si hay dos
    Cifra largo_util;          // el de una capa, sin los márgenes
    Cifra espiras;             // a bobinar, de todo el bobinado
    Cifra espiras_por_capa;    //
    Cifra capas;               //
    Cifra espiras_ultima_capa; //
    Cifra espesor;             // las capas con su papel
    Cifra desde;               // de la lengüeta a su primera capa
    int capas_de_cinta = 0;    // la que lo cubre: el aislamiento o la exterior
    double cinta = 0;          // el espesor de cada capa de esa cinta
    Cifra largo;               // m de alambre: cada capa, sus espiras por su vuelta media

    bool operator==(const BobinadoConstruido&) const = default;
};

// Lo que se bobina: el carrete, las espiras de cada bobinado y sus capas.
struct Construccion {
    FilaEsmalte esmalte;
    FilaAislamiento aislamiento;
    Cifra Wb, Hb, e0; // espesor y largo útiles del carrete, y el arranque de la primera capa
    std::vector<BobinadoConstruido> bobinados; // en el orden del núcleo
    std::vector<double> ocupado_por_camara;    // mm, bobinados, cintas y cinta exterior
    Cifra I1_carga; // A, la del primario con las espiras a bobinar, sin la de magnetización
    Compensacion compensacion = Compensacion::FueraDeEscala;

    bool operator==(const Construccion&) const = default;
};

// El carrete de esa chapa, las espiras a bobinar (el primario, las de la hoja redondeadas hacia
// arriba; cada secundario, las menos con que da su tensión a plena carga con el cobre a
// TemperaturaDelCobre) y cómo se bobinan, con el grado de esmalte y el aislamiento elegidos.
Construccion CalcularConstruccion(const NucleoDeBobinados& nucleo, const Geometria& geometria,
                                  const FilaEsmalte& esmalte, const FilaAislamiento& aislamiento);

// Si la construcción puede caber en esa chapa: con las espiras de las que parte la búsqueda, que
// solo crecen, ya cabe. Si no, tampoco con las que se bobinan, y no hace falta buscarlas.
bool PuedeCaber(const NucleoDeBobinados& nucleo, const Geometria& geometria,
                const FilaEsmalte& esmalte, const FilaAislamiento& aislamiento);

// La capa (desde 1) y la espira dentro de ella tras la que va la toma de un bobinado de dos
// mitades.
struct Toma {
    double capa;
    double espira;
};
Toma TomaCentral(const BobinadoConstruido& bobinado);

// Si la construcción entra en el carrete. cabe es la única decisión de si el bobinado entra:
// el dibujo y la elección de la chapa la toman de aquí. Ku queda como cifra.
struct Ajuste {
    Cifra Wa;              // mm²
    Cifra Acu;             // mm², el cobre de las espiras a bobinar
    Cifra Ku;              // fracción de la ventana ocupada por ese cobre
    Cifra Wb, Hb;          // mm, del carrete
    Cifra ocupado;         // mm, el de la cámara más llena
    Cifra libre;           // mm, Wb − ocupado: negativo si no cabe
    bool cabe = false;     // cada cámara, a lo sumo Wb
    bool ajustado = false; // cabe, pero ocupa más de FraccionAjustada de Wb

    bool operator==(const Ajuste&) const = default;
};

Ajuste CalcularAjuste(const NucleoDeBobinados& nucleo, const Geometria& geometria,
                      const Construccion& construccion);

// La caída de un secundario a plena carga y las espiras que la compensan. En uno de dos
// mitades, la de cada mitad.
struct SalidaDeSecundario {
    Cifra Req;               // Ω, la del bobinado y la del primario, vistas desde él
    Cifra dV;                // V, de vacío a plena carga con las espiras a bobinar
    Cifra V_carga;           // V, con las espiras de la hoja
    Cifra regulacion;        // %, con las espiras a bobinar
    Cifra Vcc_carga;         // V, solo los rectificados
    Cifra N_compensado;      // espiras de cada mitad, sin redondear: entre las dos enteras
    Cifra V_vacio;           // V, con N_compensado
    Cifra V_vacio_espiras;   // V, con las espiras a bobinar
    Cifra V_carga_espiras;   // V, con las espiras a bobinar
    Cifra Vcc_carga_espiras; // V, solo los rectificados
    Compensacion compensacion = Compensacion::FueraDeEscala;

    bool operator==(const SalidaDeSecundario&) const = default;
};

// El cobre de un bobinado, de todo el bobinado (las dos mitades, si las tiene).
struct CobreDeBobinado {
    Cifra t;       // espesor, mm
    Cifra MLT;     // espira media, mm: el largo sobre las espiras
    Cifra largo;   // m
    Cifra R_20;    // Ω
    Cifra R_75;    // Ω, a TemperaturaDelCobre
    Cifra masa;    // g
    Cifra espiras; // a bobinar, enteras: las del primario, y las compensadas de cada secundario
    std::optional<SalidaDeSecundario> salida; // la de cada secundario; el primario no tiene

    bool operator==(const CobreDeBobinado&) const = default;
};

struct Cobre {
    std::vector<CobreDeBobinado> bobinados; // en el orden del núcleo
    Cifra Pcu;                              // W, de todos los bobinados, a TemperaturaDelCobre

    bool operator==(const Cobre&) const = default;
};

// El cobre de cada bobinado como se construye, y la salida de cada secundario.
Cobre CalcularCobre(const NucleoDeBobinados& nucleo, const Geometria& geometria,
                    const Construccion& construccion);

// La tensión de cada mitad del secundario del bobinado k a plena carga con el cobre a
// TemperaturaDelCobre, con esas espiras por mitad y los demás con las suyas: N·e − I·R(N)/m,
// con e los voltios por espira del primario cargado con la corriente que todos piden.
double TensionACargaCon(const NucleoDeBobinados& nucleo, const Geometria& geometria,
                        const Construccion& construccion, std::size_t k, double espiras);

struct Hierro {
    Cifra masa_hierro; // kg
    Cifra B;           // T, en la lengüeta central
    Cifra Pfe;         // W

    bool operator==(const Hierro&) const = default;
};

Hierro CalcularHierro(const NucleoDeBobinados& nucleo, const Geometria& geometria,
                      const Construccion& construccion, const FilaAcero& acero);

// La ley de Faraday en la lengüeta central, de a × b mm con FactorDeApilado de acero: la
// inducción de pico, T, con que N espiras toman V1 a f, y las espiras que la dan.
double InduccionCon(double V1, double f, double N, double a, double b);
double EspirasCon(double V1, double f, double B, double a, double b);
// La pérdida, W, de masa kg de ese acero a la inducción B y la frecuencia f.
double PerdidaEnElHierro(const FilaAcero& acero, double B, double f, double masa);

// Todo a la temperatura media que el bobinado alcanza: T = ambiente + dT(pérdidas a T).
struct Calor {
    Cifra Pcu;                    // W, a T_bobinado
    Cifra perdidas;               // W, Pcu + Pfe
    Cifra rendimiento;            // %
    Cifra superficie;             // cm², de la caja que encierra chapa y bobinados
    Cifra dT;                     // K, calentamiento medio
    Cifra T_bobinado;             // °C, ambiente + dT
    bool dentro_de_clase = false; // T_bobinado, a lo sumo el límite medio de la clase

    bool operator==(const Calor&) const = default;
};

Calor CalcularCalor(const Geometria& geometria, const Ajuste& ajuste, const Cobre& cobre,
                    const Hierro& hierro, double potencia, const FilaClase& clase, double ambiente);

// Si una chapa sirve, o por qué no, en el orden en que se pregunta. Hasta no saber el calor,
// solo dice si la pila es larga o si el bobinado no cabe.
Servicio ServicioDe(const Geometria& geometria, const Ajuste& ajuste, const Calor& calor);
