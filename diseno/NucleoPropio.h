#pragma once

// El núcleo que uno ya tiene en la mano, comprado o recuperado: una chapa del catálogo con su
// pila, o una medida con el calibre; la inducción a que se lo bobina, y, al rebobinar, el
// primario que se conserva. Aquí se dice por qué un valor no sirve, nombrándolo como se
// escribió, para que el archivo y la línea de órdenes lo antepongan con el nombre de su campo;
// y las espiras y la inducción que salen de él.

#include "Catalogos.h"
#include "Etapas.h"
#include "Numeros.h"

#include <optional>
#include <string>
#include <string_view>

// El nombre de la chapa de un núcleo medido, en su geometría: "Chapa propia con pila de 40 mm".
inline constexpr std::string_view NucleoMedido = "propia";

struct NucleoPropio {
    FilaChapa chapa; // la del catálogo, o las medidas dadas con el nombre NucleoMedido
    double pila = 0; // mm

    bool operator==(const NucleoPropio&) const = default;
};

// La chapa y la pila del núcleo, como las de cualquier comprobación.
Geometria GeometriaDe(const NucleoPropio& nucleo);

// Lo que se admite de un núcleo, mm. Menos de MedidaMinima no lleva bobinado; una lengüeta de
// más de LenguetaMaxima ya no es de un transformador pequeño.
inline constexpr double MedidaMinima = 2;
inline constexpr double LenguetaMaxima = 100;
inline constexpr double VentanaMaxima = 200;
// Una pila más larga que tantas lengüetas no es una E-I que se arme: las espiras rodearían
// casi solo la pila.
inline constexpr double PilaMaximaDelNucleoEnLenguetas = 4;

// La inducción de pico que se elige para bobinar un núcleo propio, T: la de la hoja, diez mil
// gauss, por omisión; hasta donde llega la curva de los aceros, para que tenga siempre su
// corriente de vacío.
inline constexpr double InduccionPorOmision = 1.0;
inline constexpr double InduccionMinima = 0.5;
inline constexpr double InduccionMaxima = InduccionesDeLaCurva.back();

// Las espiras que se admiten en un primario que se conserva, y en su prueba.
inline constexpr double EspirasMaximasDelPrimario = 100000;

// n espiras bobinadas sobre el primario, que con él en la red dan v voltios.
struct PruebaDeEspiras {
    double espiras = 0;
    double voltios = 0;

    bool operator==(const PruebaDeEspiras&) const = default;
};

struct PrimarioConservado {
    double espiras = 0;                    // las contadas; sin uso si hay prueba
    std::optional<PruebaDeEspiras> prueba; // si las espiras salen de una prueba
    Cifra d;     // mm, el diámetro nominal del cobre; sin valor si no se sabe
    Cifra libre; // mm, el espesor libre que se mide en el carrete sobre él, si no se sabe d

    bool operator==(const PrimarioConservado&) const = default;
};

// Las espiras del primario: las contadas, o V1·n/v de la prueba.
double EspirasDelPrimario(const PrimarioConservado& primario, double V1);

// Un primario desde una prueba no puede llevar el núcleo más allá de esto, T: ahí satura el
// acero al silicio, y la prueba estaría mal medida.
inline constexpr double InduccionDeSaturacion = 2.0;

// Cada una, el porqué de un valor que no sirve, con el valor como se escribió (escrito); nada
// si sirve. La pila se mide contra la lengüeta a, y el espacio libre contra el ancho de la
// ventana.
std::optional<std::string> ProblemaDeLaLengueta(double a, std::string_view escrito);
std::optional<std::string> ProblemaDelAnchoDeVentana(double ancho, std::string_view escrito);
std::optional<std::string> ProblemaDelAltoDeVentana(double alto, std::string_view escrito);
std::optional<std::string> ProblemaDeLaPila(double pila, double a, std::string_view escrito,
                                            const Formato& formato);
std::optional<std::string> ProblemaDeLaInduccion(double B, std::string_view escrito,
                                                 const Formato& formato);
// De las espiras contadas o de las de la prueba: un número entero de 1 a EspirasMaximasDelPrimario.
std::optional<std::string> ProblemaDeLasEspiras(double espiras, std::string_view escrito);
std::optional<std::string> ProblemaDeLosVoltios(double voltios, std::string_view escrito);
std::optional<std::string> ProblemaDelDiametro(double d, std::string_view escrito,
                                               const Formato& formato);
std::optional<std::string> ProblemaDelLibre(double libre, double ancho, std::string_view escrito,
                                            const Formato& formato);

// Del primario entero sobre su núcleo, a V1 y f: si su espacio libre no cabe en la ventana, si
// la prueba da menos de una espira o más de EspirasMaximasDelPrimario, o si llevaría el núcleo
// sobre InduccionDeSaturacion.
std::optional<std::string> ProblemaDelPrimario(const PrimarioConservado& primario,
                                               const NucleoPropio& nucleo, double f, double V1,
                                               const Formato& formato);

// Por qué ese nombre no es el de una chapa del catálogo; nada si lo es.
std::optional<std::string> ProblemaDeLaChapa(std::string_view nombre);
