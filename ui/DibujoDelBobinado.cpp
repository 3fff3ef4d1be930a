/*
 * Paints a primary and a secondary winding inside one core window, and chooses the palette-based
 * colours that the drawing of several windings also uses. The widget keeps a copy of the last
 * detail; each paint derives the rectangles from it and from the current size, fills them from the
 * iron outwards and ends with the legend. The legend has a fixed number of rows, and the same row
 * height must be used when reserving its space and when painting it.
 */
#include "DibujoDelBobinado.h"

#include "QtTexto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int RenglonesDeLeyenda = 3;

// The shorter way round the colour wheel: 350 and 10 differ by 340, so their distance is 20.
int DistanciaDeTono(int a, int b) {
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// El dibujo es una imagen para los lectores de pantalla, no un relleno sin nombre.
QAccessibleInterface* InterfazDe(const QString&, QObject* objeto) {
    auto* dibujo = dynamic_cast<DibujoDelBobinado*>(objeto);
    return dibujo != nullptr ? new QAccessibleWidget(dibujo, QAccessible::Graphic) : nullptr;
}

} // namespace

ColoresDelDibujo ColoresDe(const QPalette& paleta) {
    ColoresDelDibujo c;
    c.hierro = paleta.color(QPalette::Mid);
    c.hueco = paleta.color(QPalette::Base);
    c.primario = paleta.color(QPalette::Highlight);
    c.trazo = paleta.color(QPalette::WindowText);
    const bool oscura = paleta.color(QPalette::Window).lightness() < 128;
    c.desborde = oscura ? QColor(255, 96, 96) : QColor(220, 0, 0);
    // Un selector gris no tiene tono: cuenta como el azul de siempre.
    const int tono = c.primario.hslHue() < 0 ? 210 : c.primario.hslHue();
    int mejor = 0;
    // Each candidate is scored by its distance to the nearer of two tones, the primary's and red
    // at 0, and the highest score wins; a tie keeps the earlier one. For a primary of 210 the
    // scores are 40, 90, 50, 70 and 40, so 120 is chosen. Zero can mean "none yet" because it is
    // not a candidate.
    for (const int candidato : {40, 120, 160, 280, 320}) {
        const auto lejania = [&](int t) {
            return std::min(DistanciaDeTono(t, tono), DistanciaDeTono(t, 0));
        };
        if (mejor == 0 || lejania(candidato) > lejania(mejor))
            mejor = candidato;
    }
    c.secundario = QColor::fromHsl(mejor, 150, oscura ? 150 : 120);
    c.trama = oscura ? c.secundario.lighter(150) : c.secundario.darker(170);
    return c;
}

std::optional<PartesDelDibujo> CalcularPartes(const Detalle& detalle, const QRectF& zona) {
    const std::optional<PartesDelBobinado> partes =
        CalcularPartesDelBobinado(detalle, {zona.x(), zona.y(), zona.width(), zona.height()});
    if (!partes)
        return std::nullopt;
    const auto rect = [](const Rectangulo& r) { return QRectF(r.x, r.y, r.ancho, r.alto); };
    const PartesDelBobinado& p = *partes;
    // The values are matched by position, so this order must follow the declaration of
    // PartesDelDibujo. All but the last are rectangles, and the compiler would not notice two of
    // them swapped.
    return PartesDelDibujo{rect(p.hierro),   rect(p.lengueta),   rect(p.ventana),
                           rect(p.primario), rect(p.secundario), rect(p.libre),
                           rect(p.desborde), p.desbordeCortado};
}

DibujoDelBobinado::DibujoDelBobinado(QWidget* padre) : QWidget(padre) {
    [[maybe_unused]] static const bool instalada = [] {
        QAccessible::installFactory(&InterfazDe);
        return true;
    }();
    setAccessibleName(Q(NombreDelDibujo));
}

// A null detail clears both the drawing and its spoken description. The layout is not told, since
// the legend's height does not depend on the detail.
void DibujoDelBobinado::MostrarDetalle(const std::optional<Detalle>& detalle,
                                       const Formato& formato) {
    detalle_ = detalle;
    setAccessibleDescription(detalle_ ? Q(DescripcionDelDibujo(*detalle_, formato)) : QString());
    update();
}

QRectF DibujoDelBobinado::ZonaDeLaChapa() const {
    const int leyenda = RenglonesDeLeyenda * (fontMetrics().height() + 2);
    // With a font 16 high the legend takes 3 rows of 18, so a control of 300 by 300 leaves 292 by
    // 238 for the core.
    return QRectF(rect()).adjusted(4, 4, -4, -4 - leyenda);
}

std::optional<PartesDelDibujo> DibujoDelBobinado::Partes() const {
    if (!detalle_)
        return std::nullopt;
    return CalcularPartes(*detalle_, ZonaDeLaChapa());
}

void DibujoDelBobinado::paintEvent(QPaintEvent*) {
    if (!detalle_)
        return;
    const std::optional<PartesDelDibujo> partes = Partes();
    const ColoresDelDibujo c = ColoresDe(palette());
    QPainter pintor(this);
    // There is a detail but no geometry for it, so a message takes the place of both drawing and
    // legend. Without a detail, the return above leaves the control blank.
    if (!partes) {
        pintor.setPen(c.trazo);
        pintor.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                        Q(SinDibujo));
        return;
    }
    const PartesDelDibujo& p = *partes;
    pintor.fillRect(p.hierro, c.hierro);
    pintor.fillRect(p.ventana, c.hueco);
    pintor.fillRect(p.primario, c.primario);
    pintor.fillRect(p.secundario, c.secundario);
    // A pattern brush paints only its lines, so the solid fill must go first to show between them.
    pintor.fillRect(p.secundario, QBrush(c.trama, Qt::BDiagPattern));
    pintor.setPen(c.trazo);
    pintor.drawRect(p.hierro);
    pintor.drawRect(p.ventana);
    // El eje de la lengüeta: el dibujo muestra solo su mitad.
    pintor.setPen(QPen(c.trazo, 1, Qt::DashDotLine));
    pintor.drawLine(p.lengueta.topLeft(), p.lengueta.bottomLeft());
    // Painted after the outlines so that the overflow stays visible on top of the iron.
    if (!p.desborde.isEmpty()) {
        pintor.fillRect(p.desborde, c.desborde);
        pintor.fillRect(p.desborde, QBrush(c.trazo, Qt::DiagCrossPattern));
        pintor.setPen(QPen(c.desborde, 1));
        pintor.drawRect(p.desborde);
    }
    PintarLeyenda(pintor, p);
}

void DibujoDelBobinado::PintarLeyenda(QPainter& pintor, const PartesDelDibujo& partes) const {
    const ColoresDelDibujo c = ColoresDe(palette());
    struct Entrada {
        QString texto;
        QColor fondo;
        Qt::BrushStyle trama;
        QColor colorDeTrama;
    };
    // The positions matter: the code below picks entries by index, with 2 for the free space and 3
    // for what does not fit.
    std::array<Entrada, 4> entradas{{
        {Q(LeyendaPrimario), c.primario, Qt::NoBrush, {}},
        {Q(LeyendaSecundario), c.secundario, Qt::BDiagPattern, c.trama},
        {Q(LeyendaLibre), c.hueco, Qt::NoBrush, {}},
        {Q(LeyendaNoCabe), c.desborde, Qt::DiagCrossPattern, c.trazo},
    }};
    const int renglon = fontMetrics().height() + 2;
    const int lado = fontMetrics().height() - 2;
    // This is where ZonaDeLaChapa ends: in a control 300 high with rows of 18, 300 - 4 - 54 = 242,
    // the same as 4 + 238.
    int y = height() - 4 - RenglonesDeLeyenda * renglon;
    if (partes.desbordeCortado)
        entradas[3].texto = Q(LeyendaNoCabeCortado);
    // Sin hueco libre, su lugar en la leyenda lo toma lo que no cabe.
    const std::array<std::size_t, 3> cuales{0, 1, partes.desborde.isEmpty() ? 2u : 3u};
    for (const std::size_t k : cuales) {
        const Entrada& e = entradas[k];
        const QRect muestra(4, y + (renglon - lado) / 2, lado, lado);
        pintor.fillRect(muestra, e.fondo);
        if (e.trama != Qt::NoBrush)
            pintor.fillRect(muestra, QBrush(e.colorDeTrama, e.trama));
        pintor.setPen(c.trazo);
        pintor.drawRect(muestra);
        // The text starts 6 pixels after the swatch and stops 4 short of the right edge: with a
        // swatch of 14 and a width of 300, from 24 to 296.
        pintor.drawText(QRect(lado + 10, y, width() - lado - 14, renglon),
                        Qt::AlignLeft | Qt::AlignVCenter, e.texto);
        y += renglon;
    }
}
