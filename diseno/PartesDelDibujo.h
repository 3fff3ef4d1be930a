#pragma once

// El dibujo de un diseño sin pintar: una ventana de la chapa con el carrete y, sobre su tubo, el
// primario y cada secundario en su orden, capa a capa como se bobinan, con sus márgenes y sus
// cintas, como una lista de partes en milímetros. El detalle
// de la hoja (un diseño de un secundario) y Varios bobinados se dibujan con la misma lista, en
// el escritorio con QPainter y en la página con SVG; cada uno la lleva a su zona con EnLaZona
// y pinta cada parte según su tipo.

#include "DisenoDeBobinados.h"
#include "Numeros.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Rectangulo {
    double x = 0, y = 0, ancho = 0, alto = 0;
};

// Lo que una parte es. Uno nuevo se agrega con su nombre en TiposDeParte; quien pinta deja sin
// pintar el que no conoce, así que el dibujo de hoy no cambia.
enum class TipoDeParte {
    Hierro,   // lo que se ve de la chapa: media lengüeta, culatas y pierna exterior
    Lengueta, // la mitad de la lengüeta central, la que da a esta ventana
    Ventana,  // el hueco por donde pasan los bobinados
    Carrete,  // el tubo y las pestañas: lo que el carrete le quita a la ventana
    Bobinado, // uno de los bobinados, de su primera capa a la última, con sus márgenes
    Capa,     // una capa de un bobinado, del largo de sus espiras: se pinta como una línea
    Margen,   // la franja sin espiras a cada lado de un bobinado
    Cinta,    // la cinta que cubre un bobinado: el aislamiento, la de entre dos o la exterior
    Libre,    // lo que queda del espesor útil de una cámara; solo si el bobinado cabe
    Desborde, // lo que pasa del espesor útil de una cámara; solo si no cabe
};

struct FilaTipoDeParte {
    TipoDeParte Tipo;
    std::string_view Nombre; // ASCII: como la página lo recibe y lo usa de clase
};
inline constexpr std::array<FilaTipoDeParte, 10> TiposDeParte{{
    {TipoDeParte::Hierro, "hierro"},
    {TipoDeParte::Lengueta, "lengueta"},
    {TipoDeParte::Ventana, "ventana"},
    {TipoDeParte::Carrete, "carrete"},
    {TipoDeParte::Bobinado, "bobinado"},
    {TipoDeParte::Capa, "capa"},
    {TipoDeParte::Margen, "margen"},
    {TipoDeParte::Cinta, "cinta"},
    {TipoDeParte::Libre, "libre"},
    {TipoDeParte::Desborde, "desborde"},
}};
std::string_view NombreDelTipo(TipoDeParte tipo);

struct ParteDelDibujo {
    TipoDeParte tipo = TipoDeParte::Hierro;
    std::size_t bobinado = 0; // de un Bobinado, una Capa, un Margen o una Cinta: 0 el primario,
                              // y los secundarios en su orden; de Libre y Desborde, la cámara
    Rectangulo lugar;         // en mm, desde la esquina de arriba a la izquierda de la chapa
    bool cortado = false;     // sigue más allá del borde del dibujo
};

struct PartesDelDibujo {
    std::vector<ParteDelDibujo> partes; // de la chapa afuera, en el orden en que se pintan
    double ancho = 0, alto = 0;         // todo lo que se dibuja, en mm
    bool aEscala = true; // falso si algún bobinado se agrandó hasta el espesor mínimo

    // La primera parte de ese tipo, o nada.
    const ParteDelDibujo* Primera(TipoDeParte tipo) const;
    // El dibujo desborda: lo que no cabe en alguna cámara tiene ancho.
    bool Desborda() const;
    // Lo que no cabe sigue más allá del borde del dibujo.
    bool Cortado() const;
};

// Un desborde de hasta tantos espesores útiles del carrete entra entero; uno mayor llega al
// borde del dibujo y se corta allí, para que la ventana no se vuelva una raya.
inline constexpr double DesbordeMaximoEnVentanas = 2.0;

// Un bobinado de décimas de milímetro en un carrete de centímetros sería una raya: ninguno se
// dibuja más angosto que este tanto por ciento de lo que el carrete deja para los bobinados de
// su cámara (el espesor útil menos sus cintas). El lugar que se le da sale de los más gruesos,
// así que el ancho que toman todos juntos no cambia (ni, con él, si desborda) salvo que no
// alcance para darles el mínimo a todos: entonces toman lo justo del hueco libre, que sigue
// teniendo ancho (ocho secundarios y el primario, un 90 %). Menos no se ve: una ventana de
// 11 × 33 mm mide unos 22 px de ancho en el dibujo de la página.
inline constexpr int EspesorMinimoPorCiento = 10;

// Un bobinado de muchas capas finas se vería como un relleno: de uno con más capas se dibujan
// tantas líneas, repartidas en su espesor.
inline constexpr std::size_t CapasDibujadasMaximas = 48;

// Una cifra que se puede dibujar: presente, finita y no negativa.
bool EsMedida(const Cifra& c);

// Las partes de un diseño calculado, o nada si falló o si a la chapa, al carrete o a algún
// bobinado le falta una medida. Cada bobinado va donde la construcción lo pone, con sus capas,
// su papel y su cinta, a escala salvo el mínimo de arriba; lo libre y lo que no cabe salen de
// lo ocupado en cada cámara y de si cabe: el dibujo desborda si y solo si el bobinado no cabe.
std::optional<PartesDelDibujo> CalcularPartesDelDibujo(const ResultadoDeBobinados& resultado);

// El paso de los milímetros del dibujo a una zona: a escala, lo más grande que entra, centrado.
struct EnLaZona {
    double x0 = 0, y0 = 0, escala = 0;
    Rectangulo operator()(const Rectangulo& mm) const {
        return {x0 + mm.x * escala, y0 + mm.y * escala, mm.ancho * escala, mm.alto * escala};
    }
};
// Nada si la zona no tiene área.
std::optional<EnLaZona> Encajar(const PartesDelDibujo& partes, const Rectangulo& zona);

// Cómo se nombra cada bobinado: en el detalle, como sus cifras en la hoja (t1, t2); en Varios
// bobinados, por su nombre.
enum class NombresDelDibujo { DeLaHoja, DelDiseno };

inline constexpr std::string_view NombreDelDibujo = "Dibujo a escala de una ventana de la chapa";
inline constexpr std::string_view NombreDelDibujoNoAEscala =
    "Dibujo de una ventana de la chapa, no a escala";
inline constexpr std::string_view SinDibujo =
    "Sin dibujo: alguna medida de la ventana o de los bobinados queda fuera de escala.";

// La leyenda al pie: cada bobinado, el carrete con sus márgenes y sus cintas, y lo libre o, sin
// hueco libre, lo que no cabe; si algún
// bobinado se agrandó, que no es a escala, corto para que quepa en su renglón (la descripción
// en palabras dice cuánto).
inline constexpr std::string_view LeyendaPrimario = "Primario (t1)";
inline constexpr std::string_view LeyendaSecundario = "Secundario (t2)";
inline constexpr std::string_view LeyendaCarrete = "Carrete, márgenes (rayados) y cintas";
inline constexpr std::string_view LeyendaLibre = "Libre";
inline constexpr std::string_view LeyendaNoCabe = "No cabe";
inline constexpr std::string_view LeyendaNoCabeCortado = "No cabe (sigue fuera del dibujo)";
inline constexpr std::string_view LeyendaNoAEscala = "No a escala: bobinados finos agrandados";

// El nombre de un secundario en Varios bobinados: el suyo, o su número si no lo tiene.
std::string NombreDeCapa(const ResultadoDeBobinados& resultado, std::size_t secundario);

// El renglón de un bobinado (0, el primario) en la leyenda.
std::string LeyendaDelBobinado(const ResultadoDeBobinados& resultado, std::size_t bobinado,
                               NombresDelDibujo nombres);
// El de lo libre o lo que no cabe.
std::string_view LeyendaDelHueco(const PartesDelDibujo& partes);

// El dibujo en palabras, para quien no lo ve: medidas de la ventana y del carrete, las capas,
// los márgenes y el espesor de cada bobinado, sus cintas, y lo que queda libre o sobresale, con
// las cifras y el separador de la comprobación.
std::string DescripcionDelDibujo(const ResultadoDeBobinados& resultado, const Formato& formato,
                                 NombresDelDibujo nombres);
