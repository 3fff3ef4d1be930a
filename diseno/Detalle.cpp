#include "Detalle.h"

#include "Aviso.h"
#include "Calculo.h"

DisenoDeBobinados DisenoDeLaHoja(double f, double V1, double V2, double I2,
                                 const Eleccion& eleccion) {
    return {f, V1, {{"", TipoDeSecundario::Ca, V2, I2}}, eleccion};
}

std::optional<Detalle> ComprobarLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion) {
    const auto leer = [&](const std::string& texto) { return TextoAReal64(texto, formato); };
    const auto f = leer(hoja.Frecuencia);
    const auto V1 = leer(hoja.Tension1);
    const auto V2 = leer(hoja.Tension2);
    const auto I2 = leer(hoja.Corriente2);
    if (!f || !V1 || !V2 || !I2)
        return std::nullopt;
    Detalle d = CalcularBobinados(DisenoDeLaHoja(*f, *V1, *V2, *I2, eleccion));
    if (d.falla != FallaDeBobinados::Ninguna)
        return std::nullopt;
    return d;
}

bool HojaCompleta(const HojaTrafo& hoja, const Formato& formato) {
    HojaTrafo rehecha;
    for (const CampoDeHoja campo : CamposDeDatos)
        rehecha.*campo = hoja.*campo;
    AvisoAnotado avisos;
    Calcular(rehecha, avisos, formato);
    return avisos.textos.empty() && rehecha == hoja;
}

std::optional<Detalle> DetalleDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion) {
    if (!HojaCompleta(hoja, formato))
        return std::nullopt;
    return ComprobarLaHoja(hoja, formato, eleccion);
}

Servicio ServicioDe(const Detalle& d) { return ServicioDe(d.comprobacion); }

Cifra DelNucleo(const Detalle& d, std::size_t k, Cifra BobinadoDelNucleo::*cifra) {
    if (k >= d.nucleo.bobinados.size())
        return std::nullopt;
    return d.nucleo.bobinados[k].*cifra;
}

Cifra DelAlambre(const Detalle& d, std::size_t k, Cifra AlambreDeBobinado::*cifra) {
    if (k >= d.nucleo.bobinados.size())
        return std::nullopt;
    return d.nucleo.bobinados[k].alambre.*cifra;
}

Cifra DelCobre(const Detalle& d, std::size_t k, Cifra CobreDeBobinado::*cifra) {
    if (k >= d.comprobacion.cobre.bobinados.size())
        return std::nullopt;
    return d.comprobacion.cobre.bobinados[k].*cifra;
}

namespace {

const SalidaDeSecundario* Salida(const Detalle& d) {
    const std::vector<CobreDeBobinado>& b = d.comprobacion.cobre.bobinados;
    return b.size() > 1 && b[1].salida ? &*b[1].salida : nullptr;
}

} // namespace

Cifra DeLaSalida(const Detalle& d, Cifra SalidaDeSecundario::*cifra) {
    const SalidaDeSecundario* s = Salida(d);
    return s ? s->*cifra : std::nullopt;
}

Compensacion CompensacionDe(const Detalle& d) {
    const SalidaDeSecundario* s = Salida(d);
    return s ? s->compensacion : Compensacion::FueraDeEscala;
}
