#pragma once

// Las etapas de la comprobación, cada una una función pura con sus propias cifras: la
// geometría de la chapa, el alambre con que se cuenta el cobre, si el bobinado entra en la
// ventana, el cobre, el hierro y el calor. Cada etapa lee los datos de la hoja y las etapas
// anteriores, y nunca escribe texto. Una cifra que el doble no puede representar queda sin
// valor; la etapa siguiente la lee como NaN y la suya también queda sin valor.

#include "Catalogos.h"

#include <cmath>
#include <optional>
#include <string_view>

// Los números de una hoja completa que la comprobación usa.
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
    double S;  // sección del núcleo, cm²
    double V1; // V
    double f;  // Hz
    double P;  // potencia, VA
};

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

Geometria GeometriaAMedida(const DatosDetalle& datos);
// La pila, en milímetros enteros, la que da al menos la sección S de la hoja.
Geometria GeometriaDeChapa(const FilaChapa& chapa, const DatosDetalle& datos);

enum class SistemaDeAlambre { Awg, Metrico };

// El alambre con que se cuentan las cifras del cobre: el AWG de la hoja, o el métrico de IEC
// 60317 que cubre la sección calculada. Donde no hay métrico (más de 5 mm), queda el AWG.
struct Alambres {
    Cifra d1_metrico, d2_metrico; // mm; sin valor si ninguno cubre S1 o S2
    double seccion1 = 0;          // mm², la del alambre con que se cuenta
    double seccion2 = 0;
    bool awg1_sin_metrico = false; // se pidió el métrico y el primario queda en AWG
    bool awg2_sin_metrico = false;

    bool operator==(const Alambres&) const = default;
};

// El primer diámetro métrico cuya sección cubre esa, mm; sin valor si ninguno.
Cifra DiametroMetrico(double seccion);

Alambres ElegirAlambres(const DatosDetalle& datos, SistemaDeAlambre sistema);

// El cobre en la ventana. cabe es la única decisión de si el bobinado entra: el dibujo y la
// elección de la chapa la toman de aquí.
struct Ajuste {
    Cifra Wa;          // mm²
    Cifra Acu;         // mm²
    Cifra Ku;          // fracción de la ventana ocupada por cobre
    bool cabe = false; // Ku <= FactorDeCobre

    bool operator==(const Ajuste&) const = default;
};

Ajuste CalcularAjuste(const DatosDetalle& datos, const Geometria& geometria,
                      const Alambres& alambres);

// Cómo terminó la búsqueda del N2 compensado.
enum class Compensacion {
    Converge,
    NoConverge,    // la caída crece con las espiras más rápido de lo que las compensa
    FueraDeEscala, // ya la primera ronda no tiene valor
};

// N = siguiente(N) por aproximaciones sucesivas desde "desde": la búsqueda de las espiras que
// compensan la caída, para el secundario de la hoja y para cada uno de varios bobinados.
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

struct Cobre {
    Cifra t1, t2;             // espesor de cada bobinado, mm
    Cifra MLT1, MLT2;         // espira media, mm
    Cifra largo1, largo2;     // m
    Cifra R1_20, R2_20;       // Ω
    Cifra R1_75, R2_75;       // Ω, a TemperaturaDelCobre
    Cifra Pcu;                // W
    Cifra masa1, masa2;       // g
    Cifra Req;                // Ω, vista desde el secundario
    Cifra dV;                 // V
    Cifra V2_carga;           // V, con el N2 de la hoja
    Cifra regulacion;         // %, con el N2 de la hoja
    Cifra N2_compensado;      // espiras
    Cifra V2_vacio;           // V, con N2_compensado
    Cifra espiras1, espiras2; // espiras a bobinar, enteras
    Cifra V2_vacio_espiras;   // V, con espiras2
    Cifra V2_carga_espiras;   // V, con espiras2
    Compensacion compensacion = Compensacion::FueraDeEscala;

    bool operator==(const Cobre&) const = default;
};

Cobre CalcularCobre(const DatosDetalle& datos, const Geometria& geometria,
                    const Alambres& alambres);

// La tensión del secundario con n espiras, en vacío y a plena carga; la carga rehace el
// espesor, la espira media y la resistencia del secundario con esas espiras.
double V2EnVacioCon(const DatosDetalle& datos, double n);
double V2ACargaCon(const DatosDetalle& datos, const Geometria& geometria, const Alambres& alambres,
                   double n);

struct Hierro {
    Cifra masa_hierro; // kg
    Cifra B;           // T, en la lengüeta central
    Cifra Pfe;         // W

    bool operator==(const Hierro&) const = default;
};

Hierro CalcularHierro(const DatosDetalle& datos, const Geometria& geometria,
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

Calor CalcularCalor(const DatosDetalle& datos, const Geometria& geometria, const Cobre& cobre,
                    const Hierro& hierro, const FilaClase& clase, double ambiente);
// Lo mismo con cualquier número de bobinados: su espesor sumado, mm, y su pérdida, W.
Calor CalcularCalor(double P, const Geometria& geometria, double espesor, double Pcu,
                    const Hierro& hierro, const FilaClase& clase, double ambiente);

// Si una chapa sirve, o por qué no, en el orden en que se pregunta. Hasta no saber el calor,
// solo dice si la pila es larga o si el bobinado no cabe.
Servicio ServicioDe(const Geometria& geometria, const Ajuste& ajuste, const Calor& calor);
