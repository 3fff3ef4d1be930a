#include "Vacio.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double V(const Cifra& c) { return c.value_or(NaN); }
Cifra Finita(double x) { return std::isfinite(x) ? Cifra(x) : std::nullopt; }

// La comparación con la máxima de un acero necesita su corriente de vacío, que la curva tiene
// que cubrir.
constexpr bool MaximasEnLaCurva() {
    for (const FilaAcero& acero : Aceros)
        if (!(acero.induccion_maxima_T <= InduccionesDeLaCurva.back()))
            return false;
    return true;
}
static_assert(MaximasEnLaCurva(), "la inducción máxima de un acero pasa de su curva");

// El primario que lleva el mismo núcleo, a la misma tensión, justo a la inducción B: sus
// espiras, su hierro y su corriente de vacío.
Vacio VacioA(double B, const Geometria& g, const Hierro& hierro, const FilaAcero& acero,
             Apilado apilado, double V1, double f) {
    const double masa = V(hierro.masa_hierro);
    const Hierro otro{hierro.masa_hierro, B, Finita(PerdidaEnElHierro(acero, B, f, masa))};
    return CalcularVacio(g, otro, acero, apilado, V1, EspirasCon(V1, f, B, V(g.a), V(g.b)));
}

} // namespace

const FilaApilado& FilaDe(Apilado apilado) {
    for (const FilaApilado& fila : Apilados)
        if (fila.Tipo == apilado)
            return fila;
    return Apilados.front();
}

Cifra CampoMagnetizante(const FilaAcero& acero, double B) {
    const auto& Bs = InduccionesDeLaCurva;
    const auto& Hs = acero.H_A_m;
    if (!(B >= 0) || B > Bs.back())
        return std::nullopt;
    if (B <= Bs.front())
        return Hs.front() * B / Bs.front();
    std::size_t k = 1;
    while (B > Bs[k])
        ++k;
    return Hs[k - 1] + (B - Bs[k - 1]) * (Hs[k] - Hs[k - 1]) / (Bs[k] - Bs[k - 1]);
}

Cifra CaminoMagnetico(const Geometria& g) {
    return Finita(2 * (V(g.ventana_ancho) + V(g.ventana_alto)) + 2.5 * V(g.a));
}

Vacio CalcularVacio(const Geometria& g, const Hierro& hierro, const FilaAcero& acero,
                    Apilado apilado, double V1, double N1) {
    const double B = V(hierro.B);
    Vacio r;
    r.l = CaminoMagnetico(g);
    r.H = CampoMagnetizante(acero, B);
    const double entrehierro = FilaDe(apilado).juntas * EntrehierroDeJunta;
    r.entrehierro = Finita(entrehierro);
    r.sobre_la_curva = B > InduccionesDeLaCurva.back();
    // Los largos en mm, el campo en A/m y µ0 en H/m: los amperios-vuelta de pico.
    const double amperiosVuelta = V(r.H) * V(r.l) / 1000 + entrehierro / 1000 * B / Mu0;
    r.I_mu = Finita(amperiosVuelta / (std::numbers::sqrt2 * N1));
    r.I_c = Finita(V(hierro.Pfe) / V1);
    r.I0 = Finita(std::hypot(V(r.I_mu), V(r.I_c)));
    return r;
}

std::optional<InduccionAlta> InduccionAltaDe(const Geometria& g, const Hierro& hierro,
                                             const Vacio& vacio, const FilaAcero& acero,
                                             Apilado apilado, double V1, double f) {
    const double B = V(hierro.B);
    if (!(B > acero.induccion_maxima_T))
        return std::nullopt;
    InduccionAlta r;
    r.B = B;
    r.maxima = acero.induccion_maxima_T;
    r.Pfe = hierro.Pfe;
    r.sobre_la_curva = vacio.sobre_la_curva;
    const Vacio maxima = VacioA(r.maxima, g, hierro, acero, apilado, V1, f);
    r.Pfe_maxima = Finita(PerdidaEnElHierro(acero, r.maxima, f, V(hierro.masa_hierro)));
    r.I0_maxima = maxima.I0;
    // Sobre la curva, un primario con más espiras, justo en su último punto, ya toma menos que
    // este: la corriente de vacío pasa de la suya.
    r.I0 = vacio.sobre_la_curva
               ? VacioA(InduccionesDeLaCurva.back(), g, hierro, acero, apilado, V1, f).I0
               : vacio.I0;
    return r;
}
