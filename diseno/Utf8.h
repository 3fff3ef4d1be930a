#pragma once

// Un solo decodificador de UTF-8 para todo lo que llega de fuera (archivos de diseño, líneas
// de un lote): lo que uno acepta como texto, el otro también.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct CaracterUtf8 {
    std::uint32_t punto; // el punto de código
    std::size_t largo;   // sus bytes, de 1 a 4
};

// El carácter que empieza en el byte i, o nullopt si ahí no empieza uno válido: un byte
// que no abre carácter, una secuencia cortada, una forma más larga de lo necesario, un
// sustituto de UTF-16 o lo que pasa de U+10FFFF. i debe ser menor que bytes.size().
std::optional<CaracterUtf8> LeerCaracterUtf8(std::string_view bytes, std::size_t i);
