#include "VariosBobinados.h"

#include "Anunciador.h"
#include "ArchivoDeDiseno.h"
#include "Archivos.h"
#include "DatoDeBobinados.h"
#include "DibujoDeBobinados.h"
#include "EleccionesDeComprobacion.h"
#include "Escritura.h"
#include "HojaDeBobinado.h"
#include "Mensaje.h"
#include "TextoDeBobinados.h"

#include "QtTexto.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <QPagedPaintDevice>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

const QString Titulo = QStringLiteral("Varios bobinados");

// Columnas comes last, so its value is the number of columns, 4, which CrearTabla passes to the
// table.
enum Columna { ColumnaTipo, ColumnaNombre, ColumnaTension, ColumnaCorriente, Columnas };

QString DialogoDeArchivos(bool guardar, const QString& sugerida) {
    const QString filtro = QStringLiteral("Diseños de Dalverin (*%1)").arg(Q(ExtensionDeArchivo));
    QFileDialog dialogo(QApplication::activeWindow(),
                        guardar ? QStringLiteral("Guardar el diseño")
                                : QStringLiteral("Abrir un diseño"),
                        sugerida, filtro);
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type a name that does not exist yet; ExistingFile does not.
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The extension carries its dot, as the filter and the endsWith test need it; the default
    // suffix goes without it.
    dialogo.setDefaultSuffix(Q(ExtensionDeArchivo).mid(1));
    // A cancelled dialog gives an empty path, which Guardar_Click and Abrir_Click take as "do
    // nothing".
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().front();
}

// Holds the function that asks for a path, shared by opening and saving. It starts as the real
// dialog, and PedirArchivosCon writes a replacement through the returned reference.
VariosBobinados::PedidoDeArchivo& PedidoActual() {
    static VariosBobinados::PedidoDeArchivo pedido = &DialogoDeArchivos;
    return pedido;
}

// Takes local files alone, because AbrirArchivo reads a path and not a URL. The extension is
// compared without regard to case, so "A.DALVERIN" passes.
bool EsDiseno(const QUrl& direccion) {
    return direccion.isLocalFile() &&
           direccion.toLocalFile().endsWith(Q(ExtensionDeArchivo), Qt::CaseInsensitive);
}

// Las etiquetas de la tensión y la corriente según el tipo: V e I, o Vcc e Icc.
QString NombreDeTension(const FilaTipoDeSecundario& tipo) {
    return tipo.Rectificado ? QStringLiteral("Vcc") : QStringLiteral("V");
}
QString NombreDeCorriente(const FilaTipoDeSecundario& tipo) {
    return tipo.Rectificado ? QStringLiteral("Icc") : QStringLiteral("I");
}

// Los resultados de un cálculo, como se muestran: en pantalla, renglón por renglón, cada
// etiqueta con su valor en el mismo renglón, que un lector de pantalla lee junto; en la hoja
// impresa, en HTML, un bloque por título con su tabla, que la hoja reparte en columnas.
struct Resultados {
    struct Renglon {
        enum class Tipo { Titulo, Cifra, Parrafo } tipo;
        QString texto; // el título, la etiqueta de la cifra o el párrafo
        QString valor; // el de la cifra
    };
    std::vector<Renglon> renglones;
    QStringList html;
};

// Arma los resultados, y anota el texto de cada cifra mostrada por su clave ("P",
// "Alta.Vcc_carga"), que las pruebas leen como el usuario.
class Hoja {
public:
    explicit Hoja(QMap<QString, QString>& mostradas) : mostradas_(mostradas) {}
    void Titulo(const QString& titulo) {
        Cerrar();
        armados_.renglones.push_back({Resultados::Renglon::Tipo::Titulo, titulo, {}});
        armados_.html << QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"1\">")
                             .arg(titulo.toHtmlEscaped());
        abierta_ = true;
    }
    void Renglon(const QString& clave, const QString& etiqueta, const QString& valor) {
        if (!clave.isEmpty())
            mostradas_[clave] = valor;
        armados_.renglones.push_back({Resultados::Renglon::Tipo::Cifra, etiqueta, valor});
        Actual() += QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;</td><td>%2</td></tr>")
                        .arg(etiqueta.toHtmlEscaped(), valor.toHtmlEscaped());
    }
    void Parrafo(const QString& texto) {
        Cerrar();
        armados_.renglones.push_back({Resultados::Renglon::Tipo::Parrafo, texto, {}});
        Actual() += QStringLiteral("<p>%1</p>").arg(texto.toHtmlEscaped());
    }
    // En la hoja impresa, un bloque propio, que puede ir a otra columna que el anterior.
    void ParrafoAparte(const QString& texto) {
        Cerrar();
        armados_.html << QString();
        Parrafo(texto);
    }
    Resultados Bloques() {
        Cerrar();
        return armados_;
    }

private:
    QString& Actual() {
        if (armados_.html.isEmpty())
            armados_.html << QString();
        return armados_.html.last();
    }
    void Cerrar() {
        if (abierta_)
            Actual() += QStringLiteral("</table>");
        abierta_ = false;
    }
    QMap<QString, QString>& mostradas_;
    Resultados armados_;
    bool abierta_ = false;
};

// En pantalla, cada valor en la misma columna: la de la etiqueta más ancha.
void MostrarResultados(QTextEdit& caja, const Resultados& resultados) {
    const QFontMetrics medidas(caja.font());
    int ancho = 0;
    for (const Resultados::Renglon& r : resultados.renglones)
        if (r.tipo == Resultados::Renglon::Tipo::Cifra)
            ancho = std::max(ancho, medidas.horizontalAdvance(r.texto));
    QTextBlockFormat cifra;
    cifra.setTabPositions({QTextOption::Tab(ancho + medidas.horizontalAdvance(QStringLiteral("  ")),
                                            QTextOption::LeftTab)});
    QTextBlockFormat titulo;
    titulo.setHeadingLevel(3);
    titulo.setTopMargin(medidas.height());
    titulo.setBottomMargin(medidas.height() / 4.0);
    QTextBlockFormat parrafo;
    parrafo.setTopMargin(medidas.height() / 2.0);
    QTextCharFormat normal;
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    negrita.setFontPointSize(caja.font().pointSizeF() * 1.15);

    // Se arma aparte y entra en la caja de una vez: renglón por renglón, cada uno sería un
    // suceso para el lector de pantalla, y un centenar por cálculo lo ahoga.
    QTextDocument documento;
    documento.setDefaultFont(caja.font());
    QTextCursor cursor(&documento);
    bool primero = true;
    for (const Resultados::Renglon& r : resultados.renglones) {
        const bool esTitulo = r.tipo == Resultados::Renglon::Tipo::Titulo;
        const QTextBlockFormat& formato = esTitulo                                     ? titulo
                                          : r.tipo == Resultados::Renglon::Tipo::Cifra ? cifra
                                                                                       : parrafo;
        if (primero) {
            QTextBlockFormat sinMargen = formato;
            sinMargen.setTopMargin(0);
            cursor.setBlockFormat(sinMargen);
        } else {
            cursor.insertBlock(formato);
        }
        primero = false;
        cursor.insertText(r.valor.isEmpty() && r.tipo != Resultados::Renglon::Tipo::Cifra
                              ? r.texto
                              : r.texto + QLatin1Char('\t') + r.valor,
                          esTitulo ? negrita : normal);
    }
    QTextCursor todo(caja.document());
    todo.select(QTextCursor::Document);
    todo.insertFragment(QTextDocumentFragment(&documento));
    // El cursor, que muestra el foco de la caja, queda al principio, no tras el último renglón.
    caja.moveCursor(QTextCursor::Start);
}

Resultados HtmlDeResultados(const ResultadoDeBobinados& r, const Formato& formato,
                            QMap<QString, QString>& mostradas) {
    Hoja hoja(mostradas);
    if (r.falla != FallaDeBobinados::Ninguna) {
        hoja.Parrafo(Q(MensajeDeFalla(r.falla)));
        return hoja.Bloques();
    }
    // La clave de una cifra de un secundario lleva delante el nombre de su capa: "Alta.V".
    for (const BloqueDeResultados& bloque : RenglonesDeBobinados(r, formato)) {
        hoja.Titulo(Q(bloque.titulo));
        const QString prefijo = bloque.secundario
                                    ? Q(NombreDeCapa(r, *bloque.secundario)) + QLatin1Char('.')
                                    : QString();
        for (const RenglonDeResultado& renglon : bloque.renglones)
            hoja.Renglon(prefijo + Q(renglon.clave), Q(renglon.etiqueta),
                         Q(ValorConUnidad(renglon, formato)));
    }
    const Detalle& d = r;
    hoja.Parrafo(Q(VeredictoDetalle(d, formato)));
    for (const std::string& aviso : AvisosDeBobinados(r, formato))
        hoja.Parrafo(Q(aviso));
    // La hoja de bobinado, su propio bloque: su título y un párrafo por paso.
    QStringList renglones = Q(TextoDeLaHojaDeBobinado(r, formato)).split('\n', Qt::SkipEmptyParts);
    if (!renglones.isEmpty()) {
        hoja.Titulo(renglones.takeFirst());
        for (const QString& paso : renglones)
            hoja.Parrafo(paso);
    }
    hoja.ParrafoAparte(Q(SupuestosDeBobinados(r, formato)));
    return hoja.Bloques();
}

// Lo que oye un lector de pantalla tras cada cálculo: la potencia y el veredicto, o la falla.
QString Anuncio(const ResultadoDeBobinados& r, const Formato& formato) {
    if (r.falla != FallaDeBobinados::Ninguna)
        return Q(MensajeDeFalla(r.falla));
    const RenglonesDeResultado lista = RenglonesDeBobinados(r, formato);
    const RenglonDeResultado* potencia = RenglonDe(lista.front(), "P");
    return QStringLiteral("%1 %2. %3")
        .arg(Q(potencia->etiqueta), Q(ValorConUnidad(*potencia, formato)),
             Q(VeredictoDetalle(r, formato)));
}

// Lo que mide una columna con los renglones [desde, hasta) de altos, separados.
double AltoDeColumna(const std::vector<double>& altos, std::size_t desde, std::size_t hasta,
                     double separacion) {
    // The separation goes between items and not before the first. Heights 100, 50 and 30 with a
    // separation of 20 give 100 + 70 + 50 = 220; an empty range gives 0.
    double alto = 0;
    for (std::size_t k = desde; k < hasta; ++k)
        alto += altos[k] + (k > desde ? separacion : 0);
    return alto;
}

// Reparte los altos, en su orden, en a lo sumo tantas columnas, con la más alta lo más baja
// posible; da dónde empieza cada columna. Son pocos bloques: se prueban todos los cortes.
std::vector<std::size_t> RepartirEnColumnas(const std::vector<double>& altos, std::size_t columnas,
                                            double separacion) {
    // Builds the best split for c columns from the best splits for c - 1. With heights 100, 50,
    // 30, separation 20 and two columns, cutting after the first item gives max(100, 50 + 20 + 30)
    // = 100 and cutting after the second gives max(170, 30) = 170, so the columns start at 0 and
    // 1. columnas must be at least 1, because usadas starts there and indexes the tables.
    const std::size_t n = altos.size();
    // Infinity marks splits that cannot be made, such as placing items in zero columns; max
    // carries it along, so they lose against any real height.
    constexpr double Nunca = std::numeric_limits<double>::infinity();
    // mejor[c][i]: la columna más alta al poner los primeros i en c columnas; corte, dónde
    // empieza la última de ellas.
    std::vector<std::vector<double>> mejor(columnas + 1, std::vector<double>(n + 1, Nunca));
    // The extra row and column stand for "no columns" and "no items", so that mejor[0][0] = 0 can
    // be the starting point of the recurrence.
    std::vector<std::vector<std::size_t>> corte(columnas + 1, std::vector<std::size_t>(n + 1, 0));
    mejor[0][0] = 0;
    // j starts at c - 1 because the previous c - 1 columns need at least one item each; this keeps
    // empty columns out of the result.
    for (std::size_t c = 1; c <= columnas; ++c)
        for (std::size_t i = 1; i <= n; ++i)
            for (std::size_t j = c - 1; j < i; ++j) {
                const double alto =
                    std::max(mejor[c - 1][j], AltoDeColumna(altos, j, i, separacion));
                // The strict comparison keeps the earliest cut when two give the same height.
                if (alto < mejor[c][i]) {
                    mejor[c][i] = alto;
                    corte[c][i] = j;
                }
            }
    // Con menos columnas si no hacen falta todas.
    std::size_t usadas = 1;
    // On a tie the smaller number of columns stays. More than n columns cannot be filled with n
    // items, hence the min.
    for (std::size_t c = 1; c <= std::min(columnas, n); ++c)
        if (mejor[c][n] < mejor[usadas][n])
            usadas = c;
    std::vector<std::size_t> comienzos(usadas);
    // Walks back from the last column: its cut is both where it starts and how many items are left
    // for the ones before it. In the example above, c = 2 and i = 3 give start 1, and then c = 1
    // and i = 1 give start 0.
    for (std::size_t c = usadas, i = n; c > 0; --c) {
        comienzos[c - 1] = corte[c][i];
        i = corte[c][i];
    }
    return comienzos;
}

// Lo que encabeza la hoja impresa: el título de la ventana, los datos del diseño de los
// resultados y, si una caja no se lee, su mensaje.
QString CabeceraImpresa(const QString& titulo, const std::optional<DisenoDeBobinados>& calculado,
                        const QString& estado, const Formato& formato) {
    QString datos = QStringLiteral("<h2>%1</h2>").arg(titulo.toHtmlEscaped());
    if (calculado) {
        QStringList renglones{Q(DatosDeBobinados(*calculado, formato))};
        for (std::size_t k = 0; k < calculado->secundarios.size(); ++k)
            renglones << Q(DatosDelSecundario(*calculado, k, formato));
        QStringList elegidas;
        for (const OpcionDeEleccion& opcion : OpcionesDeEleccion)
            elegidas << Q(opcion.Nombre) + QStringLiteral(": ") +
                            Q(opcion.Escribir(calculado->eleccion, formato));
        renglones << elegidas.join(QStringLiteral(", "));
        for (QString& renglon : renglones)
            renglon = renglon.toHtmlEscaped();
        datos += QStringLiteral("<p>%1</p>").arg(renglones.join(QStringLiteral("<br>")));
    }
    // Lo escrito en una caja que no se lee no está en la hoja: sin este aviso, nada en ella
    // diría que sus resultados son de otro diseño.
    if (!estado.isEmpty()) {
        QString aviso = estado;
        if (calculado)
            aviso += QLatin1Char(' ') + Q(ResultadosDelUltimoDiseno);
        datos += QStringLiteral("<p><b>%1</b></p>").arg(aviso.toHtmlEscaped());
    }
    return datos;
}

std::unique_ptr<QTextDocument> DocumentoImpreso(const QString& html, const QFont& letra) {
    auto d = std::make_unique<QTextDocument>();
    d->setDefaultFont(letra);
    d->setHtml(html);
    return d;
}

// Los bloques y el dibujo van en columnas, en su orden, bajo los datos.
constexpr double Separacion = 20;

// Los bloques de resultados, partidos en el ancho de su columna, y sus altos; el último alto
// es el del dibujo, que va tras ellos.
struct BloquesImpresos {
    std::vector<std::unique_ptr<QTextDocument>> documentos;
    double columna = 0;
    std::vector<double> altos;
    double altoDelDibujo = 0;
};

BloquesImpresos ArmarBloques(const QStringList& html, const QFont& letra) {
    // La columna, tan ancha como la tabla más ancha; los párrafos (el veredicto, los avisos)
    // se parten en ella, y a lo sumo mide AnchoMaximo.
    constexpr double AnchoMinimo = 260, AnchoMaximo = 400;
    BloquesImpresos b;
    b.columna = AnchoMinimo;
    for (const QString& bloque : html) {
        b.documentos.push_back(DocumentoImpreso(bloque, letra));
        b.columna = std::max(b.columna, std::min(b.documentos.back()->idealWidth(), AnchoMaximo));
    }
    for (const auto& documento : b.documentos) {
        documento->setTextWidth(b.columna);
        b.altos.push_back(documento->size().height());
    }
    b.altoDelDibujo = b.columna * 1.3;
    b.altos.push_back(b.altoDelDibujo);
    return b;
}

struct Disposicion {
    double escala = 0, ancho = 0, altoDeLaCabecera = 0;
    std::vector<std::size_t> comienzos;
};

// Dónde termina la columna c: donde empieza la siguiente, o tras el último bloque.
std::size_t FinDeColumna(const Disposicion& d, std::size_t c, std::size_t bloques) {
    return c + 1 < d.comienzos.size() ? d.comienzos[c + 1] : bloques;
}

// Cuántas columnas, de una a cuatro, dejan la hoja con la letra más grande.
Disposicion ElegirDisposicion(const BloquesImpresos& b, QTextDocument& cabecera,
                              const QRectF& pagina) {
    Disposicion elegida;
    for (std::size_t columnas = 1; columnas <= 4; ++columnas) {
        Disposicion d;
        d.comienzos = RepartirEnColumnas(b.altos, columnas, Separacion);
        d.ancho = static_cast<double>(d.comienzos.size()) * (b.columna + Separacion) - Separacion;
        cabecera.setTextWidth(d.ancho);
        d.altoDeLaCabecera = cabecera.size().height();
        double alto = 0;
        for (std::size_t c = 0; c < d.comienzos.size(); ++c)
            alto = std::max(alto, AltoDeColumna(b.altos, d.comienzos[c],
                                                FinDeColumna(d, c, b.altos.size()), Separacion));
        d.escala = std::min(pagina.width() / d.ancho,
                            pagina.height() / (d.altoDeLaCabecera + Separacion + alto));
        if (d.escala > elegida.escala)
            elegida = std::move(d);
    }
    return elegida;
}

// Cada bloque en su columna, bajo la cabecera; el dibujo, donde le toca, lo pinta quien lo
// tiene.
void PintarColumnas(QPainter& pintor, const BloquesImpresos& b, const Disposicion& d,
                    const std::function<void(QPainter&, const QRect&)>& pintarDibujo) {
    for (std::size_t c = 0; c < d.comienzos.size(); ++c) {
        double y = d.altoDeLaCabecera + Separacion;
        for (std::size_t k = d.comienzos[c]; k < FinDeColumna(d, c, b.altos.size()); ++k) {
            pintor.save();
            pintor.translate(static_cast<double>(c) * (b.columna + Separacion), y);
            if (k < b.documentos.size())
                PintarEnPapel(pintor, *b.documentos[k]);
            else
                pintarDibujo(pintor, QRect(0, 0, static_cast<int>(b.columna),
                                           static_cast<int>(b.altoDelDibujo)));
            pintor.restore();
            y += b.altos[k] + Separacion;
        }
    }
}

// En la lista, el tipo en pocas palabras, para que se lea entero; la descripción entera va
// en su ayuda y en el título de sus resultados.
QComboBox* ListaDeTipos() {
    // Items follow the order of TiposDeSecundario, and RenombrarFilas, Revisar and ImprimirEn use
    // the current index to look up that array. Sorting the list or adding other items to it would
    // pair rows with the wrong type. The list has no parent, so the caller takes charge of it.
    auto* lista = new QComboBox;
    for (const FilaTipoDeSecundario& tipo : TiposDeSecundario) {
        lista->addItem(Q(tipo.Corto), Q(tipo.Nombre));
        lista->setItemData(lista->count() - 1, Q(tipo.Descripcion), Qt::ToolTipRole);
    }
    lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return lista;
}

// La lista tiene los tipos en el orden de TiposDeSecundario: el renglón elegido es su índice.
const FilaTipoDeSecundario& TipoElegido(const QComboBox& lista) {
    return TiposDeSecundario[static_cast<std::size_t>(std::max(0, lista.currentIndex()))];
}
void ElegirTipo(QComboBox& lista, TipoDeSecundario tipo) {
    lista.setCurrentIndex(static_cast<int>(&FilaDe(tipo) - TiposDeSecundario.data()));
}

} // namespace

VariosBobinados::VariosBobinados()
    : VentanaSecundaria({Titulo,
                         {15600, 9000},
                         Ventanas::Marco::Redimensionable,
                         Ventanas::Barra::ConBoton,
                         Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QStringLiteral("VariosBobinados"));
    setAcceptDrops(true);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    // En una pantalla chica, toda la ventana se recorre: nada queda cortado.
    auto* recorrido = new QScrollArea(this);
    recorrido->setObjectName(QStringLiteral("Recorrido"));
    recorrido->setWidgetResizable(true);
    recorrido->setFrameShape(QFrame::NoFrame);
    // No es una parada de Tab: el teclado la recorre yendo de control en control.
    recorrido->setFocusPolicy(Qt::NoFocus);
    exterior->addWidget(recorrido);
    auto* contenido = new QWidget(recorrido);
    recorrido->setWidget(contenido);

    auto* raiz = new QVBoxLayout(contenido);
    CrearBotonesDeArchivo(*raiz);
    auto* columnas = new QHBoxLayout;
    raiz->addLayout(columnas, 1);
    auto* izquierda = new QVBoxLayout;
    columnas->addLayout(izquierda, 0);
    CrearDatos(*izquierda);
    CrearTabla(*izquierda);
    elecciones_ = new EleccionesDeComprobacion(formato_, contenido);
    elecciones_->setObjectName(QStringLiteral("Elecciones"));
    elecciones_->alCambiar = [this] {
        cambio_ = elecciones_->UltimoCambio();
        TrasEditar();
    };
    // Lo que sobra de alto va a la tabla, que muestra más renglones sin desplazarse.
    izquierda->addWidget(elecciones_);
    CrearResultados(*columnas);
    anunciador_ = new Anunciador(this);

    // Entra en la pantalla disponible; lo que no quepa se recorre.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QSize disponible = pantalla->availableGeometry().size() - QSize(40, 60);
        resize(size().boundedTo(disponible));
    }
    AgregarSecundario({}, 0);
    ActualizarTitulo();
    // Al tabular hacia un control fuera de la vista, la vista va a él.
    connect(qApp, &QApplication::focusChanged, this, [recorrido](QWidget*, QWidget* ahora) {
        if (ahora != nullptr && recorrido->widget()->isAncestorOf(ahora))
            recorrido->ensureWidgetVisible(ahora);
    });
    // Se abre en el primer dato, como un documento.
    f_->setFocus();
}

void VariosBobinados::CrearBotonesDeArchivo(QBoxLayout& disposicion) {
    auto* renglon = new QHBoxLayout;
    // Cada botón con la tecla de siempre en una ventana de documento (Control+O, +S, +P), que
    // vale en toda la ventana y que su ayuda dice.
    const auto boton = [&](const QString& leyenda, const char* nombre, const QString& ayuda,
                           QKeySequence::StandardKey tecla, auto hacer) {
        auto* b = new QPushButton(leyenda, this);
        b->setObjectName(QString::fromLatin1(nombre));
        const QKeySequence atajo(tecla);
        b->setToolTip(ayuda +
                      QStringLiteral(" (%1)").arg(atajo.toString(QKeySequence::NativeText)));
        renglon->addWidget(b);
        connect(b, &QPushButton::clicked, this, hacer);
        auto* accion = new QAction(b);
        accion->setShortcuts(tecla);
        accion->setShortcutContext(Qt::WindowShortcut);
        connect(accion, &QAction::triggered, this, hacer);
        b->addAction(accion);
        return b;
    };
    boton(QStringLiteral("Abrir…"), "Abrir",
          QStringLiteral("Abre un diseño guardado (.dalverin). También se puede soltar el archivo "
                         "sobre la ventana."),
          QKeySequence::Open, [this] { Abrir_Click(); });
    boton(QStringLiteral("Guardar…"), "Guardar",
          QStringLiteral("Guarda el diseño en un archivo .dalverin."), QKeySequence::Save,
          [this] { Guardar_Click(); });
    QPushButton* imprimir = boton(
        QStringLiteral("Imprimir…"), "Imprimir",
        QStringLiteral("Imprime los datos, los resultados, la comprobación y el dibujo en una "
                       "hoja A4, o los guarda en PDF."),
        QKeySequence::Print, [this] { Imprimir_Click(); });
    // Oculto, su tecla tampoco vale.
    imprimir->setVisible(HayImpresion());
    renglon->addStretch(1);
    disposicion.addLayout(renglon);
}

void VariosBobinados::CrearDatos(QBoxLayout& disposicion) {
    auto* formulario = new QFormLayout;
    const auto caja = [&](const char* nombre, const QString& etiqueta, const QString& accesible) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setAcceptDrops(false);
        e->setAccessibleName(accesible);
        auto* l = new QLabel(etiqueta, this);
        // The ampersand in the label together with the buddy gives each box its access key: Alt+F
        // for the frequency and Alt+1 for the primary.
        l->setBuddy(e);
        l->setAccessibleName(accesible);
        formulario->addRow(l, e);
        // textEdited is emitted when the user types, not on setText or clear. That is why filling
        // the boxes from code neither marks the design as modified nor recalculates, and why such
        // code calls Recalcular itself.
        connect(e, &QLineEdit::textEdited, this, [this] { TrasEditar(); });
        return e;
    };
    f_ = caja("f", QStringLiteral("&f (Hz)"), QStringLiteral("Frecuencia, en Hz"));
    V1_ = caja("V1", QStringLiteral("V&1 (V)"), QStringLiteral("Tensión del primario, en V"));
    disposicion.addLayout(formulario);
}

void VariosBobinados::CrearTabla(QBoxLayout& disposicion) {
    tituloDeLaTabla_ = new QLabel(QStringLiteral("&Secundarios"), this);
    disposicion.addWidget(tituloDeLaTabla_);
    tabla_ = new QTableWidget(0, Columnas, this);
    tabla_->setObjectName(QStringLiteral("Secundarios"));
    // La tabla no es una parada: no muestra el foco ni se edita; sus cajas sí.
    tabla_->setFocusPolicy(Qt::NoFocus);
    tabla_->setAccessibleName(QStringLiteral("Secundarios"));
    const QString teclas = QStringLiteral(
        "Control+Más agrega un secundario y Control+Menos quita el del renglón con el foco; "
        "Control+Z lo devuelve.");
    tabla_->setAccessibleDescription(teclas);
    tabla_->setToolTip(teclas);
    tabla_->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Nombre"),
                                       QStringLiteral("V o Vcc (V)"),
                                       QStringLiteral("I o Icc (A)")});
    // El nombre toma lo que sobra; las demás, lo que piden sus textos, en la letra de la ventana.
    QHeaderView* cabecera = tabla_->horizontalHeader();
    const QFontMetrics medidas(font());
    cabecera->setSectionResizeMode(QHeaderView::Fixed);
    cabecera->setSectionResizeMode(ColumnaNombre, QHeaderView::Stretch);
    {
        const std::unique_ptr<QComboBox> muestra(ListaDeTipos());
        muestra->setFont(font());
        // La celda pierde su línea de la cuadrícula.
        cabecera->resizeSection(ColumnaTipo,
                                muestra->sizeHint().width() + (tabla_->showGrid() ? 1 : 0));
        // Cada renglón, del alto de su lista y sus cajas: la lista llena su celda, no queda
        // arriba de ella.
        QLineEdit caja;
        caja.setFont(font());
        tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabla_->verticalHeader()->setDefaultSectionSize(
            std::max(muestra->sizeHint().height(), caja.sizeHint().height()) +
            (tabla_->showGrid() ? 1 : 0));
    }
    for (const int columna : {ColumnaTension, ColumnaCorriente})
        cabecera->resizeSection(columna,
                                medidas.horizontalAdvance(QStringLiteral("V o Vcc (V)")) + 16);
    tabla_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabla_->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab recorre las cajas de los renglones, no las celdas vacías detrás de ellas.
    tabla_->setTabKeyNavigation(false);
    tabla_->setMinimumSize(440, 170);
    disposicion.addWidget(tabla_, 1);

    auto* botones = new QHBoxLayout;
    agregar_ = new QPushButton(QStringLiteral("Agregar secundario"), this);
    agregar_->setObjectName(QStringLiteral("Agregar"));
    agregar_->setToolTip(QStringLiteral("Agrega un secundario al final (Control+Más)."));
    quitar_ = new QPushButton(QStringLiteral("Quitar secundario"), this);
    quitar_->setObjectName(QStringLiteral("Quitar"));
    quitar_->setToolTip(
        QStringLiteral("Quita el secundario del renglón con el foco, o el último (Control+Menos); "
                       "Control+Z lo devuelve."));
    botones->addWidget(agregar_);
    botones->addWidget(quitar_);
    botones->addStretch(1);
    disposicion.addLayout(botones);
    connect(agregar_, &QPushButton::clicked, this, [this] { Agregar_Click(); });
    connect(quitar_, &QPushButton::clicked, this, [this] { Quitar_Click(); });

    // Las teclas valen en toda la ventana: Suprimir e Insertar ya editan en las cajas.
    const auto atajo = [this](QList<QKeySequence> teclas, void (VariosBobinados::*hacer)()) {
        auto* accion = new QAction(this);
        accion->setShortcuts(teclas);
        accion->setShortcutContext(Qt::WindowShortcut);
        connect(accion, &QAction::triggered, this, [this, hacer] { (this->*hacer)(); });
        addAction(accion);
    };
    atajo({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          &VariosBobinados::Agregar_Click);
    atajo({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &VariosBobinados::Quitar_Click);
    atajo(QKeySequence::keyBindings(QKeySequence::Undo), &VariosBobinados::Deshacer_Click);

    estado_ = new QLabel(this);
    estado_->setObjectName(QStringLiteral("Estado"));
    estado_->setWordWrap(true);
    estado_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    estado_->setAccessibleName(QStringLiteral("Datos que no se leen"));
    disposicion.addWidget(estado_);
}

void VariosBobinados::CrearResultados(QBoxLayout& disposicion) {
    resultados_ = new QTextEdit(this);
    resultados_->setObjectName(QStringLiteral("Resultados"));
    resultados_->setAccessibleName(QStringLiteral("Resultados"));
    resultados_->setReadOnly(true);
    // Read-only text normally takes no keyboard selection; the flag lets the results be selected
    // and copied without a mouse.
    resultados_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultados_->setMinimumWidth(330);
    // The stretch factors give spare width to the results and none to the drawing.
    disposicion.addWidget(resultados_, 1);
    dibujo_ = new DibujoDeBobinados(this);
    dibujo_->setObjectName(QStringLiteral("Dibujo"));
    disposicion.addWidget(dibujo_, 0);
}

void VariosBobinados::EmpezarCon(const Formato& formato, const QString& f, const QString& V1,
                                 const QString& V2, const QString& I2) {
    formato_ = formato;
    elecciones_->UsarFormato(formato_);

    const auto leer = [&](const QString& texto) {
        return LeerDatoDeBobinados(texto.toStdString(), formato_).valor;
    };
    DisenoDeBobinados diseno;
    const auto vf = leer(f), v1 = leer(V1), v2 = leer(V2), i2 = leer(I2);
    if (vf && v1 && v2 && i2)
        diseno = {*vf, *v1, {{"", TipoDeSecundario::Ca, *v2, *i2}}, {}};
    else
        diseno.secundarios.push_back({});
    PonerDiseno(diseno);
    if (!(vf && v1 && v2 && i2)) {
        // Sin números que sirvan en la hoja, las cajas quedan vacías, no en cero.
        f_->clear();
        V1_->clear();
        for (const FilaDeSecundario& fila : filas_) {
            fila.tension->clear();
            fila.corriente->clear();
        }
        Recalcular();
    }
    setWindowModified(false);
    ActualizarTitulo();
}

void VariosBobinados::AgregarSecundario(const Secundario& secundario, std::size_t lugar) {
    const int renglon = static_cast<int>(lugar);
    tabla_->insertRow(renglon);
    FilaDeSecundario fila;
    fila.tipo = ListaDeTipos();
    ElegirTipo(*fila.tipo, secundario.tipo);
    const auto caja = [this](const QString& texto) {
        auto* e = new QLineEdit(texto);
        // Un texto largo se ve desde su principio, como el que se teclea.
        e->setCursorPosition(0);
        // Un archivo soltado sobre una caja lo abre la ventana; no escribe su ruta en ella.
        e->setAcceptDrops(false);
        connect(e, &QLineEdit::textEdited, this, [this] { TrasEditar(); });
        return e;
    };
    fila.nombre = caja(Q(secundario.nombre));
    fila.tension = caja(TextoDeCaja(secundario.tension));
    fila.corriente = caja(TextoDeCaja(secundario.corriente));
    connect(fila.tipo, &QComboBox::activated, this, [this, lista = fila.tipo] {
        RenombrarFilas();
        cambio_ = lista->accessibleName() + QStringLiteral(": ") + lista->accessibleDescription();
        TrasEditar();
    });
    tabla_->setCellWidget(renglon, ColumnaTipo, fila.tipo);
    tabla_->setCellWidget(renglon, ColumnaNombre, fila.nombre);
    tabla_->setCellWidget(renglon, ColumnaTension, fila.tension);
    tabla_->setCellWidget(renglon, ColumnaCorriente, fila.corriente);
    fila.etiquetaDelTipo = new QLabel(fila.tipo->parentWidget());
    fila.etiquetaDelTipo->setBuddy(fila.tipo);
    fila.etiquetaDelTipo->hide();
    filas_.insert(filas_.begin() + static_cast<std::ptrdiff_t>(lugar), fila);
    RenombrarFilas();
}

// Los nombres de cada caja dicen su renglón y qué magnitud piden, según su tipo; el orden de
// tabulación sigue los renglones.
void VariosBobinados::RenombrarFilas() {
    QWidget* anterior = V1_;
    for (std::size_t k = 0; k < filas_.size(); ++k) {
        const FilaDeSecundario& fila = filas_[k];
        const FilaTipoDeSecundario& tipo = TipoElegido(*fila.tipo);
        const QString n = QString::number(k + 1);
        const QString tension = NombreDeTension(tipo);
        const QString corriente = NombreDeCorriente(tipo);
        fila.tipo->setObjectName(QStringLiteral("Tipo") + n);
        fila.tipo->setAccessibleName(QStringLiteral("Tipo del secundario ") + n);
        fila.etiquetaDelTipo->setText(fila.tipo->accessibleName());
        fila.tipo->setAccessibleDescription(Q(tipo.Descripcion));
        fila.tipo->setToolTip(Q(tipo.Descripcion));
        fila.nombre->setObjectName(QStringLiteral("Nombre") + n);
        fila.nombre->setAccessibleName(QStringLiteral("Nombre del secundario ") + n);
        fila.tension->setObjectName(QStringLiteral("Tension") + n);
        fila.tension->setAccessibleName(tension + QStringLiteral(" del secundario ") + n +
                                        QStringLiteral(", en V"));
        fila.tension->setPlaceholderText(tension);
        fila.corriente->setObjectName(QStringLiteral("Corriente") + n);
        fila.corriente->setAccessibleName(corriente + QStringLiteral(" del secundario ") + n +
                                          QStringLiteral(", en A"));
        fila.corriente->setPlaceholderText(corriente);
        tabla_->setVerticalHeaderItem(static_cast<int>(k),
                                      new QTableWidgetItem(n + QStringLiteral(": ") + tension +
                                                           QStringLiteral(", ") + corriente));
        for (QWidget* control :
             {static_cast<QWidget*>(fila.tipo), static_cast<QWidget*>(fila.nombre),
              static_cast<QWidget*>(fila.tension), static_cast<QWidget*>(fila.corriente)}) {
            setTabOrder(anterior, control);
            anterior = control;
        }
    }
    setTabOrder(anterior, agregar_);
    // Alt+S lleva al primer renglón.
    tituloDeLaTabla_->setBuddy(filas_.front().tipo);
    agregar_->setEnabled(filas_.size() < SecundariosMaximos);
    quitar_->setEnabled(filas_.size() > 1);
}

// La tabla destruye las cajas de un renglón quitado más tarde: hasta entonces no deben
// confundirse con las de su nuevo renglón del mismo nombre.
void VariosBobinados::QuitarFila(std::size_t k) {
    // Takes the row out of the table but leaves its entry in filas_. The caller removes that entry
    // afterwards and, if rows remain, calls RenombrarFilas to renumber them.
    const FilaDeSecundario& fila = filas_[k];
    for (QWidget* w :
         {static_cast<QWidget*>(fila.tipo), static_cast<QWidget*>(fila.nombre),
          static_cast<QWidget*>(fila.tension), static_cast<QWidget*>(fila.corriente)}) {
        w->setObjectName(QString());
        w->hide();
    }
    fila.etiquetaDelTipo->deleteLater();
    tabla_->removeRow(static_cast<int>(k));
}

void VariosBobinados::Agregar_Click() {
    if (filas_.size() >= SecundariosMaximos)
        return;
    AgregarSecundario({}, filas_.size());
    filas_.back().tipo->setFocus();
    TrasEditar();
}

// Quita el renglón donde está el foco; fuera de la tabla, el último.
void VariosBobinados::Quitar_Click() {
    if (filas_.size() <= 1)
        return;
    std::size_t cual = filas_.size() - 1;
    for (std::size_t k = 0; k < filas_.size(); ++k)
        for (QWidget* w :
             {static_cast<QWidget*>(filas_[k].tipo), static_cast<QWidget*>(filas_[k].nombre),
              static_cast<QWidget*>(filas_[k].tension), static_cast<QWidget*>(filas_[k].corriente)})
            if (w->hasFocus())
                cual = k;
    const bool teniaFoco = tabla_->isAncestorOf(QApplication::focusWidget());
    const FilaDeSecundario& quitada = filas_[cual];
    quitadas_.push_back({cual, quitada.tipo->currentIndex(), quitada.nombre->text(),
                         quitada.tension->text(), quitada.corriente->text()});
    QuitarFila(cual);
    filas_.erase(filas_.begin() + static_cast<std::ptrdiff_t>(cual));
    RenombrarFilas();
    if (teniaFoco)
        filas_[std::min(cual, filas_.size() - 1)].tipo->setFocus();
    TrasEditar();
    anunciador_->Anunciar(
        QStringLiteral("Secundario %1 quitado; Control+Z lo devuelve.").arg(cual + 1));
}

void VariosBobinados::Deshacer_Click() {
    if (quitadas_.empty() || filas_.size() >= SecundariosMaximos)
        return;
    const FilaQuitada quitada = quitadas_.back();
    quitadas_.pop_back();
    const std::size_t lugar = std::min(quitada.lugar, filas_.size());
    AgregarSecundario({}, lugar);
    const FilaDeSecundario& fila = filas_[lugar];
    fila.tipo->setCurrentIndex(quitada.tipo);
    fila.nombre->setText(quitada.nombre);
    fila.tension->setText(quitada.tension);
    fila.corriente->setText(quitada.corriente);
    for (QLineEdit* caja : {fila.nombre, fila.tension, fila.corriente})
        caja->setCursorPosition(0);
    RenombrarFilas();
    fila.tipo->setFocus();
    TrasEditar();
}

void VariosBobinados::PonerDiseno(const DisenoDeBobinados& diseno) {
    poniendo_ = true;
    for (const auto& [caja, valor] : {std::pair(f_, diseno.f), std::pair(V1_, diseno.V1)}) {
        caja->setText(TextoDeCaja(valor));
        caja->setCursorPosition(0);
    }
    while (!filas_.empty()) {
        QuitarFila(filas_.size() - 1);
        filas_.pop_back();
    }
    quitadas_.clear();
    for (const Secundario& s : diseno.secundarios)
        AgregarSecundario(s, filas_.size());
    if (filas_.empty())
        AgregarSecundario({}, 0);
    elecciones_->Poner(diseno.eleccion);
    poniendo_ = false;
    Recalcular();
}

// Un número de un archivo o de la hoja, escrito para que se lea como el mismo valor: abrir y
// guardar sin tocar la caja no lo cambia. Un renglón nuevo, sin valores, queda vacío.
QString VariosBobinados::TextoDeCaja(double valor) const {
    return valor > 0 ? Q(Real64ATextoExacto(valor, formato_)) : QString();
}

QString VariosBobinados::Revisar(std::optional<DisenoDeBobinados>* diseno) const {
    DisenoDeBobinados d;
    const auto leer = [&](const QLineEdit* caja, const QString& donde, double& valor) -> QString {
        const LecturaDeDato leido = LeerDatoDeBobinados(caja->text().toStdString(), formato_);
        if (!leido.valor)
            return donde + QStringLiteral(": ") + Q(leido.error);
        valor = *leido.valor;
        return {};
    };
    QString error = leer(f_, QStringLiteral("f"), d.f);
    if (error.isEmpty())
        error = leer(V1_, QStringLiteral("V1"), d.V1);
    for (std::size_t k = 0; k < filas_.size() && error.isEmpty(); ++k) {
        const FilaDeSecundario& fila = filas_[k];
        const FilaTipoDeSecundario& tipo = TipoElegido(*fila.tipo);
        const QString donde = QStringLiteral("Secundario ") + QString::number(k + 1);
        Secundario s;
        s.tipo = tipo.Tipo;
        s.nombre = fila.nombre->text().toStdString();
        // La regla del archivo: un nombre que no se lee de vuelta no se guarda.
        if (const auto problema = ProblemaDelNombre(s.nombre))
            error = donde + QStringLiteral(": el nombre ") + Q(*problema) + QStringLiteral(".");
        if (error.isEmpty())
            error =
                leer(fila.tension, donde + QStringLiteral(", ") + NombreDeTension(tipo), s.tension);
        if (error.isEmpty())
            error = leer(fila.corriente, donde + QStringLiteral(", ") + NombreDeCorriente(tipo),
                         s.corriente);
        d.secundarios.push_back(std::move(s));
    }
    if (error.isEmpty())
        error = elecciones_->Error();
    d.eleccion = elecciones_->Actual();
    if (error.isEmpty() && diseno != nullptr)
        *diseno = std::move(d);
    return error;
}

std::optional<DisenoDeBobinados> VariosBobinados::Diseno() const {
    std::optional<DisenoDeBobinados> diseno;
    // The message is dropped: an empty result is enough to say that some value does not read.
    Revisar(&diseno);
    return diseno;
}

void VariosBobinados::TrasEditar() {
    if (poniendo_)
        return;
    // Common end of the user's edits to boxes, types, rows and choices. The design is marked even
    // if the new text does not read, because what was written can still be lost.
    setWindowModified(true);
    ActualizarTitulo();
    Recalcular();
}

// Un dato que no se lee deja a la vista los últimos resultados y su mensaje; lo escrito queda.
void VariosBobinados::Recalcular() {
    if (poniendo_)
        return;
    std::optional<DisenoDeBobinados> diseno;
    const QString error = Revisar(&diseno);
    estado_->setText(error);
    estado_->setVisible(!error.isEmpty());
    // Lo anunciado empieza por lo que el usuario cambió, si fue una elección o un tipo.
    const QString cambio = std::exchange(cambio_, QString());
    const auto anunciar = [&](const QString& texto) {
        anunciador_->Anunciar(cambio.isEmpty() ? texto : cambio + QStringLiteral(". ") + texto);
    };
    if (!diseno) {
        anunciar(error);
        return;
    }
    const ResultadoDeBobinados resultado = CalcularBobinados(*diseno);
    // Antes que los resultados: tras la avalancha de cambios que son, Orca ya no atiende a
    // una notificación que aparece.
    anunciar(Anuncio(resultado, formato_));
    mostradas_.clear();
    const Resultados armados = HtmlDeResultados(resultado, formato_, mostradas_);
    calculado_ = resultado.diseno;
    bloques_ = armados.html;
    // El usuario sigue leyendo donde estaba.
    const int desde = resultados_->verticalScrollBar()->value();
    MostrarResultados(*resultados_, armados);
    resultados_->verticalScrollBar()->setValue(desde);
    dibujo_->MostrarResultado(resultado, formato_);
}

QString VariosBobinados::Estado() const { return estado_->text(); }

void VariosBobinados::ActualizarTitulo() {
    const QString archivo =
        archivo_.isEmpty() ? QStringLiteral("Sin guardar") : QFileInfo(archivo_).fileName();
    // Qt replaces "[*]" with an asterisk while the window is modified and with nothing otherwise.
    // Code that reads windowTitle gets the marker itself, so printing removes it.
    setWindowTitle(archivo + QStringLiteral("[*] - ") + Titulo);
}

bool VariosBobinados::Guardar_Click() {
    std::optional<DisenoDeBobinados> diseno;
    const QString error = Revisar(&diseno);
    if (!diseno) {
        MostrarMensaje(this, QStringLiteral("No se puede guardar un diseño con datos que no se "
                                            "leen. ") +
                                 error);
        return false;
    }
    QString ruta = PedidoActual()(
        true, archivo_.isEmpty() ? QStringLiteral("diseno") + Q(ExtensionDeArchivo) : archivo_);
    if (ruta.isEmpty())
        return false;
    if (QFileInfo(ruta).suffix().isEmpty())
        ruta += Q(ExtensionDeArchivo);
    // Si algo falla, el archivo anterior sigue entero, y el diseño, con sus cambios sin guardar.
    const std::string texto = EscribirDiseno(*diseno);
    QString porque;
    if (!GuardarArchivo(ruta, texto, porque)) {
        MostrarMensaje(this, QStringLiteral("No se pudo guardar el diseño en %1: %2.")
                                 .arg(QDir::toNativeSeparators(ruta), porque));
        return false;
    }
    QuedaGuardadoEn(ruta);
    return true;
}

void VariosBobinados::QuedaGuardadoEn(const QString& ruta) {
    archivo_ = ruta;
    setWindowModified(false);
    ActualizarTitulo();
}

void VariosBobinados::Abrir_Click() {
    // Asked before choosing a file. If the user saves here and then cancels the dialog, the design
    // stays open and saved.
    if (!PuedeDescartar())
        return;
    const QString ruta = PedidoActual()(false, archivo_);
    if (!ruta.isEmpty())
        AbrirArchivo(ruta);
}

bool VariosBobinados::AbrirArchivo(const QString& ruta) {
    const QString nativa = QDir::toNativeSeparators(ruta);
    QString porque;
    // Uno más que el máximo basta para que el lector diga que es demasiado grande.
    const std::optional<QByteArray> bytes =
        LeerArchivoRegular(ruta, static_cast<qint64>(TamanoMaximoDeArchivo), porque);
    if (!bytes) {
        MostrarMensaje(this, QStringLiteral("No se pudo abrir %1: %2.").arg(nativa, porque));
        return false;
    }
    const LecturaDeDiseno lectura =
        LeerDiseno(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (!lectura.diseno) {
        MostrarMensaje(this,
                       QStringLiteral("No se pudo abrir %1: %2").arg(nativa, Q(lectura.error)));
        return false;
    }
    PonerDiseno(*lectura.diseno);
    QuedaGuardadoEn(ruta);
    return true;
}

bool VariosBobinados::PuedeDescartar() {
    if (!isWindowModified())
        return true;
    const QString archivo = archivo_.isEmpty() ? QString() : QFileInfo(archivo_).fileName();
    switch (PreguntarSiGuardar(this, Q(PreguntaAlDescartar(archivo.toStdString())))) {
    case RespuestaAlGuardar::Guardar:
        return Guardar_Click();
    case RespuestaAlGuardar::NoGuardar:
        return true;
    case RespuestaAlGuardar::Cancelar:
        break;
    }
    return false;
}

void VariosBobinados::PedirArchivosCon(PedidoDeArchivo pedido) {
    // An empty function restores the real dialog, so PedidoActual always has something to call.
    PedidoActual() = pedido ? std::move(pedido) : PedidoDeArchivo(&DialogoDeArchivos);
}

void VariosBobinados::closeEvent(QCloseEvent* evento) {
    // ignore tells Qt to keep the window open.
    if (!PuedeDescartar()) {
        evento->ignore();
        return;
    }
    VentanaSecundaria::closeEvent(evento);
}

// Escape la cierra, como al detalle; con cambios sin guardar, pregunta antes.
void VariosBobinados::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        // close goes through closeEvent, where the question about unsaved changes is asked; hiding
        // the window here would skip it.
        close();
        return;
    }
    VentanaSecundaria::keyPressEvent(evento);
}

void VariosBobinados::dragEnterEvent(QDragEnterEvent* evento) {
    const QList<QUrl> urls = evento->mimeData()->urls();
    // Accepts exactly one design. Anything else is left unaccepted, so the drop is refused while
    // still being dragged.
    if (urls.size() == 1 && EsDiseno(urls.front()))
        evento->acceptProposedAction();
}

void VariosBobinados::dropEvent(QDropEvent* evento) {
    const QList<QUrl> urls = evento->mimeData()->urls();
    if (urls.size() != 1 || !EsDiseno(urls.front()))
        return;
    evento->acceptProposedAction();
    // The path is copied now, because the event and its data are gone by the time the timer fires.
    // Giving this as the timer's context cancels the call if the window is destroyed first.
    const QString ruta = urls.front().toLocalFile();
    // El mensaje no puede abrirse dentro del arrastre: la fuente espera que termine.
    QTimer::singleShot(0, this, [this, ruta] {
        if (PuedeDescartar())
            AbrirArchivo(ruta);
    });
}

void VariosBobinados::Imprimir_Click() {
    QString error;
    // An empty error with a false result means that the user cancelled, which needs no message.
    if (!Imprimir(
            this, windowTitle().remove(QStringLiteral("[*]")),
            [this](QPagedPaintDevice& hoja) { ImprimirEn(hoja); }, &error) &&
        !error.isEmpty())
        MostrarMensaje(this, error);
}

void VariosBobinados::ImprimirEn(QPagedPaintDevice& hoja) {
    hoja.setPageSize(QPageSize(QPageSize::A4));
    // Todo se arma en píxeles de pantalla, con letra en píxeles, y se escala a la página.
    QFont letra = font();
    letra.setPixelSize(11);
    const auto cabecera =
        DocumentoImpreso(CabeceraImpresa(windowTitle().remove(QStringLiteral("[*]")), calculado_,
                                         Estado(), formato_),
                         letra);
    const BloquesImpresos bloques = ArmarBloques(bloques_, letra);
    const Disposicion disposicion = ElegirDisposicion(
        bloques, *cabecera, hoja.pageLayout().paintRectPixels(hoja.logicalDpiX()));

    QPainter pintor(&hoja);
    pintor.scale(disposicion.escala, disposicion.escala);
    cabecera->setTextWidth(disposicion.ancho);
    PintarEnPapel(pintor, *cabecera);
    const QPalette papel = PaletaDePapel();
    PintarColumnas(pintor, bloques, disposicion, [&](QPainter& p, const QRect& lugar) {
        dibujo_->Pintar(p, lugar, letra, papel);
    });
}
