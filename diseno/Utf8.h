#pragma once

// Un solo decodificador de UTF-8 para todo lo que llega de fuera (archivos de diseño, líneas
// de un lote): lo que uno acepta como texto, el otro también. Y una sola manera de citar lo
// que llegó de fuera en un mensaje.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CaracterUtf8 {
    std::uint32_t punto; // el punto de código
    std::size_t largo;   // sus bytes, de 1 a 4
};

// El carácter que empieza en el byte i, o nullopt si ahí no empieza uno válido: un byte
// que no abre carácter, una secuencia cortada, una forma más larga de lo necesario, un
// sustituto de UTF-16 o lo que pasa de U+10FFFF. i debe ser menor que bytes.size().
std::optional<CaracterUtf8> LeerCaracterUtf8(std::string_view bytes, std::size_t i);

// Los caracteres que una terminal toma por órdenes: C0, DEL y C1.
constexpr bool EsDeControl(std::uint32_t punto) {
    return punto < 0x20 || (punto >= 0x7F && punto <= 0x9F);
}

// Los que cambian la dirección de lo que sigue en el renglón, y los que cierran ese cambio: las
// incrustaciones y los aislamientos de Unicode (UAX #9). Un texto con ellos se ve en otro
// orden que el de sus caracteres.
constexpr bool CambiaLaDireccion(std::uint32_t punto) {
    return (punto >= 0x202A && punto <= 0x202E) || (punto >= 0x2066 && punto <= 0x2069);
}

// "U+001B": el nombre de un punto de código en un mensaje.
std::string NombreDelCaracter(std::uint32_t punto);

// Un texto que llegó de fuera, citado en un mensaje: entre comillas latinas, cortado con "…"
// pasados LargoMaximoDeCita caracteres, y con cada carácter de control o de dirección por su
// nombre entre "<" y ">" ("<U+001B>"), para que no mueva la terminal, no desordene el renglón
// y se sepa qué había. Un byte que no es UTF-8 queda como U+FFFD.
inline constexpr std::size_t LargoMaximoDeCita = 40;
std::string ValorCitado(std::string_view texto);
