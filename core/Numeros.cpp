#include "Numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

std::string separadorVigente = ".";

bool EsCifra(char c) { return c >= '0' && c <= '9'; }
bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view SinBlancos(std::string_view texto) {
    while (!texto.empty() && EsBlanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && EsBlanco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

std::string_view TomarCifras(std::string_view& resto) {
    const auto fin = std::find_if_not(resto.begin(), resto.end(), EsCifra);
    const auto n = static_cast<std::size_t>(fin - resto.begin());
    const std::string_view cifras = resto.substr(0, n);
    resto.remove_prefix(n);
    return cifras;
}

// Un texto numérico ya validado, en piezas.
struct Partes {
    bool negativo = false;
    std::string_view entera;
    std::string_view fraccion;
    bool exponenteNegativo = false;
    std::string_view exponente;
};

std::optional<Partes> Descomponer(std::string_view texto) {
    Partes p;
    std::string_view resto = SinBlancos(texto);
    if (!resto.empty() && (resto.front() == '+' || resto.front() == '-')) {
        p.negativo = resto.front() == '-';
        resto.remove_prefix(1);
    }
    p.entera = TomarCifras(resto);
    if (resto.starts_with(separadorVigente)) {
        resto.remove_prefix(separadorVigente.size());
        p.fraccion = TomarCifras(resto);
    }
    if (p.entera.empty() && p.fraccion.empty())
        return std::nullopt;
    if (!resto.empty() && (resto.front() == 'E' || resto.front() == 'e')) {
        resto.remove_prefix(1);
        if (!resto.empty() && (resto.front() == '+' || resto.front() == '-')) {
            p.exponenteNegativo = resto.front() == '-';
            resto.remove_prefix(1);
        }
        p.exponente = TomarCifras(resto);
        if (p.exponente.empty())
            return std::nullopt;
    }
    if (!resto.empty())
        return std::nullopt;
    return p;
}

// Sólo se consulta cuando from_chars se sale de rango: decide si el valor es enorme (positivo)
// o diminuto (no positivo) por la posición decimal de su primera cifra significativa.
bool EsEnorme(const Partes& p) {
    constexpr long long tope = 1'000'000'000'000LL;
    long long exponente = 0;
    for (const char c : p.exponente) {
        exponente = std::min(tope, exponente * 10 + (c - '0'));
    }
    if (p.exponenteNegativo)
        exponente = -exponente;
    const auto primera = p.entera.find_first_not_of('0');
    long long posicion = 0;
    if (primera != std::string_view::npos) {
        posicion = static_cast<long long>(p.entera.size() - primera);
    } else {
        const auto enFraccion = p.fraccion.find_first_not_of('0');
        posicion = -static_cast<long long>(enFraccion == std::string_view::npos ? 0 : enFraccion);
    }
    return exponente + posicion > 0;
}

template <typename Real> std::optional<Real> TextoAReal(std::string_view texto) {
    const auto partes = Descomponer(texto);
    if (!partes)
        return std::nullopt;
    // from_chars sólo entiende "." y no admite '+': se le da el texto normalizado, sin signo,
    // que se pone al final. Casi siempre cabe en la pila.
    const std::size_t largo =
        partes->entera.size() + partes->fraccion.size() + partes->exponente.size() + 3;
    char enPila[64];
    std::string enMonton;
    char* const inicio =
        largo <= sizeof enPila ? enPila : (enMonton.resize(largo), enMonton.data());
    char* fin = std::copy(partes->entera.begin(), partes->entera.end(), inicio);
    *fin++ = '.';
    fin = std::copy(partes->fraccion.begin(), partes->fraccion.end(), fin);
    if (!partes->exponente.empty()) {
        *fin++ = 'e';
        if (partes->exponenteNegativo)
            *fin++ = '-';
        fin = std::copy(partes->exponente.begin(), partes->exponente.end(), fin);
    }
    Real valor{};
    const auto r = std::from_chars(inicio, fin, valor);
    if (r.ec == std::errc::result_out_of_range) {
        valor = EsEnorme(*partes) ? std::numeric_limits<Real>::infinity() : Real{0};
    } else if (r.ec != std::errc{} || r.ptr != fin) {
        return std::nullopt;
    }
    return partes->negativo ? -valor : valor;
}

template <typename Real> std::string RealATexto(Real valor, int cifras) {
    if (valor == 0)
        return "0";
    char buffer[64];
    char* const fin =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general, cifras)
            .ptr;
    std::replace(buffer, fin, 'e', 'E');
    char* const punto = std::find(buffer, fin, '.');
    if (punto == fin)
        return std::string(buffer, fin);
    if (separadorVigente.size() == 1) {
        *punto = separadorVigente.front();
        return std::string(buffer, fin);
    }
    std::string texto;
    texto.reserve(static_cast<std::size_t>(fin - buffer) + separadorVigente.size());
    texto.append(buffer, punto).append(separadorVigente).append(punto + 1, fin);
    return texto;
}

} // namespace

bool FijarSeparadorDecimal(std::string_view separador) {
    const bool valido =
        !separador.empty() && std::none_of(separador.begin(), separador.end(), [](char c) {
            return EsCifra(c) || EsBlanco(c) || c == '+' || c == '-' || c == 'e' || c == 'E';
        });
    if (valido)
        separadorVigente = separador;
    return valido;
}

const std::string& SeparadorDecimal() { return separadorVigente; }

std::optional<float> TextoAReal32(std::string_view texto) { return TextoAReal<float>(texto); }
std::optional<double> TextoAReal64(std::string_view texto) { return TextoAReal<double>(texto); }

std::string Real32ATexto(float valor) { return RealATexto(valor, 7); }
std::string Real64ATexto(double valor) { return RealATexto(valor, 15); }

float Estrechar(double valor) {
    // El menor valor de 64 bits que redondea a infinito en 32: FLT_MAX más medio ulp.
    constexpr double umbral = 0x1.ffffffp+127;
    if (std::isnan(valor))
        return std::numeric_limits<float>::quiet_NaN();
    constexpr float infinito = std::numeric_limits<float>::infinity();
    if (std::fabs(valor) >= umbral)
        return valor > 0 ? infinito : -infinito;
    return static_cast<float>(valor);
}
