#pragma once

#include "Aviso.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <string>
#include <string_view>
#include <vector>

// Guarda los avisos en orden, en vez de mostrarlos.
class AvisoAnotado : public Aviso {
public:
    void Mostrar(std::string_view texto) override { textos.emplace_back(texto); }
    std::vector<std::string> textos;
};

// Fija el separador decimal mientras dura la prueba y deja "." al terminar.
class SeparadorFijado {
public:
    explicit SeparadorFijado(std::string_view separador) { FijarSeparadorDecimal(separador); }
    ~SeparadorFijado() { FijarSeparadorDecimal("."); }
    SeparadorFijado(const SeparadorFijado&) = delete;
    SeparadorFijado& operator=(const SeparadorFijado&) = delete;
};

inline HojaTrafo HojaConEntradas(std::string f, std::string v1, std::string v2, std::string i2) {
    HojaTrafo hoja;
    hoja.Frecuencia = std::move(f);
    hoja.Tension1 = std::move(v1);
    hoja.Tension2 = std::move(v2);
    hoja.Corriente2 = std::move(i2);
    return hoja;
}
