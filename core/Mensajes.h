/*
 * Holds the texts shown to the user: fixed ones as compile-time views, and one built per call
 * because it names the decimal separator.
 */
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view MensajeCajasVacias =
    "Debes completar todas las cajas de texto antes de calcular.-";
inline constexpr std::string_view MensajeCajasNulas =
    "Debes cambiar el valor de algunas o de todas las cajas de texto pues son nulas antes de "
    "calcular.-";
// Calcular shows this when V2·I2 exceeds 400 and also when I2 has no density.
inline constexpr std::string_view MensajePotenciaExcedida =
    "La potencia dada excede la utilización de este cálculo.-";
inline constexpr std::string_view MensajeFueraDeTabla =
    "La sección dada esta fuera de la sección normalizada.-";
inline constexpr std::string_view MensajeFueraDeRango =
    "Los valores dados están fuera del rango de este cálculo.-";

// Nombra el separador decimal vigente, para que el usuario sepa cuál escribir.
std::string MensajeNoNumerico(std::string_view separador);
