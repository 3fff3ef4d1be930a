#include "DetalleDelDiseno.h"

#include "DibujoDelBobinado.h"
#include "TablasDeVentanas.h"

#include "QtTexto.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using Ventanas::EnPixeles;
using namespace TablaDetalleDelDiseno;

namespace {

QString TextoDeCifra(const CifraDetalle& cifra, const Detalle& detalle, const Formato& formato) {
    const QString valor = Q(CifraATexto(cifra, detalle, formato));
    if (!(detalle.*cifra.Campo).has_value() || cifra.Unidad.empty())
        return valor;
    return valor + QLatin1Char(' ') + Q(cifra.Unidad);
}

} // namespace

DetalleDelDiseno::DetalleDelDiseno()
    : VentanaSecundaria({Ventanas::TituloCon(Titulo), Cliente, Ventanas::Marco::Fijo,
                         Ventanas::Barra::ConBoton, Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QString::fromUtf8(TablaDetalleDelDiseno::Nombre));
    CrearCifras();
    CrearDibujo();
    CrearNota();
    CrearBotones();
    OrdenarTabulacion();
    MostrarDetalle(std::nullopt, Formato{});
}

void DetalleDelDiseno::CrearCifras() {
    for (std::size_t k = 0; k < CifrasDetalle.size(); ++k) {
        const CifraDetalle& cifra = CifrasDetalle[k];
        auto* etiqueta = new QLabel(Q(cifra.Etiqueta), this);
        etiqueta->setObjectName(Q(cifra.Nombre) + QStringLiteral("_etiqueta"));
        etiqueta->setGeometry(EnPixeles(LugarDeEtiqueta(k)));
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* caja = new QLineEdit(this);
        caja->setObjectName(Q(cifra.Nombre));
        caja->setReadOnly(true);
        caja->setGeometry(EnPixeles(LugarDeCaja(k)));
        caja->setAccessibleName(Q(cifra.Etiqueta));
        // Orca nombra la caja por su etiqueta antes que por su propio nombre accesible.
        etiqueta->setBuddy(caja);
        etiquetas_[k] = etiqueta;
        cajas_[k] = caja;
    }
}

void DetalleDelDiseno::CrearDibujo() {
    dibujo_ = new DibujoDelBobinado(this);
    dibujo_->setObjectName(QString::fromUtf8(Dibujo.Nombre));
    dibujo_->setGeometry(EnPixeles(Dibujo.Lugar));
}

void DetalleDelDiseno::CrearNota() {
    nota_ = new QPlainTextEdit(this);
    nota_->setObjectName(QString::fromUtf8(Nota.Nombre));
    nota_->setAccessibleName(QStringLiteral("Veredicto, avisos y supuestos"));
    nota_->setGeometry(EnPixeles(Nota.Lugar));
    nota_->setReadOnly(true);
    nota_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    nota_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    nota_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DetalleDelDiseno::CrearBotones() {
    const auto crear = [this](const ControlFijo& control) {
        auto* boton = new QPushButton(QString::fromUtf8(control.Leyenda), this);
        boton->setObjectName(QString::fromUtf8(control.Nombre));
        boton->setGeometry(EnPixeles(control.Lugar));
        return boton;
    };
    QPushButton* copiar = crear(Copiar);
    copiar->setToolTip(QStringLiteral("Copia la comprobación como texto, igual que "
                                      "dalverin-calc --detalle.-"));
    connect(copiar, &QPushButton::clicked, this, &DetalleDelDiseno::Copiar_Click);
    connect(crear(Salir), &QPushButton::clicked, this, &DetalleDelDiseno::Salir_Click);
}

void DetalleDelDiseno::OrdenarTabulacion() {
    QWidget* anterior = nullptr;
    const auto siguiente = [&](QWidget* control) {
        if (anterior != nullptr)
            setTabOrder(anterior, control);
        anterior = control;
    };
    for (QLineEdit* caja : cajas_)
        siguiente(caja);
    for (const ControlFijo* control : TrasLasCifras)
        siguiente(findChild<QWidget*>(QString::fromUtf8(control->Nombre)));
    findChild<QWidget*>(QString::fromUtf8(Copiar.Nombre))->setFocus();
}

void DetalleDelDiseno::MostrarDetalle(const std::optional<Detalle>& detalle,
                                      const Formato& formato) {
    for (std::size_t k = 0; k < CifrasDetalle.size(); ++k) {
        etiquetas_[k]->setVisible(detalle.has_value());
        cajas_[k]->setVisible(detalle.has_value());
    }
    dibujo_->setVisible(detalle.has_value());
    dibujo_->MostrarDetalle(detalle, formato);
    if (!detalle) {
        for (QLineEdit* caja : cajas_)
            caja->clear();
        texto_ = Q(MensajeSinDetalle) + QLatin1Char('\n');
        nota_->setPlainText(Q(MensajeSinDetalle));
        return;
    }
    for (std::size_t k = 0; k < CifrasDetalle.size(); ++k) {
        const CifraDetalle& cifra = CifrasDetalle[k];
        QLineEdit* caja = cajas_[k];
        caja->setText(TextoDeCifra(cifra, *detalle, formato));
        caja->setCursorPosition(0);
        const bool tiene = (*detalle.*cifra.Campo).has_value();
        const QString motivo = tiene ? QString() : Q(MotivoSinValor(MotivoDe(cifra, *detalle)));
        caja->setToolTip(motivo);
        caja->setAccessibleDescription(motivo);
    }
    texto_ = Q(TextoDetalle(*detalle, formato));
    nota_->setPlainText(Q(NotaDetalle(*detalle, formato)));
}

void DetalleDelDiseno::Copiar_Click() { QApplication::clipboard()->setText(texto_); }

void DetalleDelDiseno::Salir_Click() { hide(); }

std::optional<QPoint> DetalleDelDiseno::LugarJuntoA(const QRect& marcoPrincipal,
                                                    const QMargins& marco, const QSize& cliente,
                                                    const QRect& disponible) {
    const QSize conMarco = cliente.grownBy(marco);
    const int derecha = marcoPrincipal.x() + marcoPrincipal.width();
    const int izquierda = marcoPrincipal.x() - conMarco.width();
    const int finDisponible = disponible.x() + disponible.width();
    int x;
    if (derecha + conMarco.width() <= finDisponible)
        x = derecha;
    else if (izquierda >= disponible.x())
        x = izquierda;
    else
        return std::nullopt;
    // A la altura de la principal, sin salir de la pantalla por abajo; si es más alta que la
    // pantalla, desde arriba.
    const int y =
        std::max(disponible.y(), std::min(marcoPrincipal.y(), disponible.y() + disponible.height() -
                                                                  conMarco.height()));
    return QPoint(x + marco.left(), y + marco.top());
}

void DetalleDelDiseno::ColocarJuntoA(const QWidget& principal) {
    const QScreen* pantalla = principal.screen();
    if (pantalla == nullptr)
        return;
    const QRect marcoPrincipal = principal.frameGeometry();
    const QRect cliente = principal.geometry();
    const QMargins marco(
        cliente.left() - marcoPrincipal.left(), cliente.top() - marcoPrincipal.top(),
        marcoPrincipal.right() - cliente.right(), marcoPrincipal.bottom() - cliente.bottom());
    if (const auto lugar =
            LugarJuntoA(marcoPrincipal, marco, size(), pantalla->availableGeometry()))
        move(*lugar - QPoint(marco.left(), marco.top()));
}

void DetalleDelDiseno::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        Salir_Click();
        return;
    }
    VentanaSecundaria::keyPressEvent(evento);
}
