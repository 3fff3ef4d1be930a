#pragma once

// La forma de lo que devuelve dalverin_calcular (Enlace.cpp). La página no la escribe a mano:
// el generador la copia de aquí al guion, y un cambio en una la cambia en la otra.

#include "Eleccion.h"
#include "HojaTrafo.h"

#include <cstddef>
#include <cstdint>

namespace Enlace {

// En la memoria de WebAssembly: dónde empieza el texto de la respuesta y cuántos bytes mide.
struct Respuesta {
    std::uint32_t datos;
    std::uint32_t longitud;
};

// La página lee la respuesta como palabras de 32 bits: cada campo, en la suya.
inline constexpr std::size_t PalabraDatos = offsetof(Respuesta, datos) / 4;
inline constexpr std::size_t PalabraLongitud = offsetof(Respuesta, longitud) / 4;
static_assert(sizeof(Respuesta) == 8 && offsetof(Respuesta, datos) % 4 == 0 &&
                  offsetof(Respuesta, longitud) % 4 == 0,
              "la página lee la respuesta en palabras de 32 bits");

// El texto de la respuesta, en piezas separadas por NUL: una hoja (BorrarVisible, los
// diecinueve campos en el orden de CamposHoja y cuáles de ellos escribió el cálculo, una
// pieza de diecinueve '0' o '1'), la cantidad de avisos y, por cada aviso, su texto y la hoja
// de ese momento.
inline constexpr std::size_t PiezaEscritos = 1 + CamposHoja.size();
inline constexpr std::size_t PiezasPorHoja = PiezaEscritos + 1;
inline constexpr std::size_t PiezaCantidadDeAvisos = PiezasPorHoja;
static_assert(PiezasPorHoja == 21);

// Lo que entra: los diecinueve textos y el separador decimal, seguidos, con sus longitudes en
// un arreglo de tantas palabras de 32 bits.
inline constexpr std::size_t TextosDeEntrada = CamposHoja.size() + 1;

// A dalverin_detalle entran, tras esos textos, los de las elecciones en el orden de
// OpcionesDeEleccion.
inline constexpr std::size_t TextosDelDetalle = TextosDeEntrada + OpcionesDeEleccion.size();

// La respuesta de dalverin_detalle empieza, por cada elección, con el mensaje de por qué su
// texto no sirve (vacío si sirve) y el texto de la que quedó. Sigue "0" si la hoja no está
// completa, y si no "1", los datos de la comprobación ("Para f = 50 Hz, ..."), de cada renglón de
// la lista en su orden (Renglones.h) el valor con su unidad y el porqué de que no lo tenga
// (vacío si lo tiene), la nota (con el veredicto y los avisos), el texto de dalverin-calc
// --detalle, el de Copiar, la hoja de bobinado y el dibujo, con la forma de abajo.
//
// La hoja de bobinado, en las dos respuestas, antes del dibujo: la cantidad de sus renglones y
// cada uno, el título y los pasos con su número; ninguno si no tiene pasos.
//
// El dibujo, en las dos respuestas: el dibujo en palabras y "0" si no lo hay; si no, "1", "1" o
// "0" según esté a escala, la cantidad de partes y, de cada una en el orden en que se pintan,
// el nombre de su tipo (TiposDeParte), el bobinado, x, y, ancho y alto en la zona, con el
// punto, y "1" o "0" según se corte; después el renglón de la leyenda de cada bobinado y el de
// lo libre o lo que no cabe.

// La zona en que dalverin_bobinados arma el dibujo de varios bobinados: la caja de vista de su
// SVG, que la página estira a lo ancho de la ventana.
inline constexpr double AnchoDeBobinados = 360;
inline constexpr double AltoDeBobinados = 170;

} // namespace Enlace
