#include "Form1.h"

#include "Anunciador.h"
#include "Boton.h"
#include "CajaDeTexto.h"
#include "Calculo.h"
#include "DetalleDelDiseno.h"
#include "Mensaje.h"
#include "Salirdeltrafo.h"
#include "VariosBobinados.h"
#include "Ventanas.h"
#include "ayuda/AutordelTrafo.h"
#include "ayuda/Ayuda123.h"
#include "ayuda/VentanasDeTexto.h"

#include "QtTexto.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <vector>

using namespace TablaForm1;

Form1::Form1(Formato formato) : formato_(std::move(formato)) {
    Ventanas::PresentarALosLectores();
    setObjectName(QString::fromUtf8(TablaForm1::Nombre));
    setFont(Ventanas::LetraDeLasVentanas());
    setWindowTitle(QString::fromUtf8(Titulo));
    resize(Ventanas::EnPixeles(Cliente));
    Enfocables enfocables;
    CrearBotones(enfocables);
    CrearCajas(enfocables);
    CrearEtiquetas();
    OrdenarTabulacion(std::move(enfocables));
    CrearAccesoAlDetalle();
    anunciador_ = new Anunciador(this);
    Ventanas::NombresSinBlancos(*this);
    MostrarHoja();
    cajas_.front()->setFocus();
}

void Form1::CrearBotones(Enfocables& enfocables) {
    for (const TablaForm1::Boton& b : Botones) {
        auto* boton = new ::Boton(QString::fromUtf8(b.Leyenda), this);
        boton->setObjectName(QString::fromUtf8(b.Nombre));
        boton->setGeometry(Ventanas::EnPixeles(b.Lugar));
        if (b.Ayuda != nullptr)
            boton->setToolTip(QString::fromUtf8(b.Ayuda));
        boton->setAccessibleDescription(QString::fromUtf8(DescripcionAccesible(b)));
        connect(boton, &QPushButton::clicked, this,
                [this, accion = b.AlPulsar] { Pulsar(accion); });
        if (b.AlPulsar == Accion::Borrar)
            borrar_ = boton;
        enfocables.emplace_back(b.Tabulacion, boton);
    }
}

void Form1::CrearCajas(Enfocables& enfocables) {
    for (const Caja& c : Cajas) {
        const CampoHoja& campo = CampoDe(c.Campo);
        auto* caja = new CajaDeTexto(QString::fromUtf8(DescripcionAccesible(c)), this);
        caja->setObjectName(Q(campo.Nombre));
        caja->setMaxLength(std::numeric_limits<int>::max());
        caja->setGeometry(Ventanas::EnPixeles(c.Lugar));
        caja->setAccessibleName(Q(NombreAccesible(campo)));
        cajas_[IndiceDe(c.Campo)] = caja;
        enfocables.emplace_back(c.Tabulacion, caja);
    }
}

void Form1::CrearEtiquetas() {
    for (const Etiqueta& e : Etiquetas) {
        auto* etiqueta = new QLabel(QString::fromUtf8(e.Leyenda), this);
        etiqueta->setObjectName(QString::fromUtf8(e.Nombre));
        etiqueta->setAlignment(
            Qt::AlignTop | (e.Alineado == Alineacion::Centrada ? Qt::AlignHCenter : Qt::AlignLeft));
        etiqueta->setGeometry(Ventanas::EnPixeles(e.Lugar));
        if (e.Tamano == Medida::AlTexto)
            etiqueta->adjustSize();
        else if (etiqueta->sizeHint().width() > etiqueta->width())
            // Una unidad cortada ("mn" por "mm²") no se lee: la etiqueta crece lo justo, y solo
            // si no cabe en la letra de la ventana.
            etiqueta->resize(etiqueta->sizeHint().width(), etiqueta->height());
        if (e.Ayuda != nullptr)
            etiqueta->setToolTip(QString::fromUtf8(e.Ayuda));
        if (e.Describe != nullptr) {
            QLineEdit* caja = cajas_[IndiceDe(e.Describe)];
            etiqueta->setBuddy(caja);
            // Orca nombra una caja por la etiqueta que la señala, y no por su propio nombre:
            // la etiqueta dice lo mismo que la caja, con su papel y su unidad, y así las dos I2
            // no suenan iguales.
            etiqueta->setAccessibleName(caja->accessibleName());
        }
    }
}

void Form1::OrdenarTabulacion(Enfocables enfocables) {
    std::sort(enfocables.begin(), enfocables.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 1; k < enfocables.size(); ++k)
        setTabOrder(enfocables[k - 1].second, enfocables[k].second);
}

// El detalle no tiene botón: Form1 no cambia a la vista. Se pide con el menú contextual del
// fondo o de una caja de resultado, o con F3, que ninguna caja de texto usa para editar.
void Form1::CrearAccesoAlDetalle() {
    detalle_ = new QAction(QStringLiteral("Detalle del diseño…"), this);
    detalle_->setShortcut(QKeySequence(Qt::Key_F3));
    detalle_->setShortcutContext(Qt::WindowShortcut);
    connect(detalle_, &QAction::triggered, this, [this] { AbrirDetalle(); });
    addAction(detalle_);
    // F4, como F3, no edita en ninguna caja de texto.
    varios_ = new QAction(QStringLiteral("Varios bobinados…"), this);
    varios_->setShortcut(QKeySequence(Qt::Key_F4));
    varios_->setShortcutContext(Qt::WindowShortcut);
    connect(varios_, &QAction::triggered, this, [this] { AbrirVariosBobinados(); });
    addAction(varios_);
    for (std::size_t k = 0; k < CamposHoja.size(); ++k)
        if (CamposHoja[k].Sale != Origen::Dato)
            cajas_[k]->installEventFilter(this);
}

void Form1::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu;
    menu.addAction(detalle_);
    menu.addAction(varios_);
    menu.exec(evento->globalPos());
}

bool Form1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::ContextMenu)
        return QWidget::eventFilter(objeto, evento);
    // Solo las cajas de resultado tienen el filtro: a su menú de siempre se suma el detalle.
    auto* caja = static_cast<QLineEdit*>(objeto);
    QMenu* menu = caja->createStandardContextMenu();
    menu->addSeparator();
    menu->addAction(detalle_);
    menu->addAction(varios_);
    menu->exec(static_cast<QContextMenuEvent*>(evento)->globalPos());
    delete menu;
    return true;
}

void Form1::Pulsar(Accion accion) {
    switch (accion) {
    case Accion::Calcular:
        Calcular_Click();
        return TrasCambiarLaHoja();
    case Accion::Borrar:
        Borrar_Click();
        return TrasCambiarLaHoja();
    case Accion::Ayuda:
        return Ayuda_Click();
    case Accion::Autor:
        return Autor_Click();
    case Accion::Problemasregistrados:
        return Problemasregistrados_Click();
    case Accion::Salir:
        return Salir_Click();
    }
}

void Form1::LeerCajas() {
    for (std::size_t k = 0; k < CamposHoja.size(); ++k)
        hoja_.*CamposHoja[k].Campo = cajas_[k]->text().toStdString();
}

bool Form1::HojaCompleta() const { return ::HojaCompleta(hoja_, formato_); }

// Tras Calcular y Borrar, fuera de sus manejadores (el listado de Form2 los muestra tal
// cual): un lector de pantalla oye los resultados de un cálculo completo, y de uno detenido
// por un mensaje solo el mensaje; la ventana del detalle, si existe, sigue a la hoja.
void Form1::TrasCambiarLaHoja() {
    if (HojaCompleta())
        anunciador_->Anunciar(Q(Anuncio(hoja_)));
    else
        anunciador_->Callar();
    if (DetalleDelDiseno* ventana = Ventanas::Existente<DetalleDelDiseno>())
        ventana->MostrarHoja(hoja_, formato_);
}

// La primera vez se crea junto a esta ventana, no en el centro, donde la taparía; lo mismo
// Varios bobinados.
void Form1::AbrirDetalle() {
    Ventanas::Mostrar<DetalleDelDiseno>([this](DetalleDelDiseno& v) {
        Ventanas::ColocarJuntoA(v, *this);
    }).MostrarHoja(hoja_, formato_);
}

void Form1::AbrirVariosBobinados(const QString& archivo) {
    const auto dato = [this](CampoDeHoja campo) { return cajas_[IndiceDe(campo)]->text(); };
    VariosBobinados& ventana = Ventanas::Mostrar<VariosBobinados>([&](VariosBobinados& v) {
        v.EmpezarCon(formato_, dato(&HojaTrafo::Frecuencia), dato(&HojaTrafo::Tension1),
                     dato(&HojaTrafo::Tension2), dato(&HojaTrafo::Corriente2));
        Ventanas::ColocarJuntoA(v, *this);
    });
    if (!archivo.isEmpty() && ventana.PuedeDescartar())
        ventana.AbrirArchivo(archivo);
}

void Form1::MostrarHoja() {
    for (std::size_t k = 0; k < CamposHoja.size(); ++k) {
        const QString texto = Q(hoja_.*CamposHoja[k].Campo);
        // Solo se toca lo que cambia, para no mover el cursor de una caja que no se escribió.
        if (cajas_[k]->text() != texto) {
            cajas_[k]->setText(texto);
            // Como en una caja clásica, lo que escribe el programa se ve desde su principio.
            cajas_[k]->setCursorPosition(0);
        }
    }
    borrar_->setVisible(hoja_.BorrarVisible);
}

void Form1::AvisoEnPantalla::Mostrar(std::string_view texto) {
    ventana_.MostrarHoja();
    MostrarMensaje(&ventana_, Q(texto));
}

void Form1::closeEvent(QCloseEvent* evento) {
    // El cuadro de cierre termina la aplicación sin preguntar y se lleva las demás ventanas,
    // salvo que un diseño sin guardar pida seguir.
    if (Ventanas::TerminarAplicacion())
        evento->accept();
    else
        evento->ignore();
}

void Form1::keyPressEvent(QKeyEvent* evento) {
    if (!Ventanas::PulsarBotonConEnter(*this, evento))
        QWidget::keyPressEvent(evento);
}

// Manejadores de los botones. El listado de Form2 empieza en esta línea: se arma al
// construir a partir de este archivo.

void Form1::Calcular_Click() {
    LeerCajas();
    Calcular(hoja_, aviso_, formato_);
    MostrarHoja();
}

void Form1::Borrar_Click() {
    hoja_ = HojaTrafo{};
    MostrarHoja();
}

void Form1::Ayuda_Click() { Ventanas::Mostrar<Ayuda123>(); }

void Form1::Autor_Click() { Ventanas::Mostrar<AutordelTrafo>(); }

void Form1::Problemasregistrados_Click() { Ventanas::Mostrar<Form3>(); }

void Form1::Salir_Click() { Ventanas::Mostrar<Salirdeltrafo>(); }
