#pragma once

// Flujo de datos: la ventana principal (o dalverin-calc) llena las cuatro entradas de una
// HojaTrafo y llama a Calcular. Calcular lee cada operando del texto de un campo y escribe
// cada resultado como texto; los pasos siguientes leen de nuevo ese texto, nunca el número
// calculado. Al final BuscarCalibre llena sección normalizada, diámetro y calibre de cada
// bobinado desde TablaAWG. Todo aviso al usuario sale por Aviso.

#include <array>
#include <string>
#include <string_view>

struct HojaTrafo {
    // Entradas: Calcular nunca las escribe.
    std::string Frecuencia;
    std::string Tension1;
    std::string Tension2;
    std::string Corriente2;
    // Resultados.
    std::string Seccion;
    std::string Lado;
    std::string Corriente1;
    std::string Nºesp1;
    std::string Nºesp2;
    std::string Potencia;
    std::string Corrientedato;
    std::string Seccion1;
    std::string Seccion2;
    std::string SeccionNormalizada1;
    std::string DText1;
    std::string AWG1Text;
    std::string SeccionNormalizada2;
    std::string DText2;
    std::string AWG2Text;

    bool BorrarVisible = false;

    bool operator==(const HojaTrafo&) const = default;
};

// Describe un campo de la hoja: su nombre (el de la caja de texto que lo muestra), el
// símbolo y la unidad con que lo ve el usuario. Las secciones de alambre van en mm²:
// S1 = I1 / D con D en A/mm².
struct CampoHoja {
    std::string_view Nombre;
    std::string_view Simbolo;
    std::string_view Unidad; // vacía si la magnitud no tiene unidad
    std::string HojaTrafo::*Campo;
    bool Entrada;
};

inline constexpr std::array<CampoHoja, 19> CamposHoja{{
    {"Frecuencia", "f", "Hz", &HojaTrafo::Frecuencia, true},
    {"Tension1", "V1", "V", &HojaTrafo::Tension1, true},
    {"Tension2", "V2", "V", &HojaTrafo::Tension2, true},
    {"Corriente2", "I2", "A", &HojaTrafo::Corriente2, true},
    {"Potencia", "P", "VA", &HojaTrafo::Potencia, false},
    {"Seccion", "S", "cm²", &HojaTrafo::Seccion, false},
    {"Lado", "L", "cm", &HojaTrafo::Lado, false},
    {"Nºesp1", "N1", "Nº esp", &HojaTrafo::Nºesp1, false},
    {"Corriente1", "I1", "A", &HojaTrafo::Corriente1, false},
    {"Seccion1", "S1", "mm²", &HojaTrafo::Seccion1, false},
    {"SeccionNormalizada1", "SN1", "mm²", &HojaTrafo::SeccionNormalizada1, false},
    {"Nºesp2", "N2", "Nº esp", &HojaTrafo::Nºesp2, false},
    {"Corrientedato", "I2", "A", &HojaTrafo::Corrientedato, false},
    {"Seccion2", "S2", "mm²", &HojaTrafo::Seccion2, false},
    {"SeccionNormalizada2", "SN2", "mm²", &HojaTrafo::SeccionNormalizada2, false},
    {"DText1", "D1", "mm", &HojaTrafo::DText1, false},
    {"DText2", "D2", "mm", &HojaTrafo::DText2, false},
    {"AWG1Text", "AWG 1", "", &HojaTrafo::AWG1Text, false},
    {"AWG2Text", "AWG 2", "", &HojaTrafo::AWG2Text, false},
}};

// El campo de nombre dado, o nullptr si la hoja no tiene ninguno con ese nombre.
const CampoHoja* BuscarCampo(std::string_view nombre);
