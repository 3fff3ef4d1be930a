#pragma once

#include "Aviso.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <array>
#include <string>
#include <string_view>

// El formato con ese separador; las pruebas solo usan separadores válidos.
inline Formato ConSeparador(std::string_view separador) {
    return Formato::ConSeparador(separador).value();
}

// Una hoja vacía con los cuatro datos, en el orden de CamposHoja (f, V1, V2, I2).
inline HojaTrafo HojaConEntradas(std::array<std::string, CamposDeDatos.size()> datos) {
    HojaTrafo hoja;
    for (std::size_t k = 0; k < datos.size(); ++k)
        hoja.*CamposDeDatos[k] = std::move(datos[k]);
    return hoja;
}
