/*
 * Decodes UTF-8 one character at a time and builds quotations for messages on top of that decoder.
 * The quoting loop advances by the length each decode returns, or by one byte when decoding fails.
 */
#include "Utf8.h"

#include <fmt/compile.h>

std::optional<CaracterUtf8> LeerCaracterUtf8(std::string_view bytes, std::size_t i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80)
        return CaracterUtf8{c, 1};
    std::size_t largo;
    std::uint32_t punto, minimo;
    // C0 and C1 could only open overlong forms, and F5 upwards would pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF)
        largo = 2, punto = c & 0x1Fu, minimo = 0x80;
    else if (c >= 0xE0 && c <= 0xEF)
        largo = 3, punto = c & 0x0Fu, minimo = 0x800;
    else if (c >= 0xF0 && c <= 0xF4)
        largo = 4, punto = c & 0x07u, minimo = 0x10000;
    else
        return std::nullopt;
    if (bytes.size() - i < largo)
        return std::nullopt;
    for (std::size_t k = 1; k < largo; ++k) {
        const auto siguiente = static_cast<unsigned char>(bytes[i + k]);
        if ((siguiente & 0xC0) != 0x80)
            return std::nullopt;
        // Six bits per continuation byte: C3 B1 gives 3 << 6 | 0x31 = 0xF1.
        punto = punto << 6 | (siguiente & 0x3Fu);
    }
    // E0 80 80 gets this far but yields 0, below its minimum of 0x800.
    if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF))
        return std::nullopt;
    return CaracterUtf8{punto, largo};
}

std::string NombreDelCaracter(std::uint32_t punto) {
    return fmt::format(FMT_COMPILE("U+{:04X}"), punto);
}

std::string ValorCitado(std::string_view texto) {
    std::string citado = "«";
    std::size_t puntos = 0;
    for (std::size_t i = 0; i < texto.size();) {
        // Exactly 40 characters fit without an ellipsis; the 41st triggers it.
        if (++puntos > LargoMaximoDeCita) {
            citado += "…";
            break;
        }
        const auto caracter = LeerCaracterUtf8(texto, i);
        if (!caracter) {
            citado += "\uFFFD";
            // Skipping one byte resynchronises: a cut-off E2 82 leaves two U+FFFD, each counted
            // towards the limit.
            ++i;
            continue;
        }
        if (EsDeControl(caracter->punto) || CambiaLaDireccion(caracter->punto)) {
            citado += '<';
            citado += NombreDelCaracter(caracter->punto);
            citado += '>';
        } else {
            citado.append(texto.substr(i, caracter->largo));
        }
        i += caracter->largo;
    }
    return citado + "»";
}
