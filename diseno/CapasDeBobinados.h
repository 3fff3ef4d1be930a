#pragma once

// El dibujo de varios bobinados sin pintar: como PartesDelBobinado para dos, una ventana de la
// chapa con el primario contra la lengüeta y, sobre él, cada secundario en el orden del diseño,
// cada uno con su espesor. El escritorio lo pinta; la página puede tomar de aquí las mismas
// medidas y los mismos textos.

#include "Bobinados.h"
#include "Numeros.h"
#include "PartesDelBobinado.h"

#include <optional>
#include <string>
#include <vector>

struct CapaDeBobinado {
    std::string nombre; // el que lleva la leyenda: "Primario", o el del secundario
    Rectangulo lugar;   // dentro de la ventana; lo que no cabe va en el desborde
};

struct CapasDeBobinados {
    Rectangulo hierro;   // lo que se ve de la chapa: media lengüeta, culatas y pierna exterior
    Rectangulo lengueta; // la mitad de la lengüeta central, la que da a esta ventana
    Rectangulo ventana;  // el hueco por donde pasan los bobinados
    std::vector<CapaDeBobinado> capas; // el primario y los secundarios, de la lengüeta afuera
    Rectangulo libre;                  // lo que queda de la ventana; sin ancho si no cabe
    Rectangulo desborde;               // lo que no cabe, más allá de la ventana
    bool desbordeCortado = false;      // el desborde sigue más allá del borde del dibujo
    bool aEscala = true; // falso si algún bobinado se agrandó hasta el espesor mínimo
};

// Un bobinado de décimas de milímetro en una ventana de centímetros sería una raya: ninguno se
// dibuja más angosto que este tanto por ciento del ancho de la ventana. El lugar que se le da
// sale de los más gruesos, así que el ancho que toman todos juntos no cambia (ni, con él, si
// desborda) salvo que no alcance para darles el mínimo a todos: entonces toman lo justo del
// hueco libre, que sigue teniendo ancho (ocho secundarios y el primario, un 90 %). Menos no se
// ve: una ventana de 11 × 33 mm mide unos 22 px de ancho en el dibujo de la página.
inline constexpr int EspesorMinimoPorCiento = 10;

// La leyenda del dibujo cuando algún bobinado se agrandó, corta para que quepa en su renglón
// (la descripción en palabras dice cuánto); su nombre para los lectores.
inline constexpr std::string_view LeyendaNoAEscala = "No a escala: bobinados finos agrandados";
inline constexpr std::string_view NombreDelDibujoNoAEscala =
    "Dibujo de una ventana de la chapa, no a escala";

// El nombre de cada bobinado en la leyenda y en las palabras: el del secundario, o su número si
// no lo tiene.
std::string NombreDeCapa(const ResultadoDeBobinados& resultado, std::size_t secundario);

// Las capas de un diseño calculado a escala dentro de zona, o nada si falló, si le falta alguna
// medida o si la zona no tiene área. Como en el de dos bobinados, el ancho que toman todas
// juntas sale de Ku, y cada una toma su parte en proporción a su espesor: el dibujo desborda si
// y solo si el bobinado no cabe.
std::optional<CapasDeBobinados> CalcularCapasDeBobinados(const ResultadoDeBobinados& resultado,
                                                         const Rectangulo& zona);

// El dibujo en palabras, para quien no lo ve.
std::string DescripcionDeLasCapas(const ResultadoDeBobinados& resultado, const Formato& formato);
