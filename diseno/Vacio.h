#pragma once

// La corriente de vacío: la que toma el primario sin carga, con la parte que magnetiza el
// núcleo y la que pierde en él. Una etapa pura, tras el hierro; no escribe texto.

#include "Catalogos.h"
#include "Etapas.h"

#include <array>
#include <optional>
#include <string_view>

// Cómo se apilan las chapas: intercaladas, cada E con su I al revés de la anterior, las juntas
// de una capa quedan tapadas por la siguiente y no se cuenta entrehierro; a tope, todas las E de
// un lado y todas las I del otro, el flujo cruza dos juntas en su camino.
enum class Apilado { Intercalado, ATope };

struct FilaApilado {
    std::string_view Nombre; // el del archivo y de la línea de órdenes
    Apilado Tipo;
    int juntas; // las que cruza el camino del flujo, cada una un entrehierro
};

inline constexpr std::array<FilaApilado, 2> Apilados{{
    {"intercalado", Apilado::Intercalado, 0},
    {"a_tope", Apilado::ATope, 2},
}};

const FilaApilado& FilaDe(Apilado apilado);

// El entrehierro de una junta a tope, mm: las 0,0005 pulgadas que dan los textos de bobinado.
inline constexpr double EntrehierroDeJunta = 0.0127;

// La permeabilidad del vacío, H/m (CODATA 2018).
inline constexpr double Mu0 = 1.25663706212e-6;

// El campo H de pico, A/m, con que ese acero llega a la inducción de pico B, T: entre los
// puntos de su curva, en línea recta; bajo el primero, en línea recta desde el origen. Sin
// valor sobre el último punto, donde la curva no dice nada, o si B no es un número no negativo.
Cifra CampoMagnetizante(const FilaAcero& acero, double B);

// El largo del camino del flujo en una E-I, mm: la línea media de una de sus dos mitades, con
// las esquinas en ángulo recto. Sube por la lengüeta, cruza la culata y baja por la pierna
// exterior: 2(ancho + alto) de la ventana y 2,5 lengüetas de las mitades del hierro.
Cifra CaminoMagnetico(const Geometria& geometria);

struct Vacio {
    Cifra H;           // A/m, de pico
    Cifra l;           // mm, el camino del flujo
    Cifra entrehierro; // mm, el de todas las juntas del camino
    Cifra I_mu;        // A, la que magnetiza
    Cifra I_c;         // A, la de la pérdida en el hierro, en fase con V1
    Cifra I0;          // A, la suma de las dos, en cuadratura
    // La inducción pasa del último punto de la curva del acero: sin H, I_mu ni I0.
    bool sobre_la_curva = false;

    bool operator==(const Vacio&) const = default;
};

// La corriente de vacío del primario de N1 espiras a V1, con la inducción y la pérdida del
// hierro. Los amperios-vuelta de pico que pide el camino, H·l, y los de las juntas,
// δ·B/µ0 por junta, sobre √2 por N1: una corriente eficaz como si fuera senoidal.
Vacio CalcularVacio(const Geometria& geometria, const Hierro& hierro, const FilaAcero& acero,
                    Apilado apilado, double V1, double N1);

// La inducción pasa de la que el acero admite sin calentarse en vacío, y cuánto: la pérdida y
// la corriente de vacío a esa inducción y, para comparar, las de un primario que llevara el
// mismo núcleo justo a la máxima.
struct InduccionAlta {
    double B = 0;      // T
    double maxima = 0; // T, la del acero
    Cifra Pfe;         // W
    Cifra Pfe_maxima;  // W
    // A. Sobre la curva del acero, la de su último punto: la corriente es mayor que esa.
    Cifra I0;
    Cifra I0_maxima; // A
    bool sobre_la_curva = false;

    bool operator==(const InduccionAlta&) const = default;
};

// Nada si la inducción no pasa de la máxima del acero.
std::optional<InduccionAlta> InduccionAltaDe(const Geometria& geometria, const Hierro& hierro,
                                             const Vacio& vacio, const FilaAcero& acero,
                                             Apilado apilado, double V1, double f);
