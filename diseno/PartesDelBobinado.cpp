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

std::optional<PartesDelBobinado> CalcularPartesDelBobinado(const Detalle& detalle,
                                                           const Rectangulo& zona) {
    if (!Medida(detalle.a) || !Medida(detalle.ventana_ancho) || !Medida(detalle.ventana_alto) ||
        !Medida(detalle.t1) || !Medida(detalle.t2) || *detalle.a <= 0 ||
        *detalle.ventana_ancho <= 0 || *detalle.ventana_alto <= 0 || !(zona.ancho > 0) ||
        !(zona.alto > 0))
        return std::nullopt;
    // En milímetros: la media lengüeta, las culatas y la pierna exterior miden a/2.
    const double media = *detalle.a / 2;
    const double ancho = *detalle.ventana_ancho;
    const double alto = *detalle.ventana_alto;
    const double t1 = *detalle.t1;
    const double t2 = *detalle.t2;
    const double desborde = std::max(0.0, t1 + t2 - ancho);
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
    const double hasta1 = std::min(t1, ancho);
    const double hasta2 = std::min(t1 + t2, ancho);
    p.primario = rect(media, media, hasta1, alto);
    p.secundario = rect(media + hasta1, media, hasta2 - hasta1, alto);
    if (desborde > 0)
        p.desborde = rect(media + ancho, media, desbordeVisto, alto);
    else
        p.libre = rect(media + hasta2, media, ancho - hasta2, alto);
    p.desbordeCortado = desborde > desbordeVisto;
    return p;
}

std::string DescripcionDelDibujo(const Detalle& d, const Formato& formato) {
    if (!CalcularPartesDelBobinado(d, {0, 0, 1, 1}))
        return std::string(SinDibujo);
    std::string texto = "Ventana de " + Milimetros(*d.ventana_ancho, formato) + " de ancho por " +
                        Milimetros(*d.ventana_alto, formato) +
                        " de alto, junto a la lengüeta central. Contra la lengüeta, el "
                        "primario: " +
                        Milimetros(*d.t1, formato) +
                        "; sobre él, el secundario: " + Milimetros(*d.t2, formato) + ". ";
    const double resto = *d.ventana_ancho - *d.t1 - *d.t2;
    if (resto >= 0)
        texto += "Quedan libres " + Milimetros(resto, formato) + ".";
    else
        texto += "El bobinado no cabe: sobresale " + Milimetros(-resto, formato) +
                 " de la ventana, dibujado en rojo.";
    return texto;
}
