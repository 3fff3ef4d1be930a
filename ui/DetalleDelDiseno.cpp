#include "DetalleDelDiseno.h"

#include "Anunciador.h"
#include "DibujoDelBobinado.h"
#include "HojaDeBobinado.h"
#include "Preferencias.h"
#include "Renglones.h"
#include "TablasDeVentanas.h"

#include "QtTexto.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

using Ventanas::EnPixeles;
using namespace TablaDetalleDelDiseno;

namespace {

// Una cifra de solo lectura que pide el ancho de su texto entero, para que la disposición
// nunca la corte: el de QLineEdit alcanza para 17 «x», y un número con exponente y unidad
// puede pasarlo.
class CajaDeCifra : public QLineEdit {
public:
    explicit CajaDeCifra(QWidget* padre) : QLineEdit(padre) {
        setReadOnly(true);
        // Se lee y se copia con el teclado, como el texto de cualquier caja.
        setFocusPolicy(Qt::StrongFocus);
    }
    QSize sizeHint() const override {
        QSize tamano = QLineEdit::sizeHint();
        const QFontMetrics medidas = fontMetrics();
        const int exceso =
            medidas.horizontalAdvance(text()) - medidas.horizontalAdvance(QLatin1Char('x')) * 17;
        if (exceso > 0)
            tamano.rwidth() += exceso;
        return tamano;
    }
    QSize minimumSizeHint() const override {
        return {sizeHint().width(), QLineEdit::minimumSizeHint().height()};
    }
};

// Una temperatura no necesita más: un texto pegado de un megabyte haría un mensaje, y una
// ventana, más anchos que cualquier pantalla.
constexpr int LargoDelAmbiente = 20;

// Dónde va el grupo de cada etapa. Se leen en el orden de las etapas, de izquierda a derecha
// y de arriba abajo; dos etapas en la misma celda van una bajo otra. Así las dos columnas
// quedan parejas: el cobre, con la mitad de las cifras, al lado del hierro y el calor.
struct LugarDeEtapa {
    Etapa De;
    int Fila, Columna;
};
constexpr std::array<LugarDeEtapa, EtapasDetalle.size()> LugaresDeEtapas{{
    {Etapa::Geometria, 0, 0},
    {Etapa::Ajuste, 0, 1},
    {Etapa::Cobre, 1, 0},
    {Etapa::Hierro, 1, 1},
    {Etapa::Calor, 1, 1},
    {Etapa::Construccion, 0, 0},
}};
constexpr bool CadaEtapaEnSuLugar() {
    for (std::size_t k = 0; k < EtapasDetalle.size(); ++k)
        if (LugaresDeEtapas[k].De != EtapasDetalle[k].De)
            return false;
    return true;
}
static_assert(CadaEtapaEnSuLugar(), "los lugares de las etapas no siguen a EtapasDetalle");

// Los renglones de la nota a la vista; lo demás se desplaza.
constexpr int RenglonesDeLaNota = 6;

} // namespace

DetalleDelDiseno::DetalleDelDiseno()
    : VentanaSecundaria({Ventanas::TituloCon(Titulo), Cliente, Ventanas::Marco::Redimensionable,
                         Ventanas::Barra::ConBoton, Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QString::fromUtf8(TablaDetalleDelDiseno::Nombre));
    LeerPreferencias();
    QWidget* elecciones = CrearElecciones();
    CrearCifras();
    CrearDibujo();
    CrearNota();
    QLayout* botones = CrearBotones();
    Disponer(elecciones, botones);
    anunciador_ = new Anunciador(this);
    OrdenarTabulacion();
    Mostrar();
    AjustarAncho();
    // Con la letra y el estilo que tendrá al mostrarse: la ventana ya no crece sola hasta lo
    // que pide su contenido, que se desplaza.
    ensurePolished();
    AjustarAncho();
    resize(sizeHint().width(), AltoPorOmision);
}

// El área de desplazamiento pediría a lo sumo 36 letras de ancho: la ventana pide lo que
// pide lo que lleva adentro.
QSize DetalleDelDiseno::sizeHint() const { return recorrido_->widget()->sizeHint(); }

QString DetalleDelDiseno::ClaveDeEleccion(const OpcionDeEleccion& opcion) {
    return QString::fromUtf8(TablaDetalleDelDiseno::Nombre) + QLatin1Char('/') + Q(opcion.Nombre);
}

// Se guardan con punto decimal, no con el separador del usuario, para que sigan valiendo si
// cambia su configuración regional. Lo que no se puede leer se deja de lado sin decir nada:
// la elección queda la de omisión.
void DetalleDelDiseno::LeerPreferencias() {
    // Solo lee: si al terminar QSettings intenta de nuevo un cambio que antes no pudo guardar
    // y tampoco puede, el archivo queda como estaba, y eso se dijo cuando se eligió.
    QString noImporta;
    UsarPreferencias(
        [this](QSettings& preferencias) {
            for (const OpcionDeEleccion& opcion : OpcionesDeEleccion) {
                const QVariant valor = preferencias.value(ClaveDeEleccion(opcion));
                if (valor.isValid())
                    opcion.Elegir(valor.toString().toStdString(), Formato{}, eleccion_);
            }
        },
        noImporta);
}

QWidget* DetalleDelDiseno::CrearElecciones() {
    auto* zona = new QWidget(this);
    zona->setObjectName(QStringLiteral("Elecciones"));
    auto* rejilla = new QGridLayout(zona);
    rejilla->setContentsMargins(0, 0, 0, 0);
    for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k) {
        const OpcionDeEleccion& opcion = OpcionesDeEleccion[k];
        const QString nombre = QStringLiteral("eleccion_") + Q(opcion.Nombre);
        auto* etiqueta = new QLabel(Q(opcion.Etiqueta), zona);
        etiqueta->setObjectName(nombre + QStringLiteral("_etiqueta"));
        QWidget* caja;
        if (opcion.Lista != nullptr) {
            auto* lista = new QComboBox(zona);
            for (const std::string_view valor : opcion.Lista())
                lista->addItem(Q(valor));
            lista->setCurrentText(Q(opcion.Escribir(eleccion_, formato_)));
            Ventanas::DecirLoElegido(*lista);
            connect(lista, &QComboBox::currentTextChanged, this,
                    [this, k](const QString& texto) { Elegir(k, texto); });
            listas_[k] = lista;
            caja = lista;
        } else {
            auto* escrita = new QLineEdit(zona);
            escrita->setMaxLength(LargoDelAmbiente);
            // Del ancho de una temperatura con decimales, no de los 17 caracteres de siempre.
            const QFontMetrics medidas = escrita->fontMetrics();
            escrita->setFixedWidth(escrita->sizeHint().width() -
                                   17 * medidas.horizontalAdvance(QLatin1Char('x')) +
                                   medidas.horizontalAdvance(QStringLiteral("-00,00 ")));
            escrita->setText(Q(opcion.Escribir(eleccion_, formato_)));
            // Al terminar de escribir (Enter o al salir de la caja), no a cada tecla: "90"
            // no debe elegir antes 9 °C en el camino.
            // Salir de la caja sin haber escrito nada no es una elección nueva que anunciar.
            connect(escrita, &QLineEdit::editingFinished, this, [this, k, escrita] {
                if (!escrita->isModified())
                    return;
                escrita->setModified(false);
                Elegir(k, escrita->text());
            });
            escritas_[k] = escrita;
            caja = escrita;
        }
        caja->setObjectName(nombre);
        caja->setAccessibleName(Q(opcion.Etiqueta));
        caja->setToolTip(Q(opcion.Descripcion) + QStringLiteral(": ") +
                         Q(opcion.Valores(formato_)) + QLatin1Char('.'));
        // Orca nombra la caja por su etiqueta antes que por su propio nombre accesible.
        etiqueta->setBuddy(caja);
        const int columna = 2 * static_cast<int>(k);
        rejilla->addWidget(etiqueta, 0, columna);
        rejilla->addWidget(caja, 0, columna + 1);
    }
    rejilla->setColumnStretch(rejilla->columnCount(), 1);
    mensaje_ = new QLabel(zona);
    mensaje_->setObjectName(QStringLiteral("MensajeDeEleccion"));
    mensaje_->setWordWrap(true);
    mensaje_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mensaje_->hide();
    rejilla->addWidget(mensaje_, 1, 0, 1, rejilla->columnCount());
    sinRecordar_ = new QLabel(zona);
    sinRecordar_->setObjectName(QStringLiteral("EleccionSinRecordar"));
    sinRecordar_->setWordWrap(true);
    sinRecordar_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sinRecordar_->hide();
    rejilla->addWidget(sinRecordar_, 2, 0, 1, rejilla->columnCount());
    return zona;
}

// Un grupo por etapa, con su título y sus cifras en renglones de etiqueta y valor: la chapa
// encabeza su grupo y las decisiones lo cierran, como en el texto de la comprobación.
void DetalleDelDiseno::CrearCifras() {
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("Etapas"));
    auto* rejilla = new QGridLayout(contenido);
    std::map<std::pair<int, int>, QVBoxLayout*> celdas;
    const auto renglon = [&](QFormLayout* grupo, std::string_view nombre,
                             std::string_view etiquetaDelUsuario) {
        auto* etiqueta = new QLabel(Q(etiquetaDelUsuario));
        etiqueta->setObjectName(Q(nombre) + QStringLiteral("_etiqueta"));
        auto* caja = new CajaDeCifra(nullptr);
        caja->setObjectName(Q(nombre));
        caja->setAccessibleName(Q(etiquetaDelUsuario));
        etiqueta->setBuddy(caja);
        grupo->addRow(etiqueta, caja);
        cajas_.push_back(caja);
        return caja;
    };
    const RenglonesDeResultado forma = FormaDelDetalle();
    for (std::size_t e = 0; e < forma.size(); ++e) {
        const BloqueDeResultados& bloque = forma[e];
        auto* caja = new QGroupBox(Q(bloque.titulo), contenido);
        caja->setObjectName(QStringLiteral("etapa_") + QString::number(e));
        auto* grupo = new QFormLayout(caja);
        grupo->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        for (const RenglonDeResultado& r : bloque.renglones)
            renglon(grupo, r.clave, r.etiqueta);
        const LugarDeEtapa& lugar = LugaresDeEtapas[e];
        QVBoxLayout*& celda = celdas[{lugar.Fila, lugar.Columna}];
        if (celda == nullptr) {
            celda = new QVBoxLayout;
            rejilla->addLayout(celda, lugar.Fila, lugar.Columna);
        }
        celda->addWidget(caja);
    }
    for (const auto& [lugar, celda] : celdas)
        celda->addStretch(1);
    // La hoja de bobinado, bajo las dos columnas: un renglón por paso, en el orden en que se
    // bobina.
    hojaDeBobinado_ = new QGroupBox(contenido);
    hojaDeBobinado_->setObjectName(QStringLiteral("HojaDeBobinado"));
    new QVBoxLayout(hojaDeBobinado_);
    rejilla->addWidget(hojaDeBobinado_, 2, 0, 1, 2);
    cifras_ = new QScrollArea(this);
    cifras_->setObjectName(QStringLiteral("Cifras"));
    cifras_->setWidgetResizable(true);
    cifras_->setWidget(contenido);
    // No es una parada de Tab, que no mostraría nada: se recorre de cifra en cifra.
    cifras_->setFocusPolicy(Qt::NoFocus);
    // Al tabular hacia una cifra fuera de la vista, la vista va a ella.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
        if (ahora != nullptr && cifras_->widget()->isAncestorOf(ahora))
            cifras_->ensureWidgetVisible(ahora);
    });
}

void DetalleDelDiseno::CrearDibujo() {
    dibujo_ = new DibujoDelBobinado(this);
    dibujo_->setObjectName(QString::fromUtf8(Dibujo.Nombre));
    // El ancho de la página, para que las dos dibujen a la misma escala.
    dibujo_->setFixedWidth(EnPixeles(Dibujo.Lugar).width());
    dibujo_->setMinimumHeight(dibujo_->fontMetrics().height() * 16);
}

void DetalleDelDiseno::CrearNota() {
    nota_ = new QPlainTextEdit(this);
    nota_->setObjectName(QString::fromUtf8(Nota.Nombre));
    nota_->setAccessibleName(QStringLiteral("Veredicto, avisos y supuestos"));
    nota_->setReadOnly(true);
    nota_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    nota_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    nota_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int margen =
        2 * (nota_->frameWidth() + static_cast<int>(nota_->document()->documentMargin()));
    nota_->setFixedHeight(nota_->fontMetrics().lineSpacing() * RenglonesDeLaNota + margen);
}

QLayout* DetalleDelDiseno::CrearBotones() {
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    const auto crear = [this, fila](const ControlFijo& control) {
        auto* boton = new QPushButton(QString::fromUtf8(control.Leyenda), this);
        boton->setObjectName(QString::fromUtf8(control.Nombre));
        fila->addWidget(boton);
        return boton;
    };
    QPushButton* copiar = crear(Copiar);
    copiar->setToolTip(QStringLiteral("Copia la comprobación como texto, igual que "
                                      "dalverin-calc --detalle.-"));
    connect(copiar, &QPushButton::clicked, this, &DetalleDelDiseno::Copiar_Click);
    connect(crear(Salir), &QPushButton::clicked, this, &DetalleDelDiseno::Salir_Click);
    return fila;
}

// De arriba abajo: los datos de la comprobación, las elecciones, las cifras con el dibujo a su
// derecha, la nota y los botones. Solo las cifras crecen con la ventana.
void DetalleDelDiseno::Disponer(QWidget* elecciones, QLayout* botones) {
    datos_ = new QLabel(this);
    datos_->setObjectName(QStringLiteral("Datos"));
    datos_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont negrita = datos_->font();
    negrita.setBold(true);
    datos_->setFont(negrita);
    // Sin diseño que comprobar, lo que falta deja su lugar vacío: la ventana no cambia de
    // tamaño ni de forma con cada Calcular y Borrar.
    for (QWidget* ocultable : std::initializer_list<QWidget*>{datos_, cifras_, dibujo_}) {
        QSizePolicy politica = ocultable->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        ocultable->setSizePolicy(politica);
    }
    auto* medio = new QHBoxLayout;
    medio->addWidget(cifras_, 1);
    medio->addWidget(dibujo_);
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("Contenido"));
    auto* todo = new QVBoxLayout(contenido);
    todo->addWidget(datos_);
    todo->addWidget(elecciones);
    todo->addLayout(medio, 1);
    todo->addWidget(nota_);
    // En una pantalla más chica que la ventana, lo de arriba se recorre, como Varios bobinados:
    // lo que no entra a lo ancho se desplaza, y nada queda fuera de la pantalla. Los botones
    // quedan fuera del recorrido, siempre a la vista: Copiar tiene el foco al abrir, y si
    // estuviera adentro la vista iría a él y se abriría corrida a la derecha y abajo, con las
    // etiquetas fuera.
    recorrido_ = new QScrollArea(this);
    recorrido_->setObjectName(QStringLiteral("Recorrido"));
    recorrido_->setWidgetResizable(true);
    recorrido_->setFrameShape(QFrame::NoFrame);
    recorrido_->setFocusPolicy(Qt::NoFocus);
    recorrido_->setWidget(contenido);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(recorrido_, 1);
    const QMargins margenes = todo->contentsMargins();
    botones->setContentsMargins(margenes.left(), 0, margenes.right(), margenes.bottom());
    exterior->addLayout(botones);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
        if (ahora != nullptr && recorrido_->widget()->isAncestorOf(ahora))
            recorrido_->ensureWidgetVisible(ahora);
    });
}

// Las elecciones, las cifras en el orden en que se leen, la nota y los botones; Copiar tiene
// el foco al crear la ventana.
void DetalleDelDiseno::OrdenarTabulacion() {
    QWidget* anterior = nullptr;
    const auto siguiente = [&](QWidget* control) {
        if (anterior != nullptr)
            setTabOrder(anterior, control);
        anterior = control;
    };
    for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k)
        siguiente(listas_[k] != nullptr ? static_cast<QWidget*>(listas_[k]) : escritas_[k]);
    for (QWidget* caja : cajas_)
        siguiente(caja);
    for (const ControlFijo* control : TrasLasCifras)
        siguiente(findChild<QWidget*>(QString::fromUtf8(control->Nombre)));
    findChild<QWidget*>(QString::fromUtf8(Copiar.Nombre))->setFocus();
}

void DetalleDelDiseno::MostrarHoja(const HojaTrafo& hoja, const Formato& formato) {
    if (!(formato == formato_)) {
        formato_ = formato;
        // Lo escrito se vuelve a escribir con el separador del usuario.
        for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k)
            if (escritas_[k] != nullptr && mensaje_->isHidden())
                escritas_[k]->setText(Q(OpcionesDeEleccion[k].Escribir(eleccion_, formato_)));
    }
    hoja_ = hoja;
    Recalcular();
}

// Lo que no sirve no cambia la elección, que sigue siendo la última buena, ni se guarda; el
// porqué queda a la vista junto a las elecciones y en la descripción de la caja, hasta que el
// usuario escriba algo que sirva.
void DetalleDelDiseno::Elegir(std::size_t k, const QString& texto) {
    const OpcionDeEleccion& opcion = OpcionesDeEleccion[k];
    const std::optional<std::string> error =
        opcion.Elegir(texto.toStdString(), formato_, eleccion_);
    // En la caja de la temperatura, el porqué de lo que no sirve; una lista dice lo elegido.
    if (escritas_[k] != nullptr)
        escritas_[k]->setAccessibleDescription(error ? Q(*error) : QString());
    mensaje_->setText(error ? Q(*error) : QString());
    mensaje_->setVisible(error.has_value());
    if (error) {
        anunciador_->Anunciar(Q(*error));
        return;
    }
    // Las preferencias no son el documento del usuario: que no se recuerden no merece una caja
    // que lo interrumpa a cada cambio. Se dice en la ventana, bajo las elecciones, y en el
    // anuncio del cambio, hasta que una elección se vuelva a recordar.
    QString porque;
    const bool recordada = GuardarPreferencia(ClaveDeEleccion(opcion),
                                              Q(opcion.Escribir(eleccion_, Formato{})), porque);
    const QString sinRecordar =
        recordada ? QString()
                  : QStringLiteral("Esta elección no se recordará la próxima vez: ") + porque +
                        QLatin1Char('.');
    sinRecordar_->setText(sinRecordar);
    sinRecordar_->setVisible(!recordada);
    // Orca no dice el cambio de una lista ni de su descripción: lo oye en este anuncio, con el
    // veredicto que resulta.
    QString cambio = Q(opcion.Etiqueta) + QStringLiteral(": ") + texto.trimmed();
    if (!recordada)
        cambio += QStringLiteral(". ") + sinRecordar.chopped(1);
    Recalcular(cambio);
}

void DetalleDelDiseno::Recalcular(const QString& cambio) {
    detalle_ = hoja_ ? DetalleDeLaHoja(*hoja_, formato_, eleccion_) : std::nullopt;
    // Tras la avalancha de cambios de las cifras: ver AnunciarLuego.
    if (!cambio.isEmpty())
        anunciador_->AnunciarLuego(
            cambio + QStringLiteral(". ") +
            (detalle_ ? Q(VeredictoDetalle(*detalle_, formato_)) : Q(MensajeSinDetalle)));
    Mostrar();
}

void DetalleDelDiseno::Mostrar() {
    const bool hay = detalle_.has_value();
    datos_->setVisible(hay);
    cifras_->setVisible(hay);
    dibujo_->setVisible(hay);
    dibujo_->MostrarDetalle(detalle_, formato_);
    if (!hay) {
        for (QLineEdit* caja : cajas_)
            caja->clear();
        datos_->clear();
        texto_ = Q(MensajeSinDetalle) + QLatin1Char('\n');
        nota_->setPlainText(Q(MensajeSinDetalle));
        return;
    }
    const Detalle& detalle = *detalle_;
    datos_->setText(Q(DatosDeLaComprobacion(*hoja_)));
    // La lista tiene siempre los renglones de FormaDelDetalle, con que se armaron las cajas.
    std::size_t k = 0;
    for (const BloqueDeResultados& bloque : RenglonesDelDetalle(detalle))
        for (const RenglonDeResultado& renglon : bloque.renglones) {
            QLineEdit* caja = cajas_[k++];
            caja->setText(Q(ValorConUnidad(renglon, formato_)));
            caja->setCursorPosition(0);
            const QString motivo = Q(MotivoDelRenglon(renglon));
            caja->setToolTip(motivo);
            caja->setAccessibleDescription(motivo);
            caja->updateGeometry();
        }
    MostrarPasos(detalle);
    AjustarAncho();
    texto_ = Q(TextoParaCopiar(*hoja_, detalle, formato_));
    nota_->setPlainText(Q(NotaDetalle(detalle, formato_)));
}

void DetalleDelDiseno::MostrarPasos(const Detalle& detalle) {
    for (QLabel* paso : pasos_)
        delete paso;
    pasos_.clear();
    // El primer renglón del bloque es su título; cada uno de los demás, un paso.
    QStringList renglones =
        Q(TextoDeLaHojaDeBobinado(detalle, formato_)).split('\n', Qt::SkipEmptyParts);
    hojaDeBobinado_->setVisible(!renglones.isEmpty());
    hojaDeBobinado_->setTitle(renglones.isEmpty() ? QString() : renglones.takeFirst());
    for (const QString& paso : renglones) {
        auto* renglon = new QLabel(paso, hojaDeBobinado_);
        renglon->setObjectName(QStringLiteral("paso_") + QString::number(pasos_.size() + 1));
        renglon->setWordWrap(true);
        renglon->setTextInteractionFlags(Qt::TextSelectableByMouse);
        hojaDeBobinado_->layout()->addWidget(renglon);
        pasos_.push_back(renglon);
    }
}

// Las cifras se desplazan de arriba abajo, nunca a lo ancho: la ventana es tan ancha como sus
// dos columnas, con la barra de desplazamiento al lado.
void DetalleDelDiseno::AjustarAncho() {
    QWidget* contenido = cifras_->widget();
    contenido->layout()->activate();
    cifras_->setMinimumWidth(contenido->minimumSizeHint().width() +
                             cifras_->verticalScrollBar()->sizeHint().width() +
                             2 * cifras_->frameWidth());
    // Las cifras pueden estar ocultas, y entonces no avisan a la disposición de lo que ahora
    // piden: se olvida lo que cada parte de ella había medido.
    QLayout* disposicion = recorrido_->widget()->layout();
    for (QLayout* parte : disposicion->findChildren<QLayout*>())
        parte->invalidate();
    disposicion->invalidate();
}

void DetalleDelDiseno::Copiar_Click() { QApplication::clipboard()->setText(texto_); }

void DetalleDelDiseno::Salir_Click() { hide(); }

void DetalleDelDiseno::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        Salir_Click();
        return;
    }
    VentanaSecundaria::keyPressEvent(evento);
}
