/*
 * Builds the non-numeric input message, quoting the decimal separator the caller passes.
 */
#include "Mensajes.h"

std::string MensajeNoNumerico(std::string_view separador) {
    std::string texto = "Debes ingresar sólo números en las cajas de texto, con \"";
    texto += separador;
    texto += "\" como separador decimal.-";
    return texto;
}
