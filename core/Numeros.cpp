#include "Numeros.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Plain comparisons do not depend on the locale and, unlike std::isdigit, are defined for negative
// char values such as UTF-8 bytes.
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

// Advances the caller's view past the digits it returns. The result may be empty, and the caller
// decides whether that is an error.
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
    // These views point into the text given to Descomponer, so a Partes must not outlive it.
    std::string_view entera;
    std::string_view fraccion;
    bool exponenteNegativo = false;
    std::string_view exponente;
};

std::optional<Partes> Descomponer(std::string_view texto, const std::string& separador) {
    Partes p;
    std::string_view resto = SinBlancos(texto);
    if (!resto.empty() && (resto.front() == '+' || resto.front() == '-')) {
        p.negativo = resto.front() == '-';
        resto.remove_prefix(1);
    }
    p.entera = TomarCifras(resto);
    // At most one separator is consumed: with ".", the text "1.2.3" leaves ".3" in resto, and the
    // final emptiness check rejects it.
    if (resto.starts_with(separador)) {
        resto.remove_prefix(separador.size());
        p.fraccion = TomarCifras(resto);
    }
    // One side may be empty, so "5." and ".5" pass, but a lone sign or separator does not.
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

template <typename Real>
std::optional<Real> TextoAReal(std::string_view texto, const Formato& formato) {
    const auto partes = Descomponer(texto, formato.Separador());
    if (!partes)
        return std::nullopt;
    // fast_float entiende "." y no admite '+': se le da el texto normalizado, sin signo, que
    // se pone al final. Fuera de rango da infinito o cero, ya redondeados.
    std::string normalizado;
    normalizado.reserve(partes->entera.size() + partes->fraccion.size() + partes->exponente.size() +
                        4);
    // With "," as separator, "-,5E+3" becomes "0.5e3" here, is read as 500 and returns as -500.
    normalizado.append(partes->entera.empty() ? "0" : partes->entera);
    normalizado.append(".").append(partes->fraccion);
    if (!partes->exponente.empty())
        normalizado.append(partes->exponenteNegativo ? "e-" : "e").append(partes->exponente);
    Real valor{};
    const char* const fin = normalizado.data() + normalizado.size();
    const auto r = fast_float::from_chars(normalizado.data(), fin, valor);
    if (r.ec != std::errc{} || r.ptr != fin)
        return std::nullopt;
    return partes->negativo ? -valor : valor;
}

// Lo que no es finito nunca llega al usuario (el cálculo lo rechaza antes de escribir).
std::string NoFinito(double valor) {
    if (std::isnan(valor))
        return "nan";
    return valor < 0 ? "-inf" : "inf";
}

// {fmt} escribe la forma general igual que printf en la configuración "C"; solo falta el
// separador del usuario. El formato se compila: leerlo en cada llamada costaba tanto como
// escribir el número.
template <typename Real, typename FormaCompilada>
std::string FormaGeneral(Real valor, FormaCompilada forma, const Formato& formato) {
    if (valor == 0)
        return "0";
    if (!std::isfinite(valor))
        return NoFinito(valor);
    // Sin el iterador que trunca, que costaba más que la cifra misma: el texto cabe siempre.
    char texto[40]; // "-d.ddddddddddddddddE-ddd" como mucho
    char* const fin = fmt::format_to(texto, forma, valor);
    std::string escrito(texto, static_cast<std::size_t>(fin - texto));
    // La forma más corta de {fmt} escribe su exponente en minúscula; la general, en mayúscula.
    std::replace(escrito.begin(), escrito.end(), 'e', 'E');
    const auto punto = escrito.find('.');
    if (punto == std::string::npos || formato.Separador() == ".")
        return escrito;
    return escrito.replace(punto, 1, formato.Separador());
}

// El valor de la forma general de un número finito, leída de vuelta con "." y sin blancos,
// como TextoAReal64 lee el texto que FormaGeneral escribe.
template <typename Real, typename FormaCompilada>
double LeidoDeLaFormaGeneral(Real valor, FormaCompilada forma) {
    if (!std::isfinite(valor))
        return std::numeric_limits<double>::quiet_NaN();
    if (valor == 0)
        return 0;
    char texto[40]; // "-d.ddddddddddddddE-ddd" como mucho
    char* const fin = fmt::format_to(texto, forma, valor);
    double leido = std::numeric_limits<double>::quiet_NaN();
    fast_float::from_chars(texto, fin, leido);
    return leido;
}

} // namespace

std::optional<Formato> Formato::ConSeparador(std::string_view separador) {
    // These characters already have a role in a number: with "e" as separator, "1e5" could mean
    // 1.5 or 100000.
    const bool valido =
        !separador.empty() && std::none_of(separador.begin(), separador.end(), [](char c) {
            return EsCifra(c) || EsBlanco(c) || c == '+' || c == '-' || c == 'e' || c == 'E';
        });
    if (!valido)
        return std::nullopt;
    Formato formato;
    formato.separador_ = separador;
    return formato;
}

std::optional<float> TextoAReal32(std::string_view texto, const Formato& formato) {
    return TextoAReal<float>(texto, formato);
}
std::optional<double> TextoAReal64(std::string_view texto, const Formato& formato) {
    return TextoAReal<double>(texto, formato);
}

std::string Real32ATexto(float valor, const Formato& formato) {
    // Seven digits do not identify every float: 16777216 is written "1.677722E+07" and reads back
    // as 16777220.
    return FormaGeneral(valor, FMT_COMPILE("{:.7G}"), formato);
}

std::string Real64ATexto(double valor, const Formato& formato) {
    return FormaGeneral(valor, FMT_COMPILE("{:.15G}"), formato);
}

// {fmt} sin precisión da la escritura más corta que vuelve exacta, la de std::to_chars, que la
// biblioteca de emscripten no tiene.
std::string Real64ATextoExacto(double valor, const Formato& formato) {
    return FormaGeneral(valor, FMT_COMPILE("{}"), formato);
}

// Cualquier doble cabe: el signo, 309 cifras enteras, el punto y los decimales, o la mantisa y
// un exponente de tres cifras.
std::string RealConDecimales(double valor, int decimales) {
    char texto[16 + 309 + DecimalesMaximos];
    char* const fin = fmt::format_to(texto, FMT_COMPILE("{:.{}f}"), valor,
                                     std::clamp(decimales, 0, DecimalesMaximos));
    return std::string(texto, fin);
}

std::string RealConExponente(double valor, int decimales) {
    char texto[16 + DecimalesMaximos];
    char* const fin = fmt::format_to(texto, FMT_COMPILE("{:.{}e}"), valor,
                                     std::clamp(decimales, 0, DecimalesMaximos));
    return std::string(texto, fin);
}

double Escrito32(float valor) { return LeidoDeLaFormaGeneral(valor, FMT_COMPILE("{:.7G}")); }

double Escrito64(double valor) { return LeidoDeLaFormaGeneral(valor, FMT_COMPILE("{:.15G}")); }

namespace {

// El menor valor de 64 bits que redondea a infinito en 32: FLT_MAX más medio ulp.
constexpr double UmbralDelInfinito32 = 0x1.ffffffp+127;

// Si el valor está justo entre dos valores de 32 bits (también entre FLT_MAX y el infinito), el
// empate que Estrechar resuelve a par.
bool EnElMedioDeDos32(double valor) {
    const double a = std::fabs(valor);
    if (a >= UmbralDelInfinito32)
        return a == UmbralDelInfinito32;
    const float cercano = static_cast<float>(a);
    if (static_cast<double>(cercano) == a)
        return false;
    const float otro =
        std::nextafter(cercano, a > cercano ? std::numeric_limits<float>::infinity() : 0.0f);
    // Dos valores de 32 bits vecinos suman exacto en 64; el doble de a, también.
    return static_cast<double>(cercano) + static_cast<double>(otro) == 2 * a;
}

} // namespace

float LeidoEn32(double valor) {
    if (!std::isfinite(valor))
        return std::numeric_limits<float>::quiet_NaN();
    // Fuera de un empate, el texto más corto queda más cerca del valor que cualquier otro de
    // 64 bits, y todo empate entre dos de 32 lo es: texto y valor redondean igual. En el empate,
    // el texto dice de qué lado cae.
    if (EnElMedioDeDos32(valor)) {
        const Formato formato;
        return *TextoAReal32(Real64ATextoExacto(valor, formato), formato);
    }
    return Estrechar(valor);
}

float Estrechar(double valor) {
    if (std::isnan(valor))
        return std::numeric_limits<float>::quiet_NaN();
    constexpr float infinito = std::numeric_limits<float>::infinity();
    if (std::fabs(valor) >= UmbralDelInfinito32)
        return valor > 0 ? infinito : -infinito;
    return static_cast<float>(valor);
}
