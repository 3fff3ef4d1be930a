#pragma once

// Las etapas del diseño, cada una una función pura con su propio tipo de resultado: el núcleo
// y el alambre de cada bobinado (con las fórmulas de la hoja, en Bobinados.cpp), la geometría
// de la chapa, si el cobre entra en la ventana, el cobre de cada bobinado con su caída, el
// hierro y el calor. Los bobinados van en listas por posición: el primario, 0, y los
// secundarios en su orden. Cada etapa lee las anteriores y nunca escribe texto. Una cifra que
// el doble no puede representar queda sin valor; la etapa siguiente la lee como NaN y la suya
// también queda sin valor.

#include "Catalogos.h"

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

// El cobre que cabe en una ventana bobinada a mano en capas, contando ya el carrete, el
// esmalte y el aislamiento entre capas: la fracción con que se calcula el espesor de cada
// bobinado y el límite de Ku.
inline constexpr double FactorDeCobre = 0.40;

// Resistividad del cobre recocido a 20 °C, Ω·mm²/m (IACS, IEC 60028).
inline constexpr double Resistividad20 = 0.017241;
// Coeficiente de temperatura de esa resistividad, por °C (IEC 60028).
inline constexpr double Alfa20 = 0.00393;
inline constexpr double TemperaturaDeLaResistividad = 20; // °C
// La temperatura del cobre en las resistencias, la de referencia de IEC 60034 para la clase A.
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

// Caída de un diodo de silicio en conducción, V.
inline constexpr double CaidaDelDiodo = 0.7;

// El N2 que compensa la caída se busca por aproximaciones sucesivas: termina cuando cambia a
// lo sumo en esa fracción de su valor, y se da por perdido tras tantas rondas.
inline constexpr double ToleranciaDeCompensacion = 1e-12;
inline constexpr int RondasDeCompensacion = 100;

// Por qué una chapa del catálogo no sirve, en el orden en que se pregunta.
enum class Servicio {
    Sirve,
    PilaLarga, // la pila pasa de PilaMaximaEnLenguetas
    NoCabe,    // el bobinado no entra en la ventana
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
// con el AWG, o con el métrico si se pide; donde no hay métrico (más de 5 mm), queda el AWG.
struct AlambreDeBobinado {
    Cifra S;                  // mm², la calculada
    Cifra SN;                 // mm², la de la tabla; sin valor si ninguna fila la cubre
    std::string_view AWG;     // vacío si ninguna fila la cubre
    Cifra d_metrico;          // mm; sin valor si ninguno cubre S
    double seccion = 0;       // mm², la del alambre con que se cuentan las cifras del cobre
    bool sin_metrico = false; // se pidió el métrico y ninguno sirve: queda el AWG

    bool operator==(const AlambreDeBobinado&) const = default;
};

// El primer diámetro métrico cuya sección cubre esa, mm; sin valor si ninguno.
Cifra DiametroMetrico(double seccion);

// La única elección del alambre con que se cuentan las cifras del cobre: el de la sección
// calculada S, con la normalizada SN y el calibre de la fila de la tabla que la cubre.
AlambreDeBobinado ElegirAlambre(Cifra S, Cifra SN, std::string_view AWG, SistemaDeAlambre sistema);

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

// El cobre en la ventana. cabe es la única decisión de si el bobinado entra: el dibujo y la
// elección de la chapa la toman de aquí.
struct Ajuste {
    Cifra Wa;          // mm²
    Cifra Acu;         // mm²
    Cifra Ku;          // fracción de la ventana ocupada por cobre
    bool cabe = false; // Ku <= FactorDeCobre

    bool operator==(const Ajuste&) const = default;
};

Ajuste CalcularAjuste(const NucleoDeBobinados& nucleo, const Geometria& geometria);

// Cómo terminó la búsqueda del N2 compensado.
enum class Compensacion {
    Converge,
    NoConverge,    // la caída crece con las espiras más rápido de lo que las compensa
    FueraDeEscala, // ya la primera ronda no tiene valor
};

// N = siguiente(N) por aproximaciones sucesivas desde "desde": la búsqueda de las espiras que
// compensan la caída de cada secundario.
struct PuntoFijo {
    double valor;
    Compensacion estado;
};
template <typename Siguiente> PuntoFijo BuscarPuntoFijo(double desde, Siguiente siguiente) {
    double n = desde;
    for (int ronda = 0; ronda < RondasDeCompensacion; ++ronda) {
        const double otro = siguiente(n);
        if (!std::isfinite(otro))
            return {otro, ronda == 0 ? Compensacion::FueraDeEscala : Compensacion::NoConverge};
        if (std::fabs(otro - n) <= ToleranciaDeCompensacion * std::fabs(otro))
            return {otro, Compensacion::Converge};
        n = otro;
    }
    return {n, Compensacion::NoConverge};
}

// La caída de un secundario a plena carga y las espiras que la compensan. En uno de dos
// mitades, la de cada mitad.
struct SalidaDeSecundario {
    Cifra Req;               // Ω, la del bobinado y la del primario, vistas desde él
    Cifra dV;                // V, con las espiras de la hoja
    Cifra V_carga;           // V, con las espiras de la hoja
    Cifra regulacion;        // %, con las espiras de la hoja
    Cifra Vcc_carga;         // V, solo los rectificados
    Cifra N_compensado;      // espiras de cada mitad, sin redondear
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
    Cifra MLT;     // espira media, mm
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
    Cifra Pcu;                              // W, de todos los bobinados

    bool operator==(const Cobre&) const = default;
};

// Los bobinados en capas sobre la lengüeta, el primario por dentro y los secundarios en su
// orden, cada uno en todo el alto de la ventana.
Cobre CalcularCobre(const NucleoDeBobinados& nucleo, const Geometria& geometria);

// La tensión de cada mitad del secundario del bobinado k a plena carga, con esas espiras por
// mitad: la caída rehace su espesor, su espira media y su resistencia con ellas.
double TensionACargaCon(const NucleoDeBobinados& nucleo, const Geometria& geometria, std::size_t k,
                        double espiras);

struct Hierro {
    Cifra masa_hierro; // kg
    Cifra B;           // T, en la lengüeta central
    Cifra Pfe;         // W

    bool operator==(const Hierro&) const = default;
};

Hierro CalcularHierro(const NucleoDeBobinados& nucleo, const Geometria& geometria,
                      const FilaAcero& acero);

struct Calor {
    Cifra perdidas;    // W, Pcu + Pfe
    Cifra rendimiento; // %
    Cifra superficie;  // cm², de la caja que encierra chapa y bobinados
    Cifra dT;          // K, calentamiento medio
    Cifra T_bobinado;  // °C, ambiente + dT
    bool dentro_de_clase = false;

    bool operator==(const Calor&) const = default;
};

Calor CalcularCalor(const NucleoDeBobinados& nucleo, const Geometria& geometria, const Cobre& cobre,
                    const Hierro& hierro, const FilaClase& clase, double ambiente);

// Si una chapa sirve, o por qué no, en el orden en que se pregunta. Hasta no saber el calor,
// solo dice si la pila es larga o si el bobinado no cabe.
Servicio ServicioDe(const Geometria& geometria, const Ajuste& ajuste, const Calor& calor);
