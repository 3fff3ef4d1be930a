#pragma once

// El dibujo de la comprobación sin pintar: dónde cae cada parte de una ventana de la chapa
// dentro de una zona, y cómo se dice en palabras. El escritorio lo pinta con QPainter y la
// página con SVG; los dos toman de aquí las mismas medidas y los mismos textos.

#include "Detalle.h"
#include "Numeros.h"

#include <optional>
#include <string>
#include <string_view>

struct Rectangulo {
    double x = 0, y = 0, ancho = 0, alto = 0;
};

// Qué parte del ancho de la ventana toma cada cosa, en anchos de ventana. Sale de Ku y de la
// decisión de si cabe, no de sumar espesores: el dibujo desborda si y solo si el bobinado no
// cabe. Cabe: primario + secundario + libre = 1. No cabe: primario + secundario = 1 y lo que
// no cabe, desborde > 0, va fuera de la ventana.
struct OcupacionDeLaVentana {
    double primario = 0, secundario = 0, libre = 0, desborde = 0;
};

// Nada si al diseño le falta Ku o algún espesor.
std::optional<OcupacionDeLaVentana> Ocupacion(const Detalle& detalle);

// Los bobinados ocupan todo el alto de la ventana de la chapa, así que sus áreas guardan la
// proporción de sus espesores.
struct PartesDelBobinado {
    Rectangulo hierro;     // lo que se ve de la chapa: media lengüeta, culatas y pierna exterior
    Rectangulo lengueta;   // la mitad de la lengüeta central, la que da a esta ventana
    Rectangulo ventana;    // el hueco por donde pasan los bobinados
    Rectangulo primario;   // t1, contra la lengüeta
    Rectangulo secundario; // t2, sobre el primario
    Rectangulo libre;      // lo que queda de la ventana; sin ancho si no cabe
    Rectangulo desborde;   // lo que no cabe, más allá de la ventana; sin ancho si cabe
    bool desbordeCortado = false; // el desborde sigue más allá del borde del dibujo
};

// Lo que comparten el dibujo de dos bobinados y el de varios: la chapa y su ventana a escala
// dentro de una zona, y el paso de milímetros a esa zona. Un desborde de hasta dos anchos de
// ventana entra entero; uno mayor llega al borde del dibujo y se corta allí, para que la
// ventana no se vuelva una raya.
struct MarcoDeLaVentana {
    Rectangulo hierro;   // lo que se ve de la chapa: media lengüeta, culatas y pierna exterior
    Rectangulo lengueta; // la mitad de la lengüeta central, la que da a esta ventana
    Rectangulo ventana;  // el hueco por donde pasan los bobinados
    double media = 0, ancho = 0, alto = 0; // a/2 y la ventana, en mm
    double desbordeVisto = 0;              // en mm, ya cortado
    bool desbordeCortado = false;
    double x0 = 0, y0 = 0, escala = 0;

    // Un rectángulo dado en mm desde la esquina de la chapa, en la zona.
    Rectangulo EnLaZona(double x, double y, double ancho_mm, double alto_mm) const {
        return {x0 + x * escala, y0 + y * escala, ancho_mm * escala, alto_mm * escala};
    }
    // Una franja de la ventana, de todo su alto, que empieza a desde mm de la lengüeta.
    Rectangulo Franja(double desde, double espesor) const {
        return EnLaZona(media + desde, media, espesor, alto);
    }
};

// Nada si a la chapa le falta a o alguna medida de la ventana, o si la zona no tiene área.
// desborde: lo que el bobinado sobresale de la ventana, en mm; 0 si cabe.
std::optional<MarcoDeLaVentana> CalcularMarco(const Geometria& geometria, double desborde,
                                              const Rectangulo& zona);

// Una cifra que se puede dibujar: presente, finita y no negativa.
bool EsMedida(const Cifra& c);

// Las partes de este diseño a escala dentro de zona, con la lengüeta, la ventana y las piernas
// de su chapa, o nada si al diseño le falta alguna medida o la zona no tiene área.
std::optional<PartesDelBobinado> CalcularPartesDelBobinado(const Detalle& detalle,
                                                           const Rectangulo& zona);

inline constexpr std::string_view NombreDelDibujo = "Dibujo a escala de una ventana de la chapa";
inline constexpr std::string_view SinDibujo =
    "Sin dibujo: alguna medida de la ventana o de los bobinados queda fuera de escala.";

// La leyenda al pie: sin hueco libre, su renglón lo toma lo que no cabe.
inline constexpr std::string_view LeyendaPrimario = "Primario (t1)";
inline constexpr std::string_view LeyendaSecundario = "Secundario (t2)";
inline constexpr std::string_view LeyendaLibre = "Libre";
inline constexpr std::string_view LeyendaNoCabe = "No cabe";
inline constexpr std::string_view LeyendaNoCabeCortado = "No cabe (sigue fuera del dibujo)";

// El dibujo en palabras, para quien no lo ve: medidas de la ventana, espesores y lo que queda
// libre o sobresale, con las cifras y el separador de la comprobación.
std::string DescripcionDelDibujo(const Detalle& detalle, const Formato& formato);
