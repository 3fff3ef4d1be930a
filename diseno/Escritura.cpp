#include "Escritura.h"

#include <algorithm>
#include <cmath>

namespace {

std::string ConSeparador(std::string texto, const Formato& formato) {
    const auto punto = texto.find('.');
    if (punto != std::string::npos)
        texto.replace(punto, 1, formato.Separador());
    return texto;
}

// Las cifras de la escala fija, de ocho cifras enteras a lo sumo (9999999.6 redondea a
// 10000000) y doce decimales, y los exponentes de tres cifras.
std::string Fijo(double v, int decimales) { return RealConDecimales(v, decimales); }

std::string ConExponente(double v) { return RealConExponente(v, 3); }

bool EnEscalaFija(double v) {
    const double magnitud = std::fabs(v);
    return magnitud == 0 || (magnitud >= MenorEnFija && magnitud < MayorEnFija);
}

// Cuatro cifras significativas en notación fija: quien bobina lee metros y gramos, no
// exponentes. Un entero exacto, como la pila de una chapa del catálogo, va sin decimales: no
// tiene nada que redondear.
std::string CuatroCifras(double v) {
    if (v == 0)
        return "0";
    if (v == std::trunc(v))
        return Fijo(v, 0);
    const int orden = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    int decimales = std::clamp(3 - orden, 0, 12);
    // 9.99996 redondea a 10.000: una cifra de más.
    const double escala = std::pow(10.0, decimales);
    if (decimales > 0 && std::round(std::fabs(v) * escala) / escala >= std::pow(10.0, orden + 1))
        --decimales;
    return Fijo(v, decimales);
}

} // namespace

std::string EscribirCifra(double valor, Escritura como, const Formato& formato) {
    const double visto = como == Escritura::Fraccion ? valor * 100 : valor;
    if (!EnEscalaFija(visto))
        return ConSeparador(ConExponente(visto), formato);
    switch (como) {
    case Escritura::Entera:
        return Fijo(visto, 0);
    case Escritura::Diametro:
        return ConSeparador(Fijo(visto, 3), formato);
    case Escritura::Fraccion:
    case Escritura::Porcentaje:
        return ConSeparador(Fijo(visto, DecimalesDePorcentaje), formato);
    case Escritura::Cifras4:
        break;
    }
    return ConSeparador(CuatroCifras(visto), formato);
}

std::string Milimetros(double valor, const Formato& formato) {
    return EscribirCifra(valor, Escritura::Cifras4, formato) + " mm";
}

std::size_t PuntosDeCodigo(std::string_view texto) {
    // Sin std::ranges: la biblioteca de C++ del emscripten de Debian no los tiene.
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Partir(std::string_view parrafo, std::size_t ancho) {
    std::string salida, renglon;
    std::size_t largo = 0;
    while (!parrafo.empty()) {
        const auto fin = parrafo.find(' ');
        const std::string_view palabra = parrafo.substr(0, fin);
        parrafo = fin == std::string_view::npos ? std::string_view{} : parrafo.substr(fin + 1);
        const std::size_t n = PuntosDeCodigo(palabra);
        if (largo > 0 && largo + 1 + n > ancho) {
            salida += renglon + '\n';
            renglon.clear();
            largo = 0;
        }
        if (largo > 0) {
            renglon += ' ';
            ++largo;
        }
        renglon += palabra;
        largo += n;
    }
    if (!renglon.empty())
        salida += renglon + '\n';
    return salida;
}
