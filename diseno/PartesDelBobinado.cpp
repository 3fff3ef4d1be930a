#include "PartesDelBobinado.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DesbordeMaximoEnVentanas = 2.0;

bool Medida(const Cifra& c) { return c.has_value() && std::isfinite(*c) && *c >= 0; }

// Un espesor escrito como los de la comprobación, con sus mismas cifras y su separador.
std::string Milimetros(double valor, const Formato& formato) {
    return EscribirCifra(valor, Escritura::Cifras4, formato) + " mm";
}

} // namespace

std::optional<OcupacionDeLaVentana> Ocupacion(const Detalle& d) {
    if (!Medida(d.Ku) || !Medida(d.t1) || !Medida(d.t2))
        return std::nullopt;
    // Lo que el bobinado pide del ancho de la ventana: (t1 + t2)/ancho = Ku/FactorDeCobre.
    const double pedido = *d.Ku / FactorDeCobre;
    const double espesor = *d.t1 + *d.t2;
    const double delPrimario = espesor > 0 ? *d.t1 / espesor : 0;
    OcupacionDeLaVentana o;
    if (d.cabe) {
        // Ku <= FactorDeCobre: pedido <= 1 y libre >= 0, sin redondeos que lo contradigan.
        o.primario = pedido * delPrimario;
        o.secundario = pedido - o.primario;
        o.libre = (FactorDeCobre - *d.Ku) / FactorDeCobre;
    } else {
        // Ku > FactorDeCobre: la diferencia es positiva aunque el cociente redondee a 1.
        o.primario = std::min(pedido * delPrimario, 1.0);
        o.secundario = 1 - o.primario;
        o.desborde = (*d.Ku - FactorDeCobre) / FactorDeCobre;
    }
    return o;
}

std::optional<PartesDelBobinado> CalcularPartesDelBobinado(const Detalle& detalle,
                                                           const Rectangulo& zona) {
    const std::optional<OcupacionDeLaVentana> ocupacion = Ocupacion(detalle);
    if (!ocupacion || !Medida(detalle.a) || !Medida(detalle.ventana_ancho) ||
        !Medida(detalle.ventana_alto) || *detalle.a <= 0 || *detalle.ventana_ancho <= 0 ||
        *detalle.ventana_alto <= 0 || !(zona.ancho > 0) || !(zona.alto > 0))
        return std::nullopt;
    // En milímetros: la media lengüeta, las culatas y la pierna exterior miden a/2.
    const double media = *detalle.a / 2;
    const double ancho = *detalle.ventana_ancho;
    const double alto = *detalle.ventana_alto;
    const double desborde = ocupacion->desborde * ancho;
    const double desbordeVisto = std::min(desborde, DesbordeMaximoEnVentanas * ancho);
    const double total = media + ancho + std::max(media, desbordeVisto);
    const double totalAlto = media + alto + media;
    const double escala = std::min(zona.ancho / total, zona.alto / totalAlto);
    const double x0 = zona.x + (zona.ancho - total * escala) / 2;
    const double y0 = zona.y + (zona.alto - totalAlto * escala) / 2;
    const auto rect = [&](double x, double y, double w, double h) {
        return Rectangulo{x0 + x * escala, y0 + y * escala, w * escala, h * escala};
    };

    PartesDelBobinado p;
    p.hierro = rect(0, 0, media + ancho + media, totalAlto);
    p.lengueta = rect(0, 0, media, totalAlto);
    p.ventana = rect(media, media, ancho, alto);
    const double primario = ocupacion->primario * ancho;
    const double secundario = ocupacion->secundario * ancho;
    p.primario = rect(media, media, primario, alto);
    p.secundario = rect(media + primario, media, secundario, alto);
    if (detalle.cabe)
        p.libre = rect(media + primario + secundario, media, ocupacion->libre * ancho, alto);
    else
        p.desborde = rect(media + ancho, media, desbordeVisto, alto);
    p.desbordeCortado = desborde > desbordeVisto;
    return p;
}

std::string DescripcionDelDibujo(const Detalle& d, const Formato& formato) {
    const std::optional<OcupacionDeLaVentana> o = Ocupacion(d);
    if (!o || !CalcularPartesDelBobinado(d, {0, 0, 1, 1}))
        return std::string(SinDibujo);
    const double ancho = *d.ventana_ancho;
    std::string texto = "Ventana de " + Milimetros(ancho, formato) + " de ancho por " +
                        Milimetros(*d.ventana_alto, formato) +
                        " de alto, junto a la lengüeta central. Contra la lengüeta, el "
                        "primario: " +
                        Milimetros(*d.t1, formato) +
                        "; sobre él, el secundario: " + Milimetros(*d.t2, formato) + ". ";
    if (d.cabe)
        texto += "Quedan libres " + Milimetros(o->libre * ancho, formato) + ".";
    else
        texto += "El bobinado no cabe: sobresale " + Milimetros(o->desborde * ancho, formato) +
                 " de la ventana, dibujado en rojo.";
    return texto;
}
