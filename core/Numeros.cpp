#include "Numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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
    std::size_t n = 0;
    while (n < resto.size() && EsCifra(resto[n]))
        ++n;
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

// Un número escrito en notación científica: cifras significativas, sin ceros al final, y el
// exponente decimal de la primera.
struct Decimal {
    bool negativo = false;
    char cifras[24] = {};
    int n = 0;
    int exponente = 0;
};

// Lee lo que escribe to_chars en notación científica: [-]d[.ddd]e±dd.
Decimal LeerCientifica(const char* p, const char* fin) {
    Decimal d;
    if (*p == '-') {
        d.negativo = true;
        ++p;
    }
    for (; p != fin && *p != 'e'; ++p)
        if (*p != '.')
            d.cifras[d.n++] = *p;
    while (d.n > 1 && d.cifras[d.n - 1] == '0')
        --d.n;
    const bool exponenteNegativo = *++p == '-';
    int x = 0;
    for (++p; p != fin; ++p)
        x = x * 10 + (*p - '0');
    d.exponente = exponenteNegativo ? -x : x;
    return d;
}

// Las cifras redondeadas a la precisión pedida, como las redondea printf.
template <typename Real> Decimal CifrasRedondeadas(Real valor, int precision) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor,
                                 std::chars_format::scientific, precision - 1);
    return LeerCientifica(buffer, r.ptr);
}

// Atajo de 32 bits, casi el doble de rápido: la escritura más corta que se vuelve a leer como
// el mismo valor es también su redondeo a 7 cifras si tiene 7 cifras o menos y el ulp del
// valor es menor que la unidad de la 7.ª cifra. Entonces su distancia al valor, a lo sumo
// medio ulp, es menor que media unidad, y ningún otro número de 7 cifras está más cerca. Las
// potencias de diez (el valor puede estar justo debajo) y los subnormales van por el camino
// general.
Decimal CifrasDe32(float valor) {
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific);
    const Decimal corta = LeerCientifica(buffer, r.ptr);
    if (corta.n <= 7 && !(corta.n == 1 && corta.cifras[0] == '1') &&
        std::fabs(valor) >= std::numeric_limits<float>::min()) {
        constexpr double log2De10 = 3.321928094887362;
        const int exponenteBinario = std::ilogb(valor); // ulp = 2^(exponenteBinario - 23)
        if (exponenteBinario - 23 < (corta.exponente - 6) * log2De10)
            return corta;
    }
    return CifrasRedondeadas(valor, 7);
}

// Forma general de printf ("%.<precision>G" en la configuración "C") con el separador
// vigente: notación científica si el exponente es menor que -4 o llega a la precisión, y
// si no, notación fija; sin ceros finales ni separador suelto.
std::string FormaGeneral(const Decimal& d, int precision) {
    std::string texto;
    if (d.negativo)
        texto += '-';
    const int x = d.exponente;
    if (x < -4 || x >= precision) {
        texto += d.cifras[0];
        if (d.n > 1)
            texto.append(separadorVigente).append(d.cifras + 1, static_cast<std::size_t>(d.n - 1));
        texto += x < 0 ? "E-" : "E+";
        if (std::abs(x) < 10)
            texto += '0';
        texto += std::to_string(std::abs(x));
    } else if (x >= 0) {
        for (int k = 0; k <= x; ++k)
            texto += k < d.n ? d.cifras[k] : '0';
        if (d.n > x + 1)
            texto.append(separadorVigente)
                .append(d.cifras + x + 1, static_cast<std::size_t>(d.n - x - 1));
    } else {
        texto += '0';
        texto.append(separadorVigente).append(static_cast<std::size_t>(-x - 1), '0');
        texto.append(d.cifras, static_cast<std::size_t>(d.n));
    }
    return texto;
}

// Lo que no es finito nunca llega al usuario (el cálculo lo rechaza antes de escribir).
std::string NoFinito(double valor) {
    if (std::isnan(valor))
        return "nan";
    return valor < 0 ? "-inf" : "inf";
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

std::string Real32ATexto(float valor) {
    if (valor == 0)
        return "0";
    if (!std::isfinite(valor))
        return NoFinito(valor);
    return FormaGeneral(CifrasDe32(valor), 7);
}

std::string Real64ATexto(double valor) {
    if (valor == 0)
        return "0";
    if (!std::isfinite(valor))
        return NoFinito(valor);
    return FormaGeneral(CifrasRedondeadas(valor, 15), 15);
}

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
