/*
 * Builds two Spanish sentences for a custom core from figures already computed elsewhere: a
 * warning about high induction and a line giving the VA the core can deliver. Both append optional
 * clauses to a fixed opening, and Formato governs how the numbers are written.
 */
#include "TextoDelNucleo.h"

#include "Escritura.h"

#include <cmath>

namespace {

std::string Cifra4(double valor, const Formato& formato) {
    return EscribirCifra(valor, Escritura::Cifras4, formato);
}

// Dos cifras significativas, hacia abajo: el núcleo da al menos eso.
double DosCifrasHaciaAbajo(double valor) {
    // The step is the place value of the second significant digit: 347 gives a step of 10 and
    // becomes 340; 31.7 gives 1 and becomes 31. The value must be positive for the logarithm to be
    // finite.
    const double paso = std::pow(10.0, std::floor(std::log10(valor)) - 1);
    return std::floor(valor / paso) * paso;
}

} // namespace

std::string AvisoDeInduccionAlta(const InduccionAlta& alta, const FilaAcero& acero,
                                 const Formato& formato) {
    const std::string maxima = Real64ATexto(alta.maxima, formato) + " T";
    std::string texto = "La inducción de " + Cifra4(alta.B, formato) + " T pasa de " + maxima +
                        ", la máxima del acero " + std::string(acero.Nombre) +
                        ": el núcleo se calentará en vacío y tomará mucha corriente de vacío.";
    // The ratio needs both losses, so the whole sentence is dropped if either has no value.
    if (alta.Pfe && alta.Pfe_maxima)
        texto += " En el hierro se pierden " + Cifra4(*alta.Pfe, formato) + " W, " +
                 Cifra4(*alta.Pfe / *alta.Pfe_maxima, formato) + " veces lo que a " + maxima + ".";
    if (alta.I0 && alta.I0_maxima) {
        const std::string veces =
            Cifra4(*alta.I0 / *alta.I0_maxima, formato) + " veces la de " + maxima + ".";
        // Beyond the steel's curve the current quoted is the one at its last point, so current and
        // ratio are worded as lower bounds.
        if (alta.sobre_la_curva)
            texto += " La corriente de vacío pasa de " + Cifra4(*alta.I0, formato) +
                     " A, la que tomaría a " + Real64ATexto(InduccionesDeLaCurva.back(), formato) +
                     " T, donde termina la curva del acero: más de " + veces;
        else
            texto += " La corriente de vacío es de " + Cifra4(*alta.I0, formato) + " A, " + veces;
    }
    return texto;
}

std::string LoQueDaElNucleo(double VA, LimiteDeCarga limita, const Formato& formato) {
    std::string texto = "Este núcleo da hasta " + Real64ATexto(DosCifrasHaciaAbajo(VA), formato) +
                        " VA con estas tensiones";
    switch (limita) {
    case LimiteDeCarga::Ventana:
        return texto + ": lo limita la ventana";
    case LimiteDeCarga::Temperatura:
        return texto + ": lo limita la temperatura";
    case LimiteDeCarga::Potencia:
        return texto + ": lo limita la potencia que la hoja calcula";
    // With no limiting cause, the sentence ends after the voltages.
    case LimiteDeCarga::Ninguno:
        break;
    }
    return texto;
}
