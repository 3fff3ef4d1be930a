#pragma once

// Flujo de datos: la ventana principal (o dalverin-calc) llena las cuatro entradas de una
// HojaTrafo y llama a Calcular. Calcular lee cada operando del texto de un campo y escribe
// cada resultado como texto; los pasos siguientes leen de nuevo ese texto, nunca el número
// calculado. Al final BuscarCalibre llena sección normalizada, diámetro y calibre de cada
// bobinado desde TablaAWG. Todo aviso al usuario sale por Aviso.

#include <algorithm>
#include <array>
#include <cstddef>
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

// De dónde sale el texto de un campo: lo escribe el usuario, lo escriben las fórmulas de
// Calcular, o lo copia BuscarCalibre de una fila de TablaAWG.
enum class Origen { Dato, Formula, Tabla };

using CampoDeHoja = std::string HojaTrafo::*;

// Describe un campo de la hoja: su nombre (el de la caja de texto que lo muestra), el
// símbolo y la unidad con que lo ve el usuario. Las secciones de alambre van en mm²:
// S1 = I1 / D con D en A/mm².
struct CampoHoja {
    std::string_view Nombre;
    std::string_view Simbolo;
    std::string_view Unidad; // vacía si la magnitud no tiene unidad
    CampoDeHoja Campo;
    Origen Sale;
};

inline constexpr std::array<CampoHoja, 19> CamposHoja{{
    {"Frecuencia", "f", "Hz", &HojaTrafo::Frecuencia, Origen::Dato},
    {"Tension1", "V1", "V", &HojaTrafo::Tension1, Origen::Dato},
    {"Tension2", "V2", "V", &HojaTrafo::Tension2, Origen::Dato},
    {"Corriente2", "I2", "A", &HojaTrafo::Corriente2, Origen::Dato},
    {"Potencia", "P", "VA", &HojaTrafo::Potencia, Origen::Formula},
    {"Seccion", "S", "cm²", &HojaTrafo::Seccion, Origen::Formula},
    {"Lado", "L", "cm", &HojaTrafo::Lado, Origen::Formula},
    {"Nºesp1", "N1", "Nº esp", &HojaTrafo::Nºesp1, Origen::Formula},
    {"Corriente1", "I1", "A", &HojaTrafo::Corriente1, Origen::Formula},
    {"Seccion1", "S1", "mm²", &HojaTrafo::Seccion1, Origen::Formula},
    {"SeccionNormalizada1", "SN1", "mm²", &HojaTrafo::SeccionNormalizada1, Origen::Tabla},
    {"Nºesp2", "N2", "Nº esp", &HojaTrafo::Nºesp2, Origen::Formula},
    {"Corrientedato", "I2", "A", &HojaTrafo::Corrientedato, Origen::Formula},
    {"Seccion2", "S2", "mm²", &HojaTrafo::Seccion2, Origen::Formula},
    {"SeccionNormalizada2", "SN2", "mm²", &HojaTrafo::SeccionNormalizada2, Origen::Tabla},
    {"DText1", "D1", "mm", &HojaTrafo::DText1, Origen::Tabla},
    {"DText2", "D2", "mm", &HojaTrafo::DText2, Origen::Tabla},
    {"AWG1Text", "AWG 1", "", &HojaTrafo::AWG1Text, Origen::Tabla},
    {"AWG2Text", "AWG 2", "", &HojaTrafo::AWG2Text, Origen::Tabla},
}};

// Los campos de un origen, en el orden de CamposHoja.
template <Origen O> constexpr auto CamposQueSalen() {
    constexpr auto n = static_cast<std::size_t>(std::count_if(
        CamposHoja.begin(), CamposHoja.end(), [](const CampoHoja& c) { return c.Sale == O; }));
    std::array<CampoDeHoja, n> campos{};
    std::size_t k = 0;
    for (const CampoHoja& c : CamposHoja)
        if (c.Sale == O)
            campos[k++] = c.Campo;
    return campos;
}

inline constexpr auto CamposDeDatos = CamposQueSalen<Origen::Dato>();
inline constexpr auto CamposDeFormulas = CamposQueSalen<Origen::Formula>();

// La posición del campo en CamposHoja; todo miembro de texto de la hoja está en la tabla.
constexpr std::size_t IndiceDe(CampoDeHoja campo) {
    std::size_t k = 0;
    while (CamposHoja[k].Campo != campo)
        ++k;
    return k;
}
constexpr const CampoHoja& CampoDe(CampoDeHoja campo) { return CamposHoja[IndiceDe(campo)]; }

// El campo de nombre dado, o nullptr si la hoja no tiene ninguno con ese nombre.
const CampoHoja* BuscarCampo(std::string_view nombre);
