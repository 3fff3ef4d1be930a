/*
 * Turns a calculated sheet, whose figures are texts, into the checked design that the editions
 * show, and gives access to its figures. The sheet is first recalculated to prove it complete,
 * then its texts are parsed into a core with two windings, and ComprobarDiseno runs the remaining
 * stages on that core. A failure along the way yields an empty optional instead of a partial
 * result. The accessors at the end read one figure through a pointer to member and answer with no
 * value when the winding is absent.
 */
#include "Detalle.h"

#include "Aviso.h"
#include "Calculo.h"
#include "TablaAWG.h"

#include <cmath>

DisenoDeBobinados DisenoDeLaHoja(double f, double V1, double V2, double I2,
                                 const Eleccion& eleccion) {
    return {f, V1, {{"", TipoDeSecundario::Ca, V2, I2}}, eleccion};
}

namespace {

// La fila de la tabla cuyo texto de SN es ese: de ella sale el calibre, que vive en la tabla.
const FilaAWG* FilaDeLaHoja(const std::string& SN) {
    for (const FilaAWG& fila : TablaAWG)
        if (fila.SN == SN)
            return &fila;
    return nullptr;
}

} // namespace

std::optional<NucleoDeBobinados> NucleoDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                                SistemaDeAlambre sistema) {
    // A text that fails to parse counts as 0 and clears this flag, so reading runs on to the end
    // and the whole core is dropped there if any figure was bad.
    bool validos = true;
    // Las secciones normalizadas son textos de TablaAWG, con "." en toda configuración.
    const auto leer = [&](const std::string& texto, const Formato& f = {}) {
        const std::optional<double> x = TextoAReal64(texto, f);
        validos = validos && x && std::isfinite(*x) && *x >= 0;
        return x.value_or(0);
    };
    const FilaAWG* fila1 = FilaDeLaHoja(hoja.SeccionNormalizada1);
    const FilaAWG* fila2 = FilaDeLaHoja(hoja.SeccionNormalizada2);
    if (!fila1 || !fila2)
        return std::nullopt;
    NucleoDeBobinados n;
    n.P = leer(hoja.Potencia, formato);
    n.S = leer(hoja.Seccion, formato);
    n.L = leer(hoja.Lado, formato);
    n.V1 = leer(hoja.Tension1, formato);
    n.f = leer(hoja.Frecuencia, formato);
    BobinadoDelNucleo primario;
    primario.V = n.V1;
    primario.I = leer(hoja.Corriente1, formato);
    // With a single secondary, both windings carry the full power of the sheet.
    primario.VA = n.P;
    primario.N = leer(hoja.Nºesp1, formato);
    primario.alambre =
        ElegirAlambre(leer(hoja.Seccion1, formato), fila1->Cota, fila1->AWG, fila1->D, sistema);
    BobinadoDelNucleo secundario;
    secundario.V = leer(hoja.Tension2, formato);
    secundario.I = leer(hoja.Corrientedato, formato);
    secundario.VA = n.P;
    secundario.N = leer(hoja.Nºesp2, formato);
    secundario.alambre =
        ElegirAlambre(leer(hoja.Seccion2, formato), fila2->Cota, fila2->AWG, fila2->D, sistema);
    // The order is fixed: index 0 is the primary and 1 the secondary, as ComprobarLaHoja and
    // Salida expect.
    n.bobinados = {primario, secundario};
    if (!validos)
        return std::nullopt;
    return n;
}

std::optional<Detalle> ComprobarLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion) {
    std::optional<NucleoDeBobinados> nucleo = NucleoDeLaHoja(hoja, formato, eleccion.alambre);
    const std::optional<double> I2 = TextoAReal64(hoja.Corriente2, formato);
    if (!nucleo || !I2 || !std::isfinite(*I2) || *I2 < 0)
        return std::nullopt;
    Detalle d;
    // Must come before the move below, which empties the core. Dereferencing V is sound because
    // NucleoDeLaHoja gives the secondary a value whenever it returns a core.
    d.diseno = DisenoDeLaHoja(nucleo->f, nucleo->V1, *nucleo->bobinados[1].V, *I2, eleccion);
    d.nucleo = std::move(*nucleo);
    // If the choice brings its own core, this replaces the section, side and turns read from the
    // sheet.
    ComprobarDiseno(d);
    return d;
}

bool HojaCompleta(const HojaTrafo& hoja, const Formato& formato) {
    HojaTrafo rehecha;
    // Only the input data are copied, so a result left over from an earlier calculation shows up
    // as a difference in the final comparison.
    for (const CampoDeHoja campo : CamposDeDatos)
        rehecha.*campo = hoja.*campo;
    AvisoAnotado avisos;
    Calcular(rehecha, avisos, formato);
    return avisos.textos.empty() && rehecha == hoja;
}

std::optional<Detalle> DetalleDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion) {
    // ComprobarLaHoja parses the texts but doesn't check that they belong together, so this test
    // has to come first.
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
    // The bound is this stage's own list, which stays empty if the design failed before the copper
    // was calculated.
    if (k >= d.comprobacion.cobre.bobinados.size())
        return std::nullopt;
    return d.comprobacion.cobre.bobinados[k].*cifra;
}

Cifra DelConstruido(const Detalle& d, std::size_t k, Cifra BobinadoConstruido::*cifra) {
    if (k >= d.comprobacion.construccion.bobinados.size())
        return std::nullopt;
    return d.comprobacion.construccion.bobinados[k].*cifra;
}

namespace {

const SalidaDeSecundario* Salida(const Detalle& d) {
    const std::vector<CobreDeBobinado>& b = d.comprobacion.cobre.bobinados;
    // The pointer refers into d and is valid only while d lives unchanged.
    return b.size() > 1 && b[1].salida ? &*b[1].salida : nullptr;
}

} // namespace

Cifra DeLaSalida(const Detalle& d, Cifra SalidaDeSecundario::*cifra) {
    const SalidaDeSecundario* s = Salida(d);
    return s ? s->*cifra : std::nullopt;
}

Compensacion CompensacionDe(const Detalle& d) {
    const SalidaDeSecundario* s = Salida(d);
    // Without an output the answer is FueraDeEscala, the same value a calculated output may hold.
    return s ? s->compensacion : Compensacion::FueraDeEscala;
}
