/*
 * Turns a computed winding into rectangles to draw inside a given zone, and into a sentence
 * describing the same picture. Ocupacion gives the shares of the window width,
 * CalcularPartesDelBobinado multiplies them by that width to get millimetres, and the frame from
 * CalcularMarco carries them to the zone. The description goes through the same functions, so it
 * falls back to SinDibujo exactly when there is nothing to draw.
 */
#include "PartesDelBobinado.h"

#include "Escritura.h"

#include <algorithm>
#include <cmath>

namespace {

// Measured in window widths: beyond this the overflow is cut, so that a huge one does not shrink
// the core to nothing.
constexpr double DesbordeMaximoEnVentanas = 2.0;

// Stricter than EsMedida, which admits zero: the sides of the core end up in divisors.
bool Positiva(const Cifra& c) { return EsMedida(c) && *c > 0; }

} // namespace

bool EsMedida(const Cifra& c) { return c.has_value() && std::isfinite(*c) && *c >= 0; }

std::optional<MarcoDeLaVentana> CalcularMarco(const Geometria& geometria, double desborde,
                                              const Rectangulo& zona) {
    // The zone is tested with negated comparisons so that NaN is refused too. From here on both
    // totals are above zero and can be divided by.
    if (!Positiva(geometria.a) || !Positiva(geometria.ventana_ancho) ||
        !Positiva(geometria.ventana_alto) || !(zona.ancho > 0) || !(zona.alto > 0))
        return std::nullopt;
    MarcoDeLaVentana m;
    // En milímetros: la media lengüeta, las culatas y la pierna exterior miden a/2.
    m.media = *geometria.a / 2;
    m.ancho = *geometria.ventana_ancho;
    m.alto = *geometria.ventana_alto;
    // With a window 10 mm wide and an overflow of 35 mm, 20 mm are shown and desbordeCortado
    // becomes true.
    m.desbordeVisto = std::min(desborde, DesbordeMaximoEnVentanas * m.ancho);
    m.desbordeCortado = desborde > m.desbordeVisto;
    // The overflow is drawn over the outer leg, starting at the edge of the window, so the right
    // side reserves the larger of the two and not their sum.
    const double total = m.media + m.ancho + std::max(m.media, m.desbordeVisto);
    const double totalAlto = m.media + m.alto + m.media;
    // The smaller scale fits both directions without distortion. For a = 20 and a window of 10 by
    // 30 mm, the core measures 30 by 50; a zone of 400 by 500 gives 10 units per millimetre, and
    // the 100 left over in width are split into 50 on each side.
    m.escala = std::min(zona.ancho / total, zona.alto / totalAlto);
    m.x0 = zona.x + (zona.ancho - total * m.escala) / 2;
    m.y0 = zona.y + (zona.alto - totalAlto * m.escala) / 2;
    m.hierro = m.EnLaZona(0, 0, m.media + m.ancho + m.media, totalAlto);
    m.lengueta = m.EnLaZona(0, 0, m.media, totalAlto);
    m.ventana = m.EnLaZona(m.media, m.media, m.ancho, m.alto);
    return m;
}

std::optional<OcupacionDeLaVentana> Ocupacion(const Detalle& detalle) {
    const Ajuste& d = detalle.comprobacion.ajuste;
    const Cifra t1 = DelCobre(detalle, 0, &CobreDeBobinado::t);
    const Cifra t2 = DelCobre(detalle, 1, &CobreDeBobinado::t);
    if (!EsMedida(d.Ku) || !EsMedida(t1) || !EsMedida(t2))
        return std::nullopt;
    // Lo que el bobinado pide del ancho de la ventana: (t1 + t2)/ancho = Ku/FactorDeCobre.
    const double pedido = *d.Ku / FactorDeCobre;
    const double espesor = *t1 + *t2;
    // Two thicknesses of zero would give 0/0; the primary's share is then taken as zero.
    const double delPrimario = espesor > 0 ? *t1 / espesor : 0;
    OcupacionDeLaVentana o;
    // With pedido at 0.8 and thicknesses of 3 and 5 mm, the primary takes 0.3 of the width, the
    // secondary 0.5, and 0.2 stays free.
    if (d.cabe) {
        // Ku <= FactorDeCobre: pedido <= 1 y libre >= 0, sin redondeos que lo contradigan.
        o.primario = pedido * delPrimario;
        o.secundario = pedido - o.primario;
        o.libre = (FactorDeCobre - *d.Ku) / FactorDeCobre;
    } else {
        // Ku > FactorDeCobre: la diferencia es positiva aunque el cociente redondee a 1.
        o.primario = std::min(pedido * delPrimario, 1.0);
        // The secondary gets only what remains inside the window, and the excess goes to desborde.
        // If pedido is 1.25 and the primary's share 0.4, the parts are 0.5, 0.5 and 0.25 outside;
        // a primary that fills the window alone leaves the secondary zero.
        o.secundario = 1 - o.primario;
        o.desborde = (*d.Ku - FactorDeCobre) / FactorDeCobre;
    }
    return o;
}

std::optional<PartesDelBobinado> CalcularPartesDelBobinado(const Detalle& detalle,
                                                           const Rectangulo& zona) {
    const std::optional<OcupacionDeLaVentana> ocupacion = Ocupacion(detalle);
    if (!ocupacion)
        return std::nullopt;
    const Geometria& g = detalle.comprobacion.geometria;
    // A missing width becomes zero just to keep the product below defined; CalcularMarco then
    // refuses the geometry.
    const double ancho = EsMedida(g.ventana_ancho) ? *g.ventana_ancho : 0;
    const std::optional<MarcoDeLaVentana> m = CalcularMarco(g, ocupacion->desborde * ancho, zona);
    if (!m)
        return std::nullopt;
    PartesDelBobinado p;
    p.hierro = m->hierro;
    p.lengueta = m->lengueta;
    p.ventana = m->ventana;
    const double primario = ocupacion->primario * ancho;
    const double secundario = ocupacion->secundario * ancho;
    p.primario = m->Franja(0, primario);
    p.secundario = m->Franja(primario, secundario);
    // Just one of the two strips is filled in. The overflow starts at the window's edge and uses
    // the length already cut by the frame, not the full one.
    if (detalle.comprobacion.ajuste.cabe)
        p.libre = m->Franja(primario + secundario, ocupacion->libre * ancho);
    else
        p.desborde = m->Franja(ancho, m->desbordeVisto);
    p.desbordeCortado = m->desbordeCortado;
    return p;
}

std::string DescripcionDelDibujo(const Detalle& d, const Formato& formato) {
    const std::optional<OcupacionDeLaVentana> o = Ocupacion(d);
    // The unit zone serves only to ask whether a drawing exists, and its rectangles are discarded.
    // Passing this test guarantees that the window sides and both thicknesses dereferenced below
    // have values.
    if (!o || !CalcularPartesDelBobinado(d, {0, 0, 1, 1}))
        return std::string(SinDibujo);
    const double ancho = *d.comprobacion.geometria.ventana_ancho;
    std::string texto =
        "Ventana de " + Milimetros(ancho, formato) + " de ancho por " +
        Milimetros(*d.comprobacion.geometria.ventana_alto, formato) +
        " de alto, junto a la lengüeta central. Contra la lengüeta, el "
        "primario: " +
        Milimetros(*DelCobre(d, 0, &CobreDeBobinado::t), formato) +
        "; sobre él, el secundario: " + Milimetros(*DelCobre(d, 1, &CobreDeBobinado::t), formato) +
        ". ";
    // The text gives the whole overflow, even where the drawing cuts it: 35 mm are reported
    // although 20 are shown.
    if (d.comprobacion.ajuste.cabe)
        texto += "Quedan libres " + Milimetros(o->libre * ancho, formato) + ".";
    else
        texto += "El bobinado no cabe: sobresale " + Milimetros(o->desborde * ancho, formato) +
                 " de la ventana, dibujado en rojo.";
    return texto;
}
