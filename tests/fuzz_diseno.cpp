// Objetivo de libFuzzer: el archivo de diseño de varios bobinados. Cualquier texto se lee o se
// rechaza con un mensaje que se puede mostrar en una terminal; lo que se lee se calcula sin
// fallar, y escrito y vuelto a leer da el mismo diseño.

#include "ArchivoDeDiseno.h"
#include "Bobinados.h"
#include "Calculo.h"
#include "Utf8.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

void Exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "Propiedad violada: %s\n", que);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const LecturaDeDiseno lectura = LeerDiseno(texto);
    Exigir(lectura.diseno.has_value() != !lectura.error.empty(),
           "se lee un diseño o se dice por qué no, nunca las dos cosas");
    // Lo que el mensaje cite del archivo, lo cita sin nada que mueva la terminal o desordene
    // el renglón.
    for (std::size_t i = 0; i < lectura.error.size();) {
        const auto caracter = LeerCaracterUtf8(lectura.error, i);
        Exigir(caracter.has_value() && !EsDeControl(caracter->punto) &&
                   !CambiaLaDireccion(caracter->punto),
               "un mensaje es UTF-8 sin caracteres de control ni de dirección");
        i += caracter->largo;
    }
    if (!lectura.diseno)
        return 0;
    const DisenoDeBobinados& d = *lectura.diseno;
    Exigir(!d.secundarios.empty() && d.secundarios.size() <= SecundariosMaximos,
           "de 1 a 8 secundarios");

    const LecturaDeDiseno otra = LeerDiseno(EscribirDiseno(d));
    Exigir(otra.diseno.has_value() && *otra.diseno == d, "escrito y leído, el mismo diseño");

    const ResultadoDeBobinados r = CalcularBobinados(d);
    if (r.falla != FallaDeBobinados::Ninguna)
        return 0;
    double suma = 0;
    for (std::size_t k = 0; k < d.secundarios.size(); ++k)
        suma += NucleoDe(r, k).VA.value_or(NAN);
    // La potencia es la que la hoja escribe, a siete cifras de su valor de 32 bits: por debajo
    // del menor normal de 32 bits ese valor tiene menos cifras, y la diferencia llega a medio
    // paso de los subnormales.
    Exigir(std::fabs(suma - *r.nucleo.P) <=
               1e-6 * *r.nucleo.P + std::numeric_limits<float>::denorm_min(),
           "la potencia es la suma");
    Exigir(!PotenciaExcedida(*r.nucleo.P), "a lo sumo la potencia máxima");
    // Una sola decisión de si cabe: la construcción, no Ku, que queda como cifra.
    const auto& c = r.comprobacion.ajuste;
    Exigir(c.cabe == (c.ocupado.has_value() && c.Wb.has_value() && *c.ocupado <= *c.Wb),
           "cabe si lo ocupado entra en el espesor útil del carrete");
    return 0;
}
