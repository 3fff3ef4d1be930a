/*
 * Paints a transformer window with its windings and a legend beneath, on screen or on any other
 * paint device. Mostrar stores the result and derives the parts from it once; painting then only
 * reads that state, so Pintar can run at several sizes. For each painting, Partes reserves the
 * legend's height and fits the parts into what is left, and Pintar lays them down from back to
 * front. RenglonesDeLeyenda is shared by both, which keeps the reserved space and the rows drawn
 * in agreement. Colours are derived afresh from the palette each time.
 */
#include "DibujoDeLaVentana.h"

#include "QtTexto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Las tramas se alternan para que dos capas vecinas de tono parecido no se confundan.
constexpr std::array<Qt::BrushStyle, 4> Tramas{Qt::NoBrush, Qt::BDiagPattern, Qt::FDiagPattern,
                                               Qt::Dense6Pattern};

// Hues go round a wheel, so the shorter way counts: 350 and 10 are 20 apart, not 340.
int DistanciaDeTono(int a, int b) {
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// El dibujo es una imagen para los lectores de pantalla, no un relleno sin nombre.
QAccessibleInterface* InterfazDe(const QString&, QObject* objeto) {
    // Qt offers every object to this factory; the null answer for other classes lets it go on to
    // its remaining factories.
    auto* dibujo = dynamic_cast<DibujoDeLaVentana*>(objeto);
    return dibujo != nullptr ? new QAccessibleWidget(dibujo, QAccessible::Graphic) : nullptr;
}

QRectF EnQt(const Rectangulo& r) { return QRectF(r.x, r.y, r.ancho, r.alto); }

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
    // Each candidate scores its distance to the nearer of the primary's hue and red, and the
    // highest score wins; a tie keeps the earlier one. With a primary of 210 the scores are 40,
    // 90, 50, 70 and 40, so 120 is chosen.
    for (const int candidato : {40, 120, 160, 280, 320}) {
        const auto lejania = [&](int t) {
            return std::min(DistanciaDeTono(t, tono), DistanciaDeTono(t, 0));
        };
        if (mejor == 0 || lejania(candidato) > lejania(mejor))
            mejor = candidato;
    }
    c.secundario = QColor::fromHsl(mejor, 150, oscura ? 150 : 120);
    c.trama = oscura ? c.secundario.lighter(150) : c.secundario.darker(170);
    c.carrete = QColor::fromHsl(30, 80, oscura ? 80 : 175);
    c.cinta = QColor::fromHsl(55, 160, oscura ? 110 : 200);
    return c;
}

// The primary's entry is added even when the count is zero, so the list is never empty and Pintar
// can clamp an index to its last element.
std::vector<PinturaDeCapa> PinturasDeCapas(const QPalette& paleta, std::size_t capas) {
    const ColoresDelDibujo c = ColoresDe(paleta);
    const bool oscura = paleta.color(QPalette::Window).lightness() < 128;
    std::vector<PinturaDeCapa> pinturas;
    pinturas.push_back({c.primario, Qt::NoBrush, {}});
    if (capas > 1)
        pinturas.push_back({c.secundario, Tramas[1], c.trama});
    // Los tonos de los demás, del primer secundario en adelante, repartidos por la rueda sin
    // entrar en los rojos (de 330 a 30 grados).
    const int primero = c.secundario.hslHue();
    // Steps of 97 keep consecutive hues well apart. From a first secondary at 120, winding 2 gets
    // 217; winding 3 reaches 314, wraps to 14 and is moved to 44. The results stay between 30 and
    // 299.
    for (std::size_t k = 2; k < capas; ++k) {
        int tono = (primero + static_cast<int>(k - 1) * 97) % 300;
        tono = tono < 30 ? tono + 30 : tono;
        // On a light palette odd and even windings also differ in lightness, which helps when two
        // hues fall close together.
        const QColor fondo = QColor::fromHsl(tono, 150, oscura ? 150 : (k % 2 ? 120 : 165));
        const QColor trama = oscura ? fondo.lighter(150) : fondo.darker(170);
        pinturas.push_back({fondo, Tramas[k % Tramas.size()], trama});
    }
    return pinturas;
}

QRectF PartesEnLaZona::EnPixeles(const ParteDelDibujo& parte) const {
    return EnQt(enLaZona(parte.lugar));
}

// The winding index matters only for Bobinado; for other types it is ignored and the first match
// is returned.
QRectF PartesEnLaZona::De(TipoDeParte tipo, std::size_t bobinado) const {
    for (const ParteDelDibujo& p : partes.partes)
        if (p.tipo == tipo && (tipo != TipoDeParte::Bobinado || p.bobinado == bobinado))
            return EnPixeles(p);
    return {};
}

DibujoDeLaVentana::DibujoDeLaVentana(QWidget* padre, NombresDelDibujo nombres)
    : QWidget(padre), nombres_(nombres) {
    // The static initialiser runs once per process, so creating more drawings doesn't install the
    // factory again.
    [[maybe_unused]] static const bool instalada = [] {
        QAccessible::installFactory(&InterfazDe);
        return true;
    }();
    setAccessibleName(Q(NombreDelDibujo));
}

void DibujoDeLaVentana::Mostrar(const std::optional<ResultadoDeBobinados>& resultado,
                                const Formato& formato) {
    resultado_ = resultado;
    // A failed result is dropped here, so the other methods need only test whether resultado_ is
    // set. partes_ never holds a value without it.
    if (resultado_ && resultado_->falla != FallaDeBobinados::Ninguna)
        resultado_.reset();
    partes_ = resultado_ ? CalcularPartesDelDibujo(*resultado_) : std::nullopt;
    setAccessibleName(Q(!partes_ || partes_->aEscala ? NombreDelDibujo : NombreDelDibujoNoAEscala));
    setAccessibleDescription(resultado_ ? Q(DescripcionDelDibujo(*resultado_, formato, nombres_))
                                        : QString());
    // The legend's row count may have changed, and a derived sizeHint can depend on it; the layout
    // has to ask again before the repaint.
    updateGeometry();
    update();
}

// Three windings take 5 rows: one each, one for the bobbin and one for the free space or overflow.
// The note on scale adds 1, or 2 if its text is wider than the place less 8 pixels, the same width
// Pintar gives it.
int DibujoDeLaVentana::RenglonesDeLeyenda(const QRect& lugar, const QFont& letra) const {
    if (!resultado_)
        return 0;
    const int bobinados = static_cast<int>(resultado_->comprobacion.cobre.bobinados.size());
    int nota = 0;
    if (partes_ && !partes_->aEscala)
        nota =
            QFontMetrics(letra).horizontalAdvance(Q(LeyendaNoAEscala)) > lugar.width() - 8 ? 2 : 1;
    return bobinados + 2 + nota;
}

std::optional<PartesEnLaZona> DibujoDeLaVentana::Partes(const QRect& lugar,
                                                        const QFont& letra) const {
    if (!partes_)
        return std::nullopt;
    // The row height must match the one in Pintar. With a font 16 pixels high, 5 rows reserve 90
    // pixels, and the drawing also keeps a margin of 4 on every side.
    const int leyenda = RenglonesDeLeyenda(lugar, letra) * (QFontMetrics(letra).height() + 2);
    const QRectF zona = QRectF(lugar).adjusted(4, 4, -4, -4 - leyenda);
    const std::optional<EnLaZona> enLaZona =
        Encajar(*partes_, {zona.x(), zona.y(), zona.width(), zona.height()});
    if (!enLaZona)
        return std::nullopt;
    return PartesEnLaZona{*partes_, *enLaZona};
}

std::optional<PartesEnLaZona> DibujoDeLaVentana::Partes() const { return Partes(rect(), font()); }

void DibujoDeLaVentana::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    Pintar(pintor, rect(), font(), palette());
}

void DibujoDeLaVentana::Pintar(QPainter& pintor, const QRect& lugar, const QFont& letra,
                               const QPalette& paleta) const {
    if (!resultado_)
        return;
    const ColoresDelDibujo c = ColoresDe(paleta);
    const std::optional<PartesEnLaZona> dibujo = Partes(lugar, letra);
    pintor.setFont(letra);
    // Without a result nothing is painted at all; with a result whose parts can't be computed or
    // fitted, this text takes the drawing's place.
    if (!dibujo) {
        pintor.setPen(c.trazo);
        pintor.drawText(lugar.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                        Q(SinDibujo));
        return;
    }
    const std::size_t bobinados = resultado_->comprobacion.cobre.bobinados.size();
    const std::vector<PinturaDeCapa> pinturas = PinturasDeCapas(paleta, bobinados);
    // El contorno de la chapa y de la ventana va sobre los bobinados; el desborde, sobre todo.
    for (const ParteDelDibujo& parte : dibujo->partes.partes) {
        const QRectF r = dibujo->EnPixeles(parte);
        switch (parte.tipo) {
        case TipoDeParte::Hierro:
            pintor.fillRect(r, c.hierro);
            break;
        case TipoDeParte::Ventana:
            pintor.fillRect(r, c.hueco);
            break;
        case TipoDeParte::Carrete:
            pintor.fillRect(r, c.carrete);
            break;
        case TipoDeParte::Bobinado: {
            // The clamp keeps the index inside the list if a part names a winding beyond those
            // counted in the result.
            const PinturaDeCapa& p = pinturas[std::min(parte.bobinado, pinturas.size() - 1)];
            pintor.fillRect(r, p.fondo);
            if (p.trama != Qt::NoBrush)
                pintor.fillRect(r, QBrush(p.colorDeTrama, p.trama));
            // A pen of width 0 is cosmetic: it stays one pixel wide whatever scale the painter
            // has.
            pintor.setPen(QPen(c.trazo, 0));
            pintor.drawRect(r);
            break;
        }
        case TipoDeParte::Margen:
            pintor.fillRect(r, c.hueco);
            pintor.fillRect(r, QBrush(c.trazo, Qt::BDiagPattern));
            break;
        case TipoDeParte::Cinta:
            pintor.fillRect(r, c.cinta);
            break;
        default:
            break;
        }
    }
    pintor.setPen(c.trazo);
    // Pintar sets no brush, so with a painter's default brush these rectangles are outlines and
    // leave the windings visible.
    pintor.drawRect(dibujo->De(TipoDeParte::Hierro));
    pintor.drawRect(dibujo->De(TipoDeParte::Ventana));
    // El eje de la lengüeta: el dibujo muestra solo su mitad.
    const QRectF lengueta = dibujo->De(TipoDeParte::Lengueta);
    pintor.setPen(QPen(c.trazo, 1, Qt::DashDotLine));
    pintor.drawLine(lengueta.topLeft(), lengueta.bottomLeft());
    // Lo que no cabe, en rojo sobre los bobinados que lo ocupan.
    const bool desborda = dibujo->partes.Desborda();
    for (const ParteDelDibujo& parte : dibujo->partes.partes) {
        // Written as a negated comparison so that a width that is not a number is skipped along
        // with zero and negative ones.
        if (parte.tipo != TipoDeParte::Desborde || !(parte.lugar.ancho > 0))
            continue;
        const QRectF desborde = dibujo->EnPixeles(parte);
        pintor.fillRect(desborde, c.desborde);
        pintor.fillRect(desborde, QBrush(c.trazo, Qt::DiagCrossPattern));
        pintor.setPen(QPen(c.desborde, 1));
        pintor.drawRect(desborde);
    }
    // Cada capa, una línea fina por su centro, del largo de sus espiras, en un tono más hondo
    // que el de su bobinado: encima de todo, también de lo que no cabe. Capas más juntas que
    // tres píxeles serían un relleno oscuro que tapa el color: se pinta una de cada tantas.
    const bool oscura = paleta.color(QPalette::Window).lightness() < 128;
    // The very low start lets the first layer of each winding through. After that the distance is
    // measured from the last line drawn, not the last layer seen: centres at 10, 11.5, 13 and 14.5
    // draw only 10 and 13. Layers must come from left to right, since one further left gives a
    // negative distance and is skipped.
    std::vector<double> ultima(bobinados, -1e9);
    for (const ParteDelDibujo& parte : dibujo->partes.partes) {
        // This check guards the indexing of both ultima and pinturas below.
        if (parte.tipo != TipoDeParte::Capa || parte.bobinado >= bobinados)
            continue;
        const QRectF r = dibujo->EnPixeles(parte);
        const double x = r.center().x();
        if (x - ultima[parte.bobinado] < 3)
            continue;
        ultima[parte.bobinado] = x;
        const QColor fondo = pinturas[parte.bobinado].fondo;
        pintor.setPen(
            QPen(oscura ? fondo.lighter(170) : fondo.darker(190), 1, Qt::SolidLine, Qt::FlatCap));
        pintor.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }

    // La leyenda al pie: cada bobinado con su muestra, y lo libre o lo que no cabe.
    const QFontMetrics medidas(letra);
    const int renglon = medidas.height() + 2;
    const int lado = medidas.height() - 2;
    const int renglones = RenglonesDeLeyenda(lugar, letra);
    // Rows start as far above the lower edge as Partes reserved, so the legend doesn't run into
    // the drawing.
    int y = lugar.bottom() - 4 - renglones * renglon;
    // Each call moves y down one row, so the order of the calls is the order of the legend. Text
    // too long for its row is cut with an ellipsis.
    const auto entrada = [&](const QString& texto, const QColor& fondo, Qt::BrushStyle trama,
                             const QColor& colorDeTrama) {
        const QRect muestra(lugar.left() + 4, y + (renglon - lado) / 2, lado, lado);
        pintor.fillRect(muestra, fondo);
        if (trama != Qt::NoBrush)
            pintor.fillRect(muestra, QBrush(colorDeTrama, trama));
        pintor.setPen(c.trazo);
        pintor.drawRect(muestra);
        pintor.drawText(QRect(muestra.right() + 6, y, lugar.width() - lado - 14, renglon),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        medidas.elidedText(texto, Qt::ElideRight, lugar.width() - lado - 14));
        y += renglon;
    };
    for (std::size_t k = 0; k < bobinados; ++k)
        entrada(Q(LeyendaDelBobinado(*resultado_, k, nombres_)), pinturas[k].fondo,
                pinturas[k].trama, pinturas[k].colorDeTrama);
    entrada(Q(LeyendaCarrete), c.carrete, Qt::BDiagPattern, c.trazo);
    entrada(Q(LeyendaDelHueco(dibujo->partes)), desborda ? c.desborde : c.hueco,
            desborda ? Qt::DiagCrossPattern : Qt::NoBrush, c.trazo);
    if (!dibujo->partes.aEscala) {
        // What remains after the windings and the two fixed rows is the 1 or 2 rows that
        // RenglonesDeLeyenda counted for the note.
        const int resto = renglones - static_cast<int>(bobinados) - 2;
        pintor.setPen(c.trazo);
        pintor.drawText(QRect(lugar.left() + 4, y, lugar.width() - 8, resto * renglon),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Q(LeyendaNoAEscala));
    }
}
