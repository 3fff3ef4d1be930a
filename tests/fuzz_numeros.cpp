// Objetivo de libFuzzer: las conversiones entre número y texto, solas. El primer byte elige
// el separador decimal (bit 0: "." o ","). Lo que sigue se usa a la vez como patrón de bits
// de un valor de 32 y de 64 bits, y como texto.

#include "Numeros.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

void Exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "Propiedad violada: %s\n", que);
        std::abort();
    }
}

// Lo que escribe printf con "%.7G" en la configuración "C", con el separador del formato.
std::string FormaGeneralDeReferencia(float v, const Formato& formato) {
    if (v == 0)
        return "0";
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 7);
    std::string texto;
    for (const char* c = buffer; c != r.ptr; ++c) {
        if (*c == '.')
            texto += formato.Separador();
        else
            texto += *c == 'e' ? 'E' : *c;
    }
    return texto;
}

void IdaYVuelta32(float v, const Formato& formato) {
    if (!std::isfinite(v))
        return;
    const std::string texto = Real32ATexto(v, formato);
    Exigir(texto == FormaGeneralDeReferencia(v, formato),
           "la escritura es la forma general de printf");
    const auto r32 = TextoAReal32(texto, formato);
    const auto r64 = TextoAReal64(texto, formato);
    Exigir(r32.has_value() && r64.has_value(), "lo escrito en 32 bits se vuelve a leer");
    const double valor = v;
    Exigir(std::fabs(*r64 - valor) <= 5e-7 * std::fabs(valor),
           "el texto guarda siete cifras significativas");
    // Lo escrito con 7 cifras significativas está a 5e-7 relativo del valor; al leerlo en 32
    // bits se suma el redondeo a float, a lo sumo un ulp del valor.
    const double ulp = std::nextafter(std::fabs(v), std::numeric_limits<float>::infinity()) -
                       static_cast<double>(std::fabs(v));
    Exigir(std::fabs(static_cast<double>(*r32) - valor) <= 5e-7 * std::fabs(valor) + ulp,
           "la lectura en 32 bits queda a 5e-7 relativo más un ulp");
}

void IdaYVuelta64(double v, const Formato& formato) {
    if (!std::isfinite(v))
        return;
    const auto r64 = TextoAReal64(Real64ATexto(v, formato), formato);
    Exigir(r64.has_value(), "lo escrito en 64 bits se vuelve a leer");
    // Con quince cifras, desde 1.797693134862315E+308 el texto redondea a
    // 1.79769313486232E+308, más allá del mayor valor de 64 bits, y se lee como infinito. El
    // cálculo nunca escribe tanto en 64 bits (solo secciones de alambre diminutas).
    if (std::isinf(*r64)) {
        Exigir(std::fabs(v) >= 1.797693134862315e308 && std::signbit(*r64) == std::signbit(v),
               "solo el extremo del rango se lee como infinito, con su signo");
        return;
    }
    const double ulp =
        std::nextafter(std::fabs(v), std::numeric_limits<double>::infinity()) - std::fabs(v);
    Exigir(std::fabs(*r64 - v) <= 5e-15 * std::fabs(v) + ulp,
           "la lectura queda a 5e-15 relativo más un ulp");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano == 0)
        return 0;
    const Formato formato = *Formato::ConSeparador((datos[0] & 1) ? "," : ".");
    ++datos;
    --tamano;

    if (tamano >= sizeof(float)) {
        float v;
        std::memcpy(&v, datos, sizeof v);
        IdaYVuelta32(v, formato);
    }
    if (tamano >= sizeof(double)) {
        double v;
        std::memcpy(&v, datos, sizeof v);
        IdaYVuelta64(v, formato);
    }

    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const auto r32 = TextoAReal32(texto, formato);
    const auto r64 = TextoAReal64(texto, formato);
    Exigir(r32.has_value() == r64.has_value(), "32 y 64 bits aceptan los mismos textos");
    if (r32) {
        Exigir(!std::isnan(*r32) && !std::isnan(*r64), "ningún texto se lee como NaN");
        Exigir(std::signbit(*r32) == std::signbit(*r64), "el signo no depende del ancho");
        IdaYVuelta32(*r32, formato);
    }
    return 0;
}
