#include "DibujoDelBobinado.h"

#include "QtTexto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int RenglonesDeLeyenda = 3;
constexpr double DesbordeMaximoEnVentanas = 2.0;

bool Medida(const Cifra& c) { return c.has_value() && std::isfinite(*c) && *c >= 0; }

// Un espesor escrito como los de la comprobación, con sus mismas cifras y su separador.
QString Milimetros(double valor, const Formato& formato) {
    const auto fila = std::find_if(CifrasDetalle.begin(), CifrasDetalle.end(),
                                   [](const CifraDetalle& c) { return c.Nombre == "t1"; });
    Detalle solo{};
    solo.t1 = valor;
    return Q(CifraATexto(*fila, solo, formato)) + QStringLiteral(" mm");
}

// Las medidas de la chapa y de los bobinados están en toda comprobación, salvo fuera de escala.
QString SinDibujo() {
    return QStringLiteral("Sin dibujo: alguna medida de la ventana o de los bobinados queda "
                          "fuera de escala.");
}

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
    if (!Medida(detalle.a) || !Medida(detalle.ventana_ancho) || !Medida(detalle.ventana_alto) ||
        !Medida(detalle.t1) || !Medida(detalle.t2) || *detalle.a <= 0 ||
        *detalle.ventana_ancho <= 0 || *detalle.ventana_alto <= 0 || zona.isEmpty())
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
    const double escala = std::min(zona.width() / total, zona.height() / totalAlto);
    const QPointF origen(zona.left() + (zona.width() - total * escala) / 2,
                         zona.top() + (zona.height() - totalAlto * escala) / 2);
    const auto rect = [&](double x, double y, double w, double h) {
        return QRectF(origen.x() + x * escala, origen.y() + y * escala, w * escala, h * escala);
    };

    PartesDelDibujo p;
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

DibujoDelBobinado::DibujoDelBobinado(QWidget* padre) : QWidget(padre) {
    [[maybe_unused]] static const bool instalada = [] {
        QAccessible::installFactory(&InterfazDe);
        return true;
    }();
    setAccessibleName(QStringLiteral("Dibujo a escala de una ventana de la chapa"));
}

void DibujoDelBobinado::MostrarDetalle(const std::optional<Detalle>& detalle,
                                       const Formato& formato) {
    detalle_ = detalle;
    const std::optional<PartesDelDibujo> partes = Partes();
    if (!partes) {
        setAccessibleDescription(detalle_ ? SinDibujo() : QString());
        update();
        return;
    }
    const Detalle& d = *detalle_;
    QString texto =
        QStringLiteral("Ventana de %1 de ancho por %2 de alto, junto a la lengüeta "
                       "central. Contra la lengüeta, el primario: %3; sobre él, el "
                       "secundario: %4. ")
            .arg(Milimetros(*d.ventana_ancho, formato), Milimetros(*d.ventana_alto, formato),
                 Milimetros(*d.t1, formato), Milimetros(*d.t2, formato));
    const double resto = *d.ventana_ancho - *d.t1 - *d.t2;
    if (resto >= 0)
        texto += QStringLiteral("Quedan libres %1.").arg(Milimetros(resto, formato));
    else
        texto += QStringLiteral("El bobinado no cabe: sobresale %1 de la ventana, dibujado en "
                                "rojo.")
                     .arg(Milimetros(-resto, formato));
    setAccessibleDescription(texto);
    update();
}

QRectF DibujoDelBobinado::ZonaDeLaChapa() const {
    const int leyenda = RenglonesDeLeyenda * (fontMetrics().height() + 2);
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
    if (!partes) {
        pintor.setPen(c.trazo);
        pintor.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                        SinDibujo());
        return;
    }
    const PartesDelDibujo& p = *partes;
    pintor.fillRect(p.hierro, c.hierro);
    pintor.fillRect(p.ventana, c.hueco);
    pintor.fillRect(p.primario, c.primario);
    pintor.fillRect(p.secundario, c.secundario);
    pintor.fillRect(p.secundario, QBrush(c.trama, Qt::BDiagPattern));
    pintor.setPen(c.trazo);
    pintor.drawRect(p.hierro);
    pintor.drawRect(p.ventana);
    // El eje de la lengüeta: el dibujo muestra solo su mitad.
    pintor.setPen(QPen(c.trazo, 1, Qt::DashDotLine));
    pintor.drawLine(p.lengueta.topLeft(), p.lengueta.bottomLeft());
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
    std::array<Entrada, 4> entradas{{
        {QStringLiteral("Primario (t1)"), c.primario, Qt::NoBrush, {}},
        {QStringLiteral("Secundario (t2)"), c.secundario, Qt::BDiagPattern, c.trama},
        {QStringLiteral("Libre"), c.hueco, Qt::NoBrush, {}},
        {QStringLiteral("No cabe"), c.desborde, Qt::DiagCrossPattern, c.trazo},
    }};
    const int renglon = fontMetrics().height() + 2;
    const int lado = fontMetrics().height() - 2;
    int y = height() - 4 - RenglonesDeLeyenda * renglon;
    if (partes.desbordeCortado)
        entradas[3].texto = QStringLiteral("No cabe (sigue fuera del dibujo)");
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
        pintor.drawText(QRect(lado + 10, y, width() - lado - 14, renglon),
                        Qt::AlignLeft | Qt::AlignVCenter, e.texto);
        y += renglon;
    }
}
