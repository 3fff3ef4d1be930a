#include "DibujoDeBobinados.h"

#include "DibujoDelBobinado.h"

#include "QtTexto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <array>

namespace {

// Las tramas se alternan para que dos capas vecinas de tono parecido no se confundan.
constexpr std::array<Qt::BrushStyle, 4> Tramas{Qt::NoBrush, Qt::BDiagPattern, Qt::FDiagPattern,
                                               Qt::Dense6Pattern};

QAccessibleInterface* InterfazDe(const QString&, QObject* objeto) {
    auto* dibujo = dynamic_cast<DibujoDeBobinados*>(objeto);
    return dibujo != nullptr ? new QAccessibleWidget(dibujo, QAccessible::Graphic) : nullptr;
}

QRectF EnQt(const Rectangulo& r) { return QRectF(r.x, r.y, r.ancho, r.alto); }

} // namespace

std::vector<PinturaDeCapa> PinturasDeCapas(const QPalette& paleta, std::size_t capas) {
    const ColoresDelDibujo c = ColoresDe(paleta);
    const bool oscura = paleta.color(QPalette::Window).lightness() < 128;
    std::vector<PinturaDeCapa> pinturas;
    pinturas.push_back({c.primario, Qt::NoBrush, {}});
    // Los tonos de los secundarios, del segundo color del dibujo de dos bobinados en adelante,
    // repartidos por la rueda sin entrar en los rojos (de 330 a 30 grados).
    const int primero = c.secundario.hslHue();
    for (std::size_t k = 1; k < capas; ++k) {
        int tono = (primero + static_cast<int>(k - 1) * 97) % 300;
        tono = tono < 30 ? tono + 30 : tono;
        const QColor fondo = QColor::fromHsl(tono, 150, oscura ? 150 : (k % 2 ? 120 : 165));
        const QColor trama = oscura ? fondo.lighter(150) : fondo.darker(170);
        pinturas.push_back({fondo, Tramas[k % Tramas.size()], trama});
    }
    return pinturas;
}

DibujoDeBobinados::DibujoDeBobinados(QWidget* padre) : QWidget(padre) {
    [[maybe_unused]] static const bool instalada = [] {
        QAccessible::installFactory(&InterfazDe);
        return true;
    }();
    setAccessibleName(Q(NombreDelDibujo));
    setMinimumSize(220, 260);
}

void DibujoDeBobinados::MostrarResultado(const std::optional<ResultadoDeBobinados>& resultado,
                                         const Formato& formato) {
    resultado_ = resultado;
    if (resultado_ && resultado_->falla != FallaDeBobinados::Ninguna)
        resultado_.reset();
    aEscala_ = true;
    if (resultado_)
        if (const std::optional<CapasDeBobinados> capas =
                CalcularCapasDeBobinados(*resultado_, {0, 0, 1, 1}))
            aEscala_ = capas->aEscala;
    setAccessibleName(Q(aEscala_ ? NombreDelDibujo : NombreDelDibujoNoAEscala));
    setAccessibleDescription(resultado_ ? Q(DescripcionDeLasCapas(*resultado_, formato))
                                        : QString());
    updateGeometry();
    update();
}

QSize DibujoDeBobinados::sizeHint() const {
    return QSize(260, 200 + RenglonesDeLeyenda() * (fontMetrics().height() + 2));
}

int DibujoDeBobinados::RenglonesDeLeyenda() const {
    // Cada bobinado, lo libre o lo que no cabe y, si algún bobinado se agrandó, que no es a
    // escala.
    return resultado_
               ? static_cast<int>(resultado_->diseno.secundarios.size()) + 2 + (aEscala_ ? 0 : 1)
               : 0;
}

std::optional<CapasDeBobinados> DibujoDeBobinados::Capas(const QRect& lugar,
                                                         const QFont& letra) const {
    if (!resultado_)
        return std::nullopt;
    const int leyenda = RenglonesDeLeyenda() * (QFontMetrics(letra).height() + 2);
    const QRectF zona = QRectF(lugar).adjusted(4, 4, -4, -4 - leyenda);
    return CalcularCapasDeBobinados(*resultado_, {zona.x(), zona.y(), zona.width(), zona.height()});
}

void DibujoDeBobinados::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    Pintar(pintor, rect(), font(), palette());
}

void DibujoDeBobinados::Pintar(QPainter& pintor, const QRect& lugar, const QFont& letra,
                               const QPalette& paleta) const {
    if (!resultado_)
        return;
    const ColoresDelDibujo c = ColoresDe(paleta);
    const std::optional<CapasDeBobinados> capas = Capas(lugar, letra);
    pintor.setFont(letra);
    if (!capas) {
        pintor.setPen(c.trazo);
        pintor.drawText(lugar.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                        Q(SinDibujo));
        return;
    }
    const std::vector<PinturaDeCapa> pinturas = PinturasDeCapas(paleta, capas->capas.size());
    pintor.fillRect(EnQt(capas->hierro), c.hierro);
    pintor.fillRect(EnQt(capas->ventana), c.hueco);
    for (std::size_t k = 0; k < capas->capas.size(); ++k) {
        const QRectF r = EnQt(capas->capas[k].lugar);
        pintor.fillRect(r, pinturas[k].fondo);
        if (pinturas[k].trama != Qt::NoBrush)
            pintor.fillRect(r, QBrush(pinturas[k].colorDeTrama, pinturas[k].trama));
        pintor.setPen(QPen(c.trazo, 0));
        pintor.drawRect(r);
    }
    pintor.setPen(c.trazo);
    pintor.drawRect(EnQt(capas->hierro));
    pintor.drawRect(EnQt(capas->ventana));
    pintor.setPen(QPen(c.trazo, 1, Qt::DashDotLine));
    pintor.drawLine(EnQt(capas->lengueta).topLeft(), EnQt(capas->lengueta).bottomLeft());
    const QRectF desborde = EnQt(capas->desborde);
    if (!desborde.isEmpty()) {
        pintor.fillRect(desborde, c.desborde);
        pintor.fillRect(desborde, QBrush(c.trazo, Qt::DiagCrossPattern));
        pintor.setPen(QPen(c.desborde, 1));
        pintor.drawRect(desborde);
    }

    // La leyenda al pie: cada bobinado con su muestra, y lo libre o lo que no cabe.
    const QFontMetrics medidas(letra);
    const int renglon = medidas.height() + 2;
    const int lado = medidas.height() - 2;
    int y = lugar.bottom() - 4 - RenglonesDeLeyenda() * renglon;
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
    for (std::size_t k = 0; k < capas->capas.size(); ++k)
        entrada(Q(capas->capas[k].nombre), pinturas[k].fondo, pinturas[k].trama,
                pinturas[k].colorDeTrama);
    if (desborde.isEmpty())
        entrada(Q(LeyendaLibre), c.hueco, Qt::NoBrush, {});
    else
        entrada(Q(capas->desbordeCortado ? LeyendaNoCabeCortado : LeyendaNoCabe), c.desborde,
                Qt::DiagCrossPattern, c.trazo);
    if (!capas->aEscala) {
        pintor.setPen(c.trazo);
        pintor.drawText(QRect(lugar.left() + 4, y, lugar.width() - 8, renglon),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        medidas.elidedText(Q(LeyendaNoAEscala), Qt::ElideRight, lugar.width() - 8));
    }
}
