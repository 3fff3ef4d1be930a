#pragma once

// Cómo se escriben las cifras del diseño para quien las lee: en notación fija, como se leen
// metros, gramos y grados, mientras la cifra esté en la escala de un transformador; fuera de
// esa escala, con exponente, para que un dato extremo no llene un renglón de ceros.

#include "Numeros.h"

#include <cstddef>
#include <string>
#include <string_view>

enum class Escritura {
    Cifras4,    // cuatro cifras significativas
    Entera,     // espiras a bobinar
    Diametro,   // tres decimales, como los diámetros del catálogo
    Fraccion,   // una fracción, en por ciento
    Porcentaje, // ya en por ciento
};

// La notación fija vale para |x| en [MenorEnFija, MayorEnFija) y para el cero.
inline constexpr double MenorEnFija = 1e-4;
inline constexpr double MayorEnFija = 1e7;
// Todo porcentaje se escribe con tantos decimales.
inline constexpr int DecimalesDePorcentaje = 1;

// La cifra con el separador del formato, sin unidad. Con exponente lleva cuatro cifras
// significativas: "1.235e+32".
std::string EscribirCifra(double valor, Escritura como, const Formato& formato);

// Una medida en milímetros, como los espesores y diámetros de la comprobación: "1,234 mm".
std::string Milimetros(double valor, const Formato& formato);

// Los caracteres de un texto UTF-8, para alinear columnas.
std::size_t PuntosDeCodigo(std::string_view texto);

// El párrafo en renglones de a lo sumo ancho puntos de código, cada uno con su salto.
std::string Partir(std::string_view parrafo, std::size_t ancho);
