#include "DatoDeBobinados.h"

#include "Mensajes.h"

#include <algorithm>
#include <cmath>

namespace {

// Si la mantisa tiene alguna cifra que no es cero: un texto positivo que se leyó como 0 se
// fue por debajo del menor doble.
bool MantisaNoNula(std::string_view texto) {
    const std::string_view mantisa = texto.substr(0, texto.find_first_of("eE"));
    return std::any_of(mantisa.begin(), mantisa.end(), [](char c) { return c >= '1' && c <= '9'; });
}

} // namespace

LecturaDeDato LeerDatoDeBobinados(std::string_view texto, const Formato& formato) {
    const std::optional<double> leido = TextoAReal64(texto, formato);
    if (!leido) {
        const bool vacio = std::all_of(texto.begin(), texto.end(), [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        });
        return {std::nullopt, vacio ? "Falta el valor." : MensajeNoNumerico(formato.Separador())};
    }
    const double x = *leido;
    if (std::isinf(x) && x > 0)
        return {std::nullopt, "Es demasiado grande para calcular con él."};
    if (x == 0 && !std::signbit(x) && MantisaNoNula(texto))
        return {std::nullopt, "Es demasiado chico para calcular con él."};
    if (!(x > 0))
        return {std::nullopt, "Tiene que ser mayor que cero."};
    return {x, {}};
}
