#include "Aplicacion.h"
#include "ArchivoDeDiseno.h"
#include "ConForm1.h"
#include "DetalleDelDiseno.h"
#include "DibujoDeBobinados.h"
#include "DibujoDelBobinado.h"
#include "DisenosDelDibujo.h"
#include "Form1.h"
#include "HojaDeBobinado.h"
#include "Mensajes.h"
#include "PartesDelDibujo.h"
#include "PruebasVentanas.h"
#include "QtTexto.h"
#include "TextoDeBobinados.h"
#include "TmpfsLleno.h"
#include "VariosBobinados.h"
#include "ventanas/PaletaOscura.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <QWindow>
#include <QtEndian>
#include <QtMath>

#include <QPaintEngine>
#include <QPdfWriter>

#include <functional>
#include <optional>
#include <string>

#ifdef Q_OS_LINUX
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// Three secondaries, one of each of three types. Their names become the prefix of the figure keys,
// as in "Alta.Vcc_carga", so renaming one here breaks the lookups in the tests.
const char* const Ejemplo =
    R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
 "secundarios": [{"nombre": "Filamentos", "tipo": "ca", "V": 6.3, "I": 3},
                 {"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1},
                 {"nombre": "Baja", "tipo": "toma_central", "Vcc": 15, "Icc": 1}],
 "chapa": "medida", "acero": "desconocido", "clase": "A", "ambiente": 40})";

// Responde cada caja de mensaje con el botón de ese texto (o Aceptar), anotando lo que decía.
class Contestador {
public:
    // Create it before the action that opens the box: that call does not return until the box is
    // answered, and meanwhile this timer keeps ticking inside the box's own loop.
    explicit Contestador(QString boton = {}) : boton_(std::move(boton)) {
        // Capturing this is sound because the timer is a member: it stops when the object dies,
        // and the lambda goes with it.
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Revisar(); });
        reloj_.start(5);
    }
    // One entry for each box answered, so its size tells how many times the user was asked.
    QStringList textos;
    QStringList botones; // los de la última caja

private:
    void Revisar() {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box yet, or the modal window is something else: the next tick, 5 ms later, looks
        // again.
        if (caja == nullptr || !caja->isVisible())
            return;
        textos << caja->text();
        botones.clear();
        QAbstractButton* elegido = nullptr;
        for (QAbstractButton* b : caja->buttons()) {
            botones << b->text();
            // With a text given, the button must match it exactly; with none, the accept-role
            // button is taken, whatever its text.
            if (b->text() == boton_ ||
                (boton_.isEmpty() && caja->buttonRole(b) == QMessageBox::AcceptRole))
                elegido = b;
        }
        ASSERT_NE(elegido, nullptr) << caja->text().toStdString();
        // Clicking closes the box and lets the blocked caller go on with this answer.
        elegido->click();
    }
    QString boton_;
    QTimer reloj_;
};

class ConVariosBobinados : public ConForm1 {
protected:
    void SetUp() override {
        ConForm1::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        // The replacement belongs to the class, not to one window, so it is set before any window
        // is opened. An empty path stands for a cancelled dialog.
        VariosBobinados::PedirArchivosCon([this](bool guardar, const QString&) {
            ++pedidos;
            return guardar ? aGuardar : aAbrir;
        });
    }
    void TearDown() override {
        // The function captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        VariosBobinados::PedirArchivosCon({});
        // Las que quedan con cambios no preguntan al destruirse.
        ConForm1::TearDown();
    }

    // Se abre como el usuario: F4 en Form1.
    VariosBobinados* Abrir() {
        form->activateWindow();
        // Shortcuts and focus need an active window, so the key is not sent until the window
        // system has activated it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_F4);
        auto* v = dynamic_cast<VariosBobinados*>(VentanaLlamada("VariosBobinados"));
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
        // null result goes back to the test, which has to check it.
        EXPECT_NE(v, nullptr);
        if (v != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(v));
        }
        return v;
    }

    QString Ruta(const char* nombre) const { return carpeta.filePath(QString::fromUtf8(nombre)); }
    // The file is closed, and its data flushed, when the local QFile dies on return, so the caller
    // can open the path at once.
    QString Escribir(const char* nombre, const QByteArray& texto) const {
        QFile archivo(Ruta(nombre));
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto);
        return archivo.fileName();
    }

    // Un número con el separador del usuario.
    static QString N(QString texto) {
        // With a comma as the separator, "0.1" becomes "0,1"; with a point it stays as it is.
        return texto.replace('.', Q(FormatoDelUsuario().Separador()));
    }
    // La cifra que muestra la ventana, leída como la lee el usuario.
    static double Mostrada(const VariosBobinados& v, const char* clave) {
        // Keeps what comes before the first space, so anything shown after the number does not
        // reach the conversion.
        const QString texto = v.CifraMostrada(QString::fromUtf8(clave)).section(' ', 0, 0);
        const auto valor = TextoAReal64(texto.toStdString(), FormatoDelUsuario());
        EXPECT_TRUE(valor.has_value()) << clave << ": " << texto.toStdString();
        // The failure is already recorded above; -1 merely lets the test continue, and is far from
        // the figures the tests expect.
        return valor.value_or(-1);
    }

    // Most boxes are line edits, hence the default type; lists and buttons have to name theirs.
    template <typename T = QLineEdit> T* En(VariosBobinados* v, const char* nombre) {
        return Hijo<T>(v, QString::fromUtf8(nombre));
    }
    void Teclear(QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        caja->selectAll();
        // Deleting first, rather than typing over the selection, makes an empty text work too:
        // keyClicks("") sends no keys, and the old value would otherwise remain.
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, texto);
    }

    QTemporaryDir carpeta;
    // What the replaced dialogs answer when saving and when opening. Both start empty, which means
    // cancelled.
    QString aGuardar, aAbrir;
    int pedidos = 0;
};

TEST_F(ConVariosBobinados, EmpiezaConLosDatosDeLaHojaComoUnSecundarioAlterno) {
    Entradas("50", "220", "12", "2");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(En(v, "f")->text(), "50");
    EXPECT_EQ(En(v, "V1")->text(), "220");
    EXPECT_EQ(En<QComboBox>(v, "Tipo1")->currentText(), Q(TiposDeSecundario[0].Corto));
    EXPECT_EQ(En(v, "Tension1")->text(), "12");
    EXPECT_EQ(En(v, "Corriente1")->text(), "2");
    EXPECT_FALSE(v->Modificado());
    EXPECT_TRUE(v->Estado().isEmpty());
    // El ejemplo típico, en la chapa que supone la hoja: lo mismo que su comprobación.
    auto* chapa = En<QComboBox>(v, "chapa");
    chapa->setCurrentText("medida");
    Q_EMIT chapa->activated(chapa->currentIndex());
    EXPECT_NEAR(Mostrada(*v, "Secundario 1.N_compensado"), 99.50, 0.01);
    // Se abre una sola vez: la segunda, la misma ventana con lo que tenga.
    Teclear(En(v, "f"), "60");
    Abrir();
    EXPECT_EQ(CuantasVentanas("VariosBobinados"), 1);
    EXPECT_EQ(En(v, "f")->text(), "60");
}

TEST_F(ConVariosBobinados, SinNumerosEnLaHojaEmpiezaConUnRenglonVacio) {
    // One value that is not a number is enough to discard all four: f is left empty too, although
    // "50" is valid.
    Entradas("50", "x", "12", "2");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->findChild<QTableWidget*>("Secundarios")->rowCount(), 1);
    for (const char* caja : {"f", "V1", "Tension1", "Corriente1"})
        EXPECT_TRUE(En(v, caja)->text().isEmpty()) << caja;
    EXPECT_FALSE(v->Estado().isEmpty());
}

TEST_F(ConVariosBobinados, LaTablaSeEditaConElTeclado) {
    Entradas("50", "230", N("6.3"), "3");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    auto* tabla = v->findChild<QTableWidget*>("Secundarios");
    EXPECT_FALSE(tabla->accessibleName().isEmpty());
    EXPECT_EQ(tabla->horizontalHeaderItem(2)->text(), "V o Vcc (V)");
    En(v, "Tension1")->setFocus();
    QTest::keyClick(En(v, "Tension1"), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(tabla->rowCount(), 2);
    auto* tipo = En<QComboBox>(v, "Tipo2");
    EXPECT_TRUE(tipo->hasFocus());
    QTest::keyClick(tipo, Qt::Key_Down); // el puente, segundo de la lista
    EXPECT_EQ(tipo->currentText(), Q(TiposDeSecundario[1].Corto));
    // La descripción entera, en su ayuda y para el lector de pantalla.
    EXPECT_EQ(tipo->toolTip(), Q(TiposDeSecundario[1].Descripcion));
    EXPECT_EQ(tipo->accessibleDescription(), Q(TiposDeSecundario[1].Descripcion));
    // En Linux, Orca nombra la lista por la etiqueta que la señala: la suya, aunque no se vea.
    QStringList etiquetas;
    for (const auto& [relacionada, relacion] :
         QAccessible::queryAccessibleInterface(tipo)->relations(QAccessible::Label))
        etiquetas << relacionada->text(QAccessible::Name);
    EXPECT_EQ(etiquetas, QStringList{"Tipo del secundario 2"});
    EXPECT_EQ(tabla->verticalHeaderItem(1)->text(), "2: Vcc, Icc");
    EXPECT_EQ(En(v, "Tension2")->accessibleName(), "Vcc del secundario 2, en V");
    QTest::keyClick(tipo, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "Alta");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "300");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), N("0.1"));
    EXPECT_EQ(En(v, "Nombre2")->text(), "Alta");
    EXPECT_TRUE(v->Estado().isEmpty()) << v->Estado().toStdString();
    EXPECT_FALSE(v->CifraMostrada("Alta.Vcc_carga").isEmpty());
    EXPECT_TRUE(v->Modificado());
    // Control+Menos quita el renglón del foco.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(tabla->rowCount(), 1);
    EXPECT_EQ(En(v, "Tension1")->text(), N("6.3"));
    EXPECT_TRUE(v->CifraMostrada("Alta.Vcc_carga").isEmpty());
}

// Se abre en f; cada parada de Tab muestra su foco y tiene nombre, sin paneles ni tablas
// mudos entre ellas; Alt+S lleva al primer renglón.
TEST_F(ConVariosBobinados, CadaParadaDeTabSeVeYTieneNombre) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->AbrirArchivo(Escribir("ejemplo.dalverin", Ejemplo)));
    EXPECT_TRUE(En(v, "f")->hasFocus());
    const QStringList paradas = RecorrerConTab(*v);
    EXPECT_EQ(paradas.back(), "f");
    EXPECT_TRUE(paradas.contains("Tipo1"));
    EXPECT_TRUE(paradas.contains("Corriente3"));
    EXPECT_FALSE(paradas.contains("Secundarios"));
    QTest::keyClick(v, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(En<QComboBox>(v, "Tipo1")->hasFocus());
}

// Un lector de pantalla oye lo elegido en cada lista: al llegar, por la descripción, y en cada
// cambio, porque la descripción cambia con él (Orca dice la descripción nueva de la lista que
// tiene el foco); la etiqueta la nombra, y el anuncio del cálculo empieza por lo que cambió.
TEST_F(ConVariosBobinados, CadaListaDiceLoElegido) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->AbrirArchivo(Escribir("ejemplo.dalverin", Ejemplo)));
    auto* anuncio = v->findChild<QWidget*>("Anuncio");
    ASSERT_NE(anuncio, nullptr);
    struct Caso {
        const char* lista;
        QString etiqueta;
    };
    for (const Caso& c : {Caso{"chapa", "Chapa"}, Caso{"acero", "Acero"}, Caso{"clase", "Clase"},
                          Caso{"alambre", "Alambre"}, Caso{"Tipo2", "Tipo del secundario 2"}}) {
        auto* lista = En<QComboBox>(v, c.lista);
        const auto descripcion = [&] {
            return QAccessible::queryAccessibleInterface(lista)->text(QAccessible::Description);
        };
        const bool tipo = c.etiqueta.startsWith("Tipo");
        // El tipo se dice con su descripción entera.
        const auto elegido = [&] {
            return tipo ? Q(TiposDeSecundario[static_cast<std::size_t>(lista->currentIndex())]
                                .Descripcion)
                        : lista->currentText();
        };
        const auto descrito = [&] {
            return tipo ? elegido() : Ventanas::DescripcionDeLoElegido(elegido());
        };
        EXPECT_EQ(NombreLeido(lista), c.etiqueta);
        EXPECT_EQ(descripcion(), descrito()) << c.lista;
        // Orca calla una descripción que está dentro de la etiqueta.
        EXPECT_FALSE(c.etiqueta.contains(descripcion(), Qt::CaseInsensitive)) << c.lista;
        lista->setFocus();
        QTest::keyClick(lista,
                        lista->currentIndex() + 1 < lista->count() ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(descripcion(), descrito()) << c.lista;
        EXPECT_TRUE(anuncio->accessibleName().startsWith(c.etiqueta + ": " + elegido() + ". "))
            << anuncio->accessibleName().toStdString();
    }
}

TEST_F(ConVariosBobinados, DeUnoAOchoSecundarios) {
    Entradas("50", "230", "12", "1");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    auto* tabla = v->findChild<QTableWidget*>("Secundarios");
    auto* agregar = En<QPushButton>(v, "Agregar");
    auto* quitar = En<QPushButton>(v, "Quitar");
    EXPECT_FALSE(quitar->isEnabled());
    // The shortcut has to respect the same lower limit as the disabled button.
    QTest::keyClick(v, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(tabla->rowCount(), 1);
    // Ten presses on top of the first row would make 11 rows, so the count must stop at the
    // maximum.
    for (int k = 0; k < 10; ++k)
        QTest::keyClick(v, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(tabla->rowCount(), static_cast<int>(SecundariosMaximos));
    EXPECT_FALSE(agregar->isEnabled());
    EXPECT_TRUE(quitar->isEnabled());
    QTest::mouseClick(quitar, Qt::LeftButton);
    EXPECT_EQ(tabla->rowCount(), static_cast<int>(SecundariosMaximos) - 1);
    EXPECT_TRUE(agregar->isEnabled());
}

// Las teclas de una ventana de documento, desde cualquier control: Control+S guarda, Control+O
// abre y Control+P imprime; Control+Z devuelve el renglón que Control+Menos quitó.
TEST_F(ConVariosBobinados, LasTeclasDeUnaVentanaDeDocumento) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    aAbrir = Escribir("ejemplo.dalverin", Ejemplo);
    QTest::keyClick(En(v, "f"), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(v->Archivo(), aAbrir);
    auto* tabla = v->findChild<QTableWidget*>("Secundarios");
    ASSERT_EQ(tabla->rowCount(), 3);

    Teclear(En(v, "Tension2"), "x");
    QTest::keyClick(En(v, "Tension2"), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(tabla->rowCount(), 2);
    EXPECT_EQ(En(v, "Nombre2")->text(), "Baja");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(tabla->rowCount(), 3);
    // En su lugar y como estaba, también lo que no se lee.
    EXPECT_EQ(En(v, "Nombre2")->text(), "Alta");
    EXPECT_EQ(En<QComboBox>(v, "Tipo2")->currentIndex(), 1);
    EXPECT_EQ(En(v, "Tension2")->text(), "x");
    EXPECT_EQ(En(v, "Corriente2")->text(), N("0.1"));
    EXPECT_EQ(En(v, "Nombre3")->text(), "Baja");
    EXPECT_TRUE(En<QComboBox>(v, "Tipo2")->hasFocus());
    // Nada más que devolver.
    QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tabla->rowCount(), 3);

    Teclear(En(v, "Tension2"), "300");
    aGuardar = Ruta("teclas.dalverin");
    QTest::keyClick(En(v, "Nombre1"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(v->Archivo(), aGuardar);
    EXPECT_TRUE(QFileInfo::exists(aGuardar));
    EXPECT_FALSE(v->Modificado());
#ifdef DALVERIN_IMPRESION_CONSTRUIDA
    QString dialogo;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogo = QString::fromLatin1(modal->metaObject()->className());
            qobject_cast<QDialog*>(modal)->reject();
        }
    });
    QTest::keyClick(En(v, "f"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogo, "QPrintDialog");
#endif
}

TEST_F(ConVariosBobinados, CadaValorSeRevisaAlEscribirloSinPerderLoEscrito) {
    Entradas("50", "220", "12", "2");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    const QString antes = v->CifraMostrada("P");
    const QString noNumerico = Q(MensajeNoNumerico(FormatoDelUsuario().Separador()));
    struct Caso {
        const char* caja;
        QString texto;
        QString mensaje;
        // Pegado de una vez: tecleado, pasaría por números que sí se calculan ("1E+30").
        bool pegado = false;
    };
    const std::vector<Caso> casos{
        {"V1", "22x", "V1: " + noNumerico},
        {"f", "0", "f: Tiene que ser mayor que cero."},
        {"Corriente1", "-2", "Secundario 1, I: Tiene que ser mayor que cero."},
        {"Tension1", "", "Secundario 1, V: Falta el valor."},
        {"Nombre1", QString(41, 'a'), "Secundario 1: el nombre pasa de 40 caracteres."},
        // Textos positivos que ningún doble puede tener.
        {"f", "1e400", "f: Es demasiado grande para calcular con él.", true},
        {"Tension1", "1E+309", "Secundario 1, V: Es demasiado grande para calcular con él.", true},
        {"V1", "1e-400", "V1: Es demasiado chico para calcular con él.", true},
        {"Corriente1", "-1e400", "Secundario 1, I: Tiene que ser mayor que cero.", true},
        // Lo que el archivo no volvería a leer no se deja guardar.
        {"Nombre1", "Bajo" + QString(QChar(0x202E)) + "x",
         "Secundario 1: el nombre tiene un carácter que cambia la dirección del texto (U+202E) "
         "en la posición 5.",
         true},
    };
    for (const Caso& c : casos) {
        QLineEdit* caja = En(v, c.caja);
        const QString bueno = caja->text();
        if (c.pegado) {
            QGuiApplication::clipboard()->setText(c.texto);
            caja->setFocus();
            caja->selectAll();
            QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        } else {
            Teclear(caja, c.texto);
        }
        EXPECT_EQ(v->Estado(), c.mensaje) << c.caja;
        EXPECT_EQ(caja->text(), c.texto) << c.caja;
        // Quedan los últimos resultados que se calcularon.
        EXPECT_EQ(v->CifraMostrada("P"), antes) << c.caja;
        Teclear(caja, bueno);
        EXPECT_TRUE(v->Estado().isEmpty()) << c.caja;
    }
}

TEST_F(ConVariosBobinados, ElEjemploDeTresSecundarios) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    aAbrir = Escribir("ejemplo.dalverin", Ejemplo);
    QTest::mouseClick(En<QPushButton>(v, "Abrir"), Qt::LeftButton);
    EXPECT_EQ(pedidos, 1);
    ASSERT_EQ(v->Archivo(), aAbrir);
    EXPECT_TRUE(v->windowTitle().startsWith("ejemplo.dalverin")) << v->windowTitle().toStdString();
    EXPECT_FALSE(v->Modificado());
    EXPECT_EQ(v->findChild<QTableWidget*>("Secundarios")->rowCount(), 3);
    EXPECT_EQ(En<QComboBox>(v, "chapa")->currentText(), "medida");
    struct Cifra {
        const char* clave;
        double valor, tolerancia;
    };
    for (const Cifra& c : {Cifra{"P", 78.49, 0.01}, Cifra{"N1", 932.8, 0.1},
                           Cifra{"Alta.Vcc_carga", 277.1, 0.1}, Cifra{"Baja.espiras", 100, 0},
                           Cifra{"Filamentos.espiras", 28, 0}, Cifra{"Ku", 29.91, 0.05}})
        EXPECT_NEAR(Mostrada(*v, c.clave), c.valor, c.tolerancia) << c.clave;
    EXPECT_EQ(v->CifraMostrada("Filamentos.Vcc_carga"), QString()); // alterno: sin Vcc
    EXPECT_EQ(v->CifraMostrada("Baja.AWG"), "21");
    // El anuncio lleva la potencia y el veredicto.
    auto* anuncio = v->findChild<QWidget*>("Anuncio");
    ASSERT_NE(anuncio, nullptr);
    EXPECT_TRUE(anuncio->accessibleName().contains(N("78.49")))
        << anuncio->accessibleName().toStdString();
}

// Los resultados en pantalla son la lista de renglones de diseno/, renglón a renglón: el
// título de cada bloque y, tras él, cada renglón con su etiqueta y su valor con la unidad; en
// un secundario de alambre muy grueso, la raya.
TEST_F(ConVariosBobinados, LosResultadosSonLaListaDeRenglones) {
    const char* const conGrueso =
        R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
 "secundarios": [{"nombre": "Gruesa", "tipo": "ca", "V": 5, "I": 60},
                 {"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1}]})";
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    for (const char* const archivo : {Ejemplo, conGrueso}) {
        ASSERT_TRUE(v->AbrirArchivo(Escribir("renglones.dalverin", archivo)));
        const LecturaDeDiseno lectura = LeerDiseno(archivo);
        ASSERT_TRUE(lectura.diseno.has_value());
        const RenglonesDeResultado lista =
            RenglonesDeBobinados(CalcularBobinados(*lectura.diseno), FormatoDelUsuario());
        QStringList esperados;
        for (const BloqueDeResultados& bloque : lista) {
            esperados << Q(bloque.titulo);
            for (const RenglonDeResultado& renglon : bloque.renglones)
                esperados << Q(renglon.etiqueta) + QLatin1Char('\t') +
                                 Q(ValorConUnidad(renglon, FormatoDelUsuario()));
        }
        const QStringList enPantalla = Hijo<QTextEdit>(v, "Resultados")->toPlainText().split('\n');
        ASSERT_GT(enPantalla.size(), esperados.size());
        EXPECT_EQ(enPantalla.mid(0, esperados.size()), esperados);
    }
}

// Un lector de pantalla lee los resultados renglón por renglón: cada cifra en el renglón de
// su etiqueta, no en la celda de una tabla que se lee aparte.
TEST_F(ConVariosBobinados, CadaCifraSeLeeEnElRenglonDeSuEtiqueta) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->AbrirArchivo(Escribir("ejemplo.dalverin", Ejemplo)));
    QAccessibleTextInterface* texto =
        QAccessible::queryAccessibleInterface(Hijo(v, "Resultados"))->textInterface();
    ASSERT_NE(texto, nullptr);
    const QString todo = texto->text(0, texto->characterCount());
    const auto renglon = [&](const QString& cifra) {
        const int donde = static_cast<int>(todo.indexOf(QLatin1Char('\t') + cifra));
        EXPECT_GE(donde, 0) << cifra.toStdString();
        int desde = 0, hasta = 0;
        return texto->textAtOffset(std::max(donde, 0), QAccessible::LineBoundary, &desde, &hasta)
            .trimmed();
    };
    const auto etiqueta = [](std::string_view nombre) {
        for (const CifraDelNucleo& c : CifrasDelNucleo)
            if (c.Nombre == nombre)
                return Q(c.Etiqueta);
        for (const CifraDelSecundario& c : CifrasDelSecundario)
            if (c.Nombre == nombre)
                return Q(c.Etiqueta);
        return QString();
    };
    for (const auto& [clave, nombre] :
         std::vector<std::pair<QString, std::string_view>>{{"P", "P"},
                                                           {"N1", "N1"},
                                                           {"Alta.Vcc_carga", "Vcc_carga"},
                                                           {"Baja.espiras", "espiras"}}) {
        const QString cifra = v->CifraMostrada(clave);
        ASSERT_FALSE(cifra.isEmpty()) << clave.toStdString();
        EXPECT_EQ(renglon(cifra), etiqueta(nombre) + QLatin1Char('\t') + cifra)
            << clave.toStdString();
    }
}

TEST_F(ConVariosBobinados, GuardaYVuelveAAbrirElMismoDiseno) {
    Entradas("50", "220", "12", "2");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    Teclear(En(v, "Nombre1"), "Bajo voltaje ");
    // The ñ is sent as the text of an event with an unknown key, so it does not depend on the
    // keyboard layout. It ends the name after the trailing space and tests a non-ASCII letter on
    // the way to the file and back.
    QTest::sendKeyEvent(QTest::Click, En(v, "Nombre1"), Qt::Key_unknown, QString::fromUtf8("ñ"),
                        Qt::NoModifier);
    QTest::keyClick(v, Qt::Key_Plus, Qt::ControlModifier);
    En<QComboBox>(v, "Tipo2")->setCurrentIndex(3);
    // As with the sheet list, changing the index from code does not emit activated.
    Q_EMIT En<QComboBox>(v, "Tipo2")->activated(3);
    Teclear(En(v, "Tension2"), "24");
    Teclear(En(v, "Corriente2"), N("0.5"));
    const std::optional<DisenoDeBobinados> guardado = v->Diseno();
    ASSERT_TRUE(guardado.has_value());
    // Without an extension on purpose: the window has to add ".dalverin" and report the full path
    // as its file.
    aGuardar = Ruta("sin_extension");
    QTest::mouseClick(En<QPushButton>(v, "Guardar"), Qt::LeftButton);
    const QString ruta = aGuardar + ".dalverin";
    EXPECT_EQ(v->Archivo(), ruta);
    EXPECT_FALSE(v->Modificado());
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // The file is read here without the window, so an error in saving cannot be hidden by a
    // matching one in opening.
    const LecturaDeDiseno leido = LeerDiseno(archivo.readAll().toStdString());
    ASSERT_TRUE(leido.diseno.has_value()) << leido.error;
    EXPECT_EQ(*leido.diseno, *guardado);

    // Cambiado y vuelto a abrir sin guardar: queda lo del archivo.
    Teclear(En(v, "f"), "60");
    aAbrir = ruta;
    Contestador noGuardar(QStringLiteral("No guardar"));
    QTest::mouseClick(En<QPushButton>(v, "Abrir"), Qt::LeftButton);
    EXPECT_EQ(noGuardar.textos.size(), 1);
    QStringList botones = noGuardar.botones;
    // The order of the buttons in a message box depends on the platform, so they are compared
    // sorted.
    botones.sort();
    EXPECT_EQ(botones, QStringList({"Cancelar", "Guardar", "No guardar"}));
    // f was 60 before opening; equality with the saved design shows that the 50 came back from the
    // file.
    EXPECT_EQ(v->Diseno(), guardado);
    EXPECT_EQ(En(v, "Nombre1")->text(), QString::fromUtf8("Bajo voltaje ñ"));
}

// Un diseño con un número que ningún doble puede tener no se guarda, y el mensaje nombra la
// caja: el archivo diría "f": null, y no volvería a abrirse.
TEST_F(ConVariosBobinados, NoGuardaUnNumeroQueNoSeLee) {
    Entradas("50", "220", "12", "2");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    aGuardar = Ruta("enorme.dalverin");
    const std::vector<std::pair<const char*, QString>> cajas{{"f", "f"},
                                                             {"V1", "V1"},
                                                             {"Tension1", "Secundario 1, V"},
                                                             {"Corriente1", "Secundario 1, I"}};
    for (const auto& [caja, donde] : cajas) {
        QLineEdit* e = En(v, caja);
        const QString bueno = e->text();
        Teclear(e, "1E+309");
        Contestador aceptar;
        QTest::mouseClick(En<QPushButton>(v, "Guardar"), Qt::LeftButton);
        EXPECT_EQ(aceptar.textos,
                  QStringList{"No se puede guardar un diseño con datos que no se leen. " + donde +
                              ": Es demasiado grande para calcular con él."})
            << caja;
        EXPECT_FALSE(QFile::exists(aGuardar)) << caja;
        EXPECT_TRUE(v->Modificado()) << caja;
        Teclear(e, bueno);
    }
}

// Abrir y guardar sin tocar nada deja cada número del archivo como estaba, aunque lleve 17
// cifras; en su caja se lee como el mismo valor.
TEST_F(ConVariosBobinados, AbrirYGuardarNoCambiaLosNumeros) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    const QByteArray texto = R"({"formato": "dalverin-diseno", "version": 1,
        "f": 50.000000000000007, "V1": 229.99999999999997,
        "secundarios": [{"tipo": "ca", "V": 12.345678901234567, "I": 0.30000000000000004}],
        "ambiente": 40.000000000000007})";
    const LecturaDeDiseno original = LeerDiseno(texto.toStdString());
    ASSERT_TRUE(original.diseno.has_value()) << original.error;
    // Con 15 cifras no vuelven: la prueba no pasaría por casualidad.
    for (const double x : {original.diseno->f, original.diseno->eleccion.ambiente})
        ASSERT_NE(TextoAReal64(Real64ATexto(x, {}), {}), x);
    aAbrir = Escribir("cifras.dalverin", texto);
    QTest::mouseClick(En<QPushButton>(v, "Abrir"), Qt::LeftButton);
    ASSERT_EQ(v->Archivo(), aAbrir);
    EXPECT_EQ(v->Diseno(), original.diseno);
    EXPECT_EQ(TextoAReal64(En(v, "Tension1")->text().toStdString(), FormatoDelUsuario()),
              12.345678901234567);
    aGuardar = Ruta("guardado.dalverin");
    QTest::mouseClick(En<QPushButton>(v, "Guardar"), Qt::LeftButton);
    QFile guardado(aGuardar);
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    EXPECT_EQ(LeerDiseno(guardado.readAll().toStdString()).diseno, original.diseno);
}

// Guardar en un disco lleno lo dice, con el archivo y la causa; el archivo que había queda
// entero, y el diseño, con sus cambios sin guardar. Igual a través de un enlace simbólico.
TEST_F(ConVariosBobinados, GuardarEnUnDiscoLlenoNoPierdeElArchivoAnterior) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "se prueba en un tmpfs, que es de Linux";
#else
    const QString lleno = Ruta("lleno");
    ASSERT_TRUE(QDir().mkpath(lleno));
    const QString ruta = lleno + QStringLiteral("/mi_diseno.dalverin");
    TmpfsLleno tmpfs;
    if (const std::optional<std::string> porque = tmpfs.Montar(lleno, ruta, Ejemplo))
        GTEST_SKIP() << *porque;
    const QString enlace = Ruta("enlace.dalverin");
    ASSERT_TRUE(QFile::link(ruta, enlace));
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    for (const QString& destino : {ruta, enlace}) {
        ASSERT_TRUE(v->AbrirArchivo(destino));
        Teclear(En(v, "V1"), "240");
        aGuardar = destino;
        Contestador aceptar;
        QTest::mouseClick(En<QPushButton>(v, "Guardar"), Qt::LeftButton);
        EXPECT_EQ(aceptar.textos, QStringList{"No se pudo guardar el diseño en " +
                                              QDir::toNativeSeparators(destino) +
                                              ": no queda espacio en el dispositivo."});
        QFile anterior(ruta);
        ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
        EXPECT_EQ(anterior.readAll(), QByteArray(Ejemplo));
        EXPECT_TRUE(QFileInfo(enlace).isSymLink());
        // Ni un archivo a medias al lado.
        EXPECT_EQ(QDir(lleno).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"mi_diseno.dalverin", "relleno"}));
        EXPECT_TRUE(v->Modificado());
        ASSERT_NE(v->windowHandle(), nullptr);
        EXPECT_TRUE(v->windowHandle()->title().startsWith("mi_diseno.dalverin*") ||
                    v->windowHandle()->title().startsWith("enlace.dalverin*"))
            << v->windowHandle()->title().toStdString();
    }
#endif
}

// Un nombre al borde del largo que admite el sistema de archivos no deja sitio para el del
// archivo aparte con que se guarda: se guarda igual, de una vez, y no queda nada al lado.
TEST_F(ConVariosBobinados, UnNombreAlBordeDelLargoMaximoSeGuardaIgual) {
    const QString nombre = QString(255 - 9, 'a') + ".dalverin";
    const QString ruta = carpeta.filePath(nombre);
    {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::WriteOnly))
            GTEST_SKIP() << "la carpeta temporal no admite un nombre de 255 caracteres";
        archivo.write(Ejemplo);
    }
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->AbrirArchivo(ruta));
    Teclear(En(v, "V1"), "240");
    aGuardar = ruta;
    Contestador nadie;
    QTest::mouseClick(En<QPushButton>(v, "Guardar"), Qt::LeftButton);
    EXPECT_EQ(nadie.textos, QStringList());
    EXPECT_FALSE(v->Modificado());
    QFile guardado(ruta);
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    EXPECT_EQ(LeerDiseno(guardado.readAll().toStdString()).diseno, v->Diseno());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{nombre});
}

TEST_F(ConVariosBobinados, UnArchivoQueNoSirveNoTocaElDisenoAbierto) {
    Entradas("50", "220", "12", "2");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    // Leaves an unsaved change, so that keeping the modified mark can also be checked after each
    // failure.
    Teclear(En(v, "Nombre1"), "Mio");
    const std::optional<DisenoDeBobinados> antes = v->Diseno();
    struct Caso {
        const char* nombre;
        QByteArray texto;
        QString debeDecir;
    };
    // A different format, a design with f missing, and a file of spaces 10 bytes over the maximum
    // size.
    const std::vector<Caso> casos{
        {"otro.dalverin", R"({"formato": "otro", "version": 1})", "formato"},
        {"sin_f.dalverin", R"({"formato": "dalverin-diseno", "version": 1, "V1": 230,
          "secundarios": [{"tipo": "ca", "V": 12, "I": 1}]})",
         "f"},
        {"grande.dalverin", QByteArray(static_cast<int>(TamanoMaximoDeArchivo) + 10, ' '), "MB"},
    };
    for (const Caso& c : casos) {
        const QString ruta = Escribir(c.nombre, c.texto);
        // The reader gives the expected error for the same text, and the box must end with it. The
        // wording is therefore not repeated here.
        const LecturaDeDiseno lectura = LeerDiseno(c.texto.toStdString());
        ASSERT_FALSE(lectura.diseno.has_value()) << c.nombre;
        // A new one for each case, so that its count starts at zero.
        Contestador aceptar;
        EXPECT_FALSE(v->AbrirArchivo(ruta));
        ASSERT_EQ(aceptar.textos.size(), 1) << c.nombre;
        EXPECT_TRUE(aceptar.textos.front().endsWith(Q(lectura.error))) << c.nombre;
        EXPECT_EQ(v->Diseno(), antes) << c.nombre;
        EXPECT_TRUE(v->Modificado()) << c.nombre;
        EXPECT_TRUE(v->Archivo().isEmpty()) << c.nombre;
    }
    Contestador aceptar;
    // A file that does not exist is reported with one message as well, and the design stays
    // untouched.
    EXPECT_FALSE(v->AbrirArchivo(Ruta("no_existe.dalverin")));
    EXPECT_EQ(aceptar.textos.size(), 1);
    EXPECT_EQ(v->Diseno(), antes);
}

TEST_F(ConVariosBobinados, UnDisenoCambiadoPreguntaAntesDeCerrarse) {
    Entradas("50", "220", "12", "2");
    QPointer<VariosBobinados> v = Abrir();
    ASSERT_FALSE(v.isNull());
    // Sin cambios, Escape la cierra sin preguntar.
    {
        Contestador nadie;
        QTest::keyClick(En(v, "V1"), Qt::Key_Escape);
        ESPERAR_QUE(v.isNull());
        EXPECT_TRUE(nadie.textos.isEmpty());
    }
    v = Abrir();
    ASSERT_FALSE(v.isNull());
    Teclear(En(v, "V1"), "230");
    {
        // Con cambios, Escape pregunta como el cuadro de cierre.
        Contestador cancelar(QStringLiteral("Cancelar"));
        QTest::keyClick(En(v, "V1"), Qt::Key_Escape);
        EXPECT_EQ(cancelar.textos.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(v.isNull());
        EXPECT_TRUE(v->isVisible());
    }
    {
        // Guardar pide el archivo; si se cancela, la ventana sigue.
        aGuardar.clear();
        Contestador guardar(QStringLiteral("Guardar"));
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(v.isNull());
        aGuardar = Ruta("al_cerrar.dalverin");
        v->close();
        ESPERAR_QUE(v.isNull());
        EXPECT_TRUE(QFile::exists(aGuardar));
    }
    v = Abrir();
    ASSERT_FALSE(v.isNull());
    Teclear(En(v, "V1"), "240");
    Contestador noGuardar(QStringLiteral("No guardar"));
    v->close();
    ESPERAR_QUE(v.isNull());
}

// Terminar el programa con un diseño cambiado también pregunta: Cancelar lo deja todo como
// estaba; No guardar termina.
TEST_F(ConVariosBobinados, TerminarConUnDisenoCambiadoPregunta) {
    Entradas("50", "220", "12", "2");
    QPointer<VariosBobinados> v = Abrir();
    ASSERT_FALSE(v.isNull());
    Teclear(En(v, "V1"), "230");
    {
        Contestador cancelar(QStringLiteral("Cancelar"));
        // The result tells whether the program may end: false after Cancelar, with the window and
        // its changes intact.
        EXPECT_FALSE(Ventanas::TerminarAplicacion());
        EXPECT_EQ(cancelar.textos.size(), 1);
        EXPECT_TRUE(v->isVisible());
        EXPECT_TRUE(v->Modificado());
    }
    Contestador noGuardar(QStringLiteral("No guardar"));
    // The same call with the other answer: true, and the window is no longer visible.
    EXPECT_TRUE(Ventanas::TerminarAplicacion());
    EXPECT_EQ(noGuardar.textos.size(), 1);
    EXPECT_FALSE(v->isVisible());
}

// Soltar un .dalverin sobre la ventana lo abre, preguntando antes por los cambios; otro
// archivo no se acepta.
TEST_F(ConVariosBobinados, SoltarUnArchivoLoAbre) {
    Entradas("50", "220", "12", "2");
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    const auto soltar = [&](const QString& ruta) {
        QMimeData datos;
        datos.setUrls({QUrl::fromLocalFile(ruta)});
        QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(v, &entra);
        if (!entra.isAccepted())
            return false;
        QDropEvent suelta(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &suelta);
        return true;
    };
    EXPECT_FALSE(soltar(Escribir("ejemplo.json", Ejemplo)));
    Teclear(En(v, "V1"), "230");
    Contestador noGuardar(QStringLiteral("No guardar"));
    const QString ruta = Escribir("ejemplo.dalverin", Ejemplo);
    EXPECT_TRUE(soltar(ruta));
    ESPERAR_IGUAL(v->Archivo(), ruta);
    EXPECT_EQ(noGuardar.textos.size(), 1);
    EXPECT_EQ(En(v, "Nombre2")->text(), "Alta");
}

TEST_F(ConVariosBobinados, SeImprimeEnUnaSolaHoja) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->AbrirArchivo(Escribir("ejemplo.dalverin", Ejemplo)));
    // Ocho secundarios: la hoja más larga que se puede pedir.
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(v, Qt::Key_Plus, Qt::ControlModifier);
    // The file fills rows 1 to 3 and the five added ones, 4 to 8, start empty. They need a voltage
    // and a current before the status can be empty.
    for (int k = 4; k <= 8; ++k) {
        Teclear(En(v, QString("Tension%1").arg(k).toLatin1().constData()), "5");
        Teclear(En(v, QString("Corriente%1").arg(k).toLatin1().constData()), "1");
    }
    ASSERT_TRUE(v->Estado().isEmpty()) << v->Estado().toStdString();
    const QString pdf = Ruta("hoja.pdf");
    {
        // The block ends the writer's life before the file is read: the PDF is completed when the
        // writer is destroyed.
        QPdfWriter hoja(pdf);
        v->ImprimirEn(hoja);
    }
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    // "/Type /Page" y no "/Type /Pages", el árbol que las reúne.
    int paginas = 0;
    // "/Type /Page" has 11 characters, so k + 11 is the one that follows: an "s" there means the
    // tree, and anything else counts as a page.
    for (qsizetype k = bytes.indexOf("/Type /Page"); k >= 0;
         k = bytes.indexOf("/Type /Page", k + 1))
        paginas += bytes.mid(k + 11, 1) != "s" ? 1 : 0;
    EXPECT_EQ(paginas, 1);
    // A4 is 210 mm wide: 210 / 25.4 × 72 gives about 595 points.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595")) << "A4";
}

// Una hoja A4 que anota, en su orden, el texto que se pinta en ella, en vez de escribir el PDF:
// en el PDF, el texto va en índices de las letras de cada tipo.
class HojaQueAnota : public QPdfWriter {
public:
    explicit HojaQueAnota(const QString& archivo) : QPdfWriter(archivo) {}
    // Cada trozo pintado tras un blanco, y cada serie de blancos en uno: lo que se partió en
    // renglones se lee seguido, y la etiqueta y el valor de una cifra, con un blanco entre ellos.
    QString Texto() const { return motor_.texto.simplified(); }

protected:
    QPaintEngine* paintEngine() const override { return &motor_; }

private:
    class Motor : public QPaintEngine {
    public:
        Motor() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& trozo) override {
            texto += trozo.text() + QLatin1Char(' ');
        }
        Type type() const override { return User; }
        QString texto;
    };
    mutable Motor motor_;
};

// Lo que la hoja del diseño (dalverin-calc --diseno) dice tras sus datos, como debe leerse en
// la ventana: cada renglón de cifra como su etiqueta y su valor, separados por un tabulador;
// los títulos, el veredicto y los avisos, cada uno en su renglón, y los supuestos, que la hoja
// parte en renglones, en un párrafo.
QStringList LoQueDiceLaHojaDelDiseno(const char* archivo, const Formato& formato) {
    const std::optional<DisenoDeBobinados> diseno = LeerDiseno(archivo).diseno;
    EXPECT_TRUE(diseno.has_value());
    if (!diseno)
        return {};
    const ResultadoDeBobinados resultado = CalcularBobinados(*diseno);
    const QStringList bloques =
        Q(TextoDeBobinados(*diseno, resultado, formato)).trimmed().split(QStringLiteral("\n\n"));
    QStringList renglones;
    for (qsizetype k = 1; k + 1 < bloques.size(); ++k) {
        // La hoja de bobinado: su título y cada paso, que el texto parte en renglones y la
        // ventana muestra entero.
        if (bloques[k].startsWith(QStringLiteral("Hoja de bobinado\n"))) {
            QStringList pasos = bloques[k].split('\n');
            renglones << pasos.takeFirst();
            for (const QString& renglon : pasos) {
                if (QRegularExpression(QStringLiteral("^\\d+\\. ")).match(renglon).hasMatch())
                    renglones << renglon;
                else
                    renglones.last() += QLatin1Char(' ') + renglon;
            }
            continue;
        }
        for (const QString& renglon : bloques[k].split('\n')) {
            const qsizetype dosPuntos = renglon.indexOf(QStringLiteral(" : "));
            renglones << (dosPuntos < 0 ? renglon
                                        : renglon.left(dosPuntos).trimmed() + QLatin1Char('\t') +
                                              renglon.mid(dosPuntos + 3));
        }
    }
    renglones << bloques.back().simplified();
    return renglones;
}

// La ventana dice, en pantalla y en la hoja impresa, lo mismo que la hoja del diseño: el
// título del puente con su continua, el de la toma central con la nota de sus dos mitades, cada
// cifra con su etiqueta, y los supuestos.
TEST_F(ConVariosBobinados, DiceLoMismoQueLaHojaDelDiseno) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->AbrirArchivo(Escribir("ejemplo.dalverin", Ejemplo)));
    const QStringList hojaDelDiseno = LoQueDiceLaHojaDelDiseno(Ejemplo, FormatoDelUsuario());
    ASSERT_GT(hojaDelDiseno.size(), 70);
    const QStringList enPantalla = Hijo<QTextEdit>(v, "Resultados")->toPlainText().split('\n');
    HojaQueAnota hoja(Ruta("hoja.pdf"));
    v->ImprimirEn(hoja);
    // Un renglón impreso que se parte tras un guion ("E-I") se lee con un blanco tras él.
    const QString impreso = hoja.Texto().replace("- ", "-");
    for (const QString& renglon : hojaDelDiseno) {
        EXPECT_TRUE(enPantalla.contains(renglon)) << renglon.toStdString();
        EXPECT_TRUE(impreso.contains(QString(renglon).replace('\t', ' ').simplified()))
            << renglon.toStdString();
    }
}

// Una cifra sin valor (el alambre métrico de un secundario más grueso que la tabla) es, en
// pantalla y en la hoja impresa, la raya sola, como en la página; la hoja de texto del diseño
// dice además por qué.
TEST_F(ConVariosBobinados, UnaCifraSinValorEsLaRaya) {
    const char* const grueso =
        R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
 "secundarios": [{"nombre": "Gruesa", "tipo": "ca", "V": 5, "I": 60}]})";
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->AbrirArchivo(Escribir("grueso.dalverin", grueso)));
    const QString raya = QString::fromUtf8("—");
    EXPECT_EQ(v->CifraMostrada("Gruesa.d_metrico"), raya);
    const QStringList enPantalla = Hijo<QTextEdit>(v, "Resultados")->toPlainText().split('\n');
    EXPECT_TRUE(enPantalla.contains(QStringLiteral("Alambre métrico\t") + raya));
    HojaQueAnota hoja(Ruta("hoja.pdf"));
    v->ImprimirEn(hoja);
    const QString impreso = hoja.Texto();
    EXPECT_TRUE(impreso.contains(QStringLiteral("Alambre métrico ") + raya))
        << impreso.toStdString();
    EXPECT_FALSE(
        impreso.contains(QStringLiteral("Alambre métrico ") + raya + QStringLiteral(" (")));
    // La hoja de texto dice por qué, como la de la comprobación: no es que esté fuera de
    // escala, es que pasa del mayor métrico.
    EXPECT_TRUE(LoQueDiceLaHojaDelDiseno(grueso, FormatoDelUsuario())
                    .contains(QStringLiteral("Alambre métrico\t— (") +
                              Q(MotivoSinValor(SinValor::AlambreGrueso)) + QLatin1Char(')')));
}

// Con una caja que no se lee, la ventana sigue mostrando los resultados del último diseño que
// se leyó entero: la hoja impresa da los datos de ese diseño, no lo escrito en las cajas, y
// dice qué caja no se lee y que los resultados no son de lo escrito.
TEST_F(ConVariosBobinados, LaHojaImpresaDaLosDatosDeSusResultados) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    const auto imprimir = [&] {
        HojaQueAnota hoja(Ruta("hoja.pdf"));
        v->ImprimirEn(hoja);
        return hoja.Texto();
    };
    // Abierta sin números en la hoja, aún no hay resultados de ningún diseño.
    ASSERT_FALSE(v->Estado().isEmpty());
    QString impreso = imprimir();
    EXPECT_TRUE(impreso.contains(v->Estado().simplified())) << impreso.toStdString();
    EXPECT_FALSE(impreso.contains(Q(ResultadosDelUltimoDiseno)));

    ASSERT_TRUE(v->AbrirArchivo(Escribir("ejemplo.dalverin", Ejemplo)));
    const std::optional<DisenoDeBobinados> leido = v->Diseno();
    ASSERT_TRUE(leido.has_value());
    QStringList datos{Q(DatosDeBobinados(*leido, FormatoDelUsuario()))};
    for (std::size_t k = 0; k < leido->secundarios.size(); ++k)
        datos << Q(DatosDelSecundario(*leido, k, FormatoDelUsuario()));
    const QString espiras = v->CifraMostrada("N1");

    // El último 0 de 230 cambiado por una O, sin pasar por un número que se lee.
    QLineEdit* V1 = En(v, "V1");
    ASSERT_EQ(V1->text(), "230");
    V1->setFocus();
    V1->setSelection(2, 1);
    QTest::keyClicks(V1, "O");
    ASSERT_EQ(V1->text(), "23O");
    ESPERAR_QUE(!v->Estado().isEmpty());
    ASSERT_EQ(v->CifraMostrada("N1"), espiras);
    impreso = imprimir();
    for (const QString& dato : datos)
        EXPECT_TRUE(impreso.contains(dato)) << dato.toStdString();
    EXPECT_FALSE(impreso.contains("23O")) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(
        (v->Estado() + QLatin1Char(' ') + Q(ResultadosDelUltimoDiseno)).simplified()))
        << impreso.toStdString();

    // Leída de nuevo, los datos son los nuevos, y la hoja ya no avisa.
    Teclear(V1, "220");
    ESPERAR_QUE(v->Estado().isEmpty());
    impreso = imprimir();
    EXPECT_TRUE(impreso.contains(Q(DatosDeBobinados(*v->Diseno(), FormatoDelUsuario()))))
        << impreso.toStdString();
    EXPECT_FALSE(impreso.contains(Q(ResultadosDelUltimoDiseno)));
}

// Los colores con que el PDF pinta cada texto: el último "r g b scn" antes de cada BT, en los
// flujos comprimidos de las páginas.
std::vector<QColor> ColoresDeLosTextos(const QByteArray& pdf) {
    std::vector<QColor> colores;
    for (qsizetype k = pdf.indexOf("stream"); k >= 0; k = pdf.indexOf("stream", k + 1)) {
        const qsizetype objeto = pdf.lastIndexOf(" obj", k);
        if (pdf.mid(k - 3, 3) == "end" || !pdf.mid(objeto, k - objeto).contains("/FlateDecode"))
            continue;
        qsizetype desde = k + 6;
        while (desde < pdf.size() && (pdf[desde] == '\r' || pdf[desde] == '\n'))
            ++desde;
        const QByteArray comprimido = pdf.mid(desde, pdf.indexOf("endstream", desde) - desde);
        // qUncompress quiere delante el tamaño esperado; si no alcanza, agranda.
        QByteArray cabecera(4, '\0');
        qToBigEndian<quint32>(static_cast<quint32>(comprimido.size()) * 8, cabecera.data());
        const QList<QByteArray> palabras =
            qUncompress(cabecera + comprimido).simplified().split(' ');
        QColor actual(Qt::black);
        for (qsizetype p = 0; p < palabras.size(); ++p) {
            if (palabras[p] == "scn" && p >= 3)
                actual = QColor::fromRgbF(palabras[p - 3].toFloat(), palabras[p - 2].toFloat(),
                                          palabras[p - 1].toFloat());
            else if (palabras[p] == "BT")
                colores.push_back(actual);
        }
    }
    return colores;
}

// El papel es blanco: bajo un escritorio oscuro, la hoja sale con tinta oscura, no blanca.
TEST_F(ConVariosBobinados, BajoUnaPaletaOscuraLaHojaSaleConTintaOscura) {
    const QPalette anterior = QApplication::palette();
    QApplication::setPalette(PaletaOscura());
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->AbrirArchivo(Escribir("ejemplo.dalverin", Ejemplo)));
    const QString pdf = Ruta("oscura.pdf");
    {
        QPdfWriter hoja(pdf);
        v->ImprimirEn(hoja);
    }
    QApplication::setPalette(anterior);
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const std::vector<QColor> colores = ColoresDeLosTextos(archivo.readAll());
    // Los datos, cada renglón de los resultados y la leyenda del dibujo.
    EXPECT_GT(colores.size(), 20u);
    for (const QColor& color : colores)
        EXPECT_LT(color.lightness(), 80) << color.name().toStdString();
}

// Un bobinado de centésimas de milímetro se dibuja agrandado, y el dibujo dice que no es a
// escala en la leyenda, con un renglón más, y para los lectores; con dos secundarios gruesos,
// el dibujo es a escala.
TEST_F(ConVariosBobinados, UnBobinadoFinoHaceQueElDibujoDigaQueNoEsAEscala) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    QWidget* dibujo = Hijo(v, "Dibujo");
    ASSERT_NE(dibujo, nullptr);
    const auto abrir = [&](const char* nombre, const char* segundo) {
        return v->AbrirArchivo(Escribir(
            nombre, QByteArray(R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
                                  "secundarios": [{"tipo": "ca", "V": 12, "I": 2}, )") +
                        segundo + "]}"));
    };
    ASSERT_TRUE(abrir("gruesos.dalverin", R"({"tipo": "ca", "V": 12, "I": 2})"));
    EXPECT_EQ(dibujo->accessibleName(), Q(NombreDelDibujo));
    EXPECT_FALSE(dibujo->accessibleDescription().contains(QStringLiteral("No está a escala")));
    const int alto = dibujo->sizeHint().height();
    ASSERT_TRUE(abrir("fino.dalverin", R"({"nombre": "Fino", "tipo": "ca", "V": 3, "I": 0.01})"));
    EXPECT_EQ(dibujo->accessibleName(), Q(NombreDelDibujoNoAEscala));
    EXPECT_TRUE(dibujo->accessibleDescription().contains(QStringLiteral("No está a escala")));
    EXPECT_GT(dibujo->sizeHint().height(), alto);
}

// Lo que el dibujo pinta en rojo en la altura de la chapa, sin la leyenda: lo que no cabe.
int PixelesQueNoCaben(DibujoDeLaVentana& dibujo) {
    QImage imagen = dibujo.grab().toImage().convertToFormat(QImage::Format_RGB32);
    imagen.setDevicePixelRatio(1);
    const qreal escala = dibujo.devicePixelRatioF();
    const std::optional<PartesEnLaZona> partes = dibujo.Partes();
    if (!partes)
        return -1;
    const QRectF hierro = partes->De(TipoDeParte::Hierro);
    const QRgb rojo = ColoresDe(dibujo.palette()).desborde.rgb();
    int rojos = 0;
    for (int y = qCeil(hierro.top() * escala); y < qFloor(hierro.bottom() * escala); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            rojos += imagen.pixel(x, y) == rojo ? 1 : 0;
    return rojos;
}

// De uno a ocho secundarios, en el último diseño que cabe, en el primero que no y en uno que no
// cabe por mucho: el dibujo de Varios bobinados, y con un secundario también el del detalle,
// pinta lo que no cabe si y solo si la comprobación dice que no cabe; lo que pasa de dos
// ventanas se corta, y la leyenda lo dice.
TEST_F(ConVariosBobinados, ElDibujoDesbordaSiYSoloSiNoCabe) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    auto* dibujo = Hijo<DibujoDeBobinados>(v, "Dibujo");
    ASSERT_NE(dibujo, nullptr);
    DibujoDelBobinado delDetalle(nullptr);
    delDetalle.resize(224, 300);
    delDetalle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&delDetalle));
    for (const DisenoDelDibujo& caso : DisenosDelDibujo) {
        SCOPED_TRACE(caso.nombre);
        const DisenoDeBobinados diseno = DisenoDe(caso);
        const ResultadoDeBobinados r = CalcularBobinados(diseno);
        ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
        const bool cabe = r.comprobacion.ajuste.cabe;
        ASSERT_EQ(cabe, caso.holgura == Holgura::Cabe)
            << "libre " << r.comprobacion.ajuste.libre.value_or(NAN);
        const std::string archivo = std::string(caso.nombre) + ".dalverin";
        ASSERT_TRUE(v->AbrirArchivo(
            Escribir(archivo.c_str(), QByteArray::fromStdString(EscribirDiseno(diseno)))));
        std::vector<DibujoDeLaVentana*> dibujos{dibujo};
        if (caso.secundarios == 1) {
            delDetalle.MostrarDetalle(r, FormatoDelUsuario());
            dibujos.push_back(&delDetalle);
        }
        for (DibujoDeLaVentana* d : dibujos) {
            const std::optional<PartesEnLaZona> partes = d->Partes();
            ASSERT_TRUE(partes.has_value());
            EXPECT_EQ(partes->partes.Desborda(), !cabe);
            EXPECT_EQ(partes->partes.Cortado(), caso.holgura == Holgura::NoCabePorMucho);
            const int rojos = PixelesQueNoCaben(*d);
            if (cabe) {
                EXPECT_EQ(rojos, 0);
            } else {
                EXPECT_GT(rojos, 0);
            }
        }
    }
}

// Print Support llega al imprimir, de su módulo: el botón abre su diálogo, y sin el módulo no
// se muestra.
TEST_F(ConVariosBobinados, ImprimirCargaSuModuloAlPulsarse) {
#ifdef DALVERIN_IMPRESION_CONSTRUIDA
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    auto* imprimir = En<QPushButton>(v, "Imprimir");
    ASSERT_TRUE(imprimir->isVisible());
    QString dialogo;
    // The click below does not return while the dialog is open, so this timer runs inside the
    // dialog's loop, notes its class and closes it. With no dialog the name stays empty and the
    // comparison fails.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        dialogo = QString::fromLatin1(modal->metaObject()->className());
        qobject_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_EQ(dialogo, "QPrintDialog");
#endif
    // The module path is shared by the whole process, which is why it is set again at the end of
    // the test.
    UsarModuloDeImpresion(Ruta("no-existe"));
    {
        VariosBobinados sin;
        // isHidden() and not isVisible(): this window is not shown, so its button would be
        // invisible anyway. isHidden() is true for a button that was hidden explicitly.
        EXPECT_TRUE(Hijo<QPushButton>(&sin, "Imprimir")->isHidden());
    }
#ifdef DALVERIN_IMPRESION_CONSTRUIDA
    UsarModuloDeImpresion(QStringLiteral(DALVERIN_IMPRESION_CONSTRUIDA));
#else
    UsarModuloDeImpresion({});
#endif
}

TEST_F(ConVariosBobinados, LaLineaDeOrdenesAbreElArchivo) {
    const QString ruta = Escribir("ejemplo.dalverin", Ejemplo);
    // The first argument is the program's name, as in argv; the file comes second.
    AbrirLoPedido(*form, {"dalverin", ruta});
    auto* v = dynamic_cast<VariosBobinados*>(VentanaLlamada("VariosBobinados"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->Archivo(), ruta);
    EXPECT_EQ(En(v, "Nombre3")->text(), "Baja");
}

// Solo se abren archivos: una carpeta, una FIFO o un dispositivo se rechazan con su porqué sin
// esperar a nadie, también desde la línea de órdenes, y el diseño abierto queda.
TEST_F(ConVariosBobinados, SoloAbreArchivos) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "las FIFO y /dev/null son de POSIX";
#else
    Entradas("50", "220", "12", "2");
    const QString fifo = Ruta("tuberia.dalverin");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << std::strerror(errno);
    const QString fifoRechazada =
        "No se pudo abrir " + fifo + ": es una FIFO (una tubería con nombre), no un archivo.";
    {
        Contestador aceptar;
        AbrirLoPedido(*form, {"dalverin", fifo});
        EXPECT_EQ(aceptar.textos, QStringList{fifoRechazada});
    }
    auto* v = dynamic_cast<VariosBobinados*>(VentanaLlamada("VariosBobinados"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Archivo().isEmpty());
    const std::optional<DisenoDeBobinados> antes = v->Diseno();
    const QString carpetaConExtension = Ruta("carpeta.dalverin");
    ASSERT_TRUE(QDir().mkpath(carpetaConExtension));
    const std::vector<std::pair<QString, QString>> casos{
        {carpetaConExtension,
         "No se pudo abrir " + carpetaConExtension + ": es una carpeta, no un archivo."},
        {fifo, fifoRechazada},
        {"/dev/null", "No se pudo abrir /dev/null: es un dispositivo, no un archivo."}};
    for (const auto& [ruta, mensaje] : casos) {
        Contestador aceptar;
        EXPECT_FALSE(v->AbrirArchivo(ruta));
        EXPECT_EQ(aceptar.textos, QStringList{mensaje});
        EXPECT_EQ(v->Diseno(), antes);
        EXPECT_TRUE(v->Archivo().isEmpty());
    }
#endif
}

// Cada prueba corre en su proceso: la traducción de Qt no llegó antes con otra ventana.
TEST_F(ConVariosBobinados, LaLineaDeOrdenesConUnArchivoQueNoExisteLoDiceEnCastellano) {
    Contestador aceptar;
    AbrirLoPedido(*form, {"dalverin", Ruta("noexiste.dalverin")});
    ASSERT_EQ(aceptar.textos.size(), 1);
    EXPECT_TRUE(aceptar.textos.front().startsWith("No se pudo abrir"));
    EXPECT_FALSE(aceptar.textos.front().contains("No such file"))
        << aceptar.textos.front().toStdString();
}

TEST_F(ConVariosBobinados, LaLineaDeOrdenesConUnArchivoMaloAbreLaVentanaConLaHoja) {
    Entradas("50", "220", "12", "2");
    // A lone brace is not valid JSON, so reading fails and one message appears.
    const QString ruta = Escribir("malo.dalverin", "{");
    Contestador aceptar;
    AbrirLoPedido(*form, {"dalverin", ruta});
    EXPECT_EQ(aceptar.textos.size(), 1);
    auto* v = dynamic_cast<VariosBobinados*>(VentanaLlamada("VariosBobinados"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Archivo().isEmpty());
    EXPECT_EQ(En(v, "Tension1")->text(), "12");
    // Sin archivo, nada se abre.
    Ventanas::DestruirTodas();
    // Finishes the pending deletions, so that the lookup by name at the end cannot find the window
    // from the first half.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form = &MostrarVentanaPrincipal(FormatoDelUsuario());
    AbrirLoPedido(*form, {"dalverin"});
    EXPECT_EQ(VentanaLlamada("VariosBobinados"), nullptr);
}

} // namespace

// La disposición a cada escala de pantalla (corre también con QT_SCALE_FACTOR; ver
// tests/ediciones/escritorio.cmake): con los tipos, nombres y cifras más largos, nada se
// corta, y la ventana entra en la pantalla: lo que no quepa se recorre.
class DisposicionDeVariosBobinados : public ConVariosBobinados {};

// Las dos ventanas que se abren desde Form1, en la pantalla que da la corrida (ctest las corre
// a 1366 × 768 y 1920 × 1080, a escalas de 1 a 2): cada una entra entera con su marco, con la
// barra de título dentro, nada se corta, y se abre junto a Form1 si hay lugar para las dos,
// corriéndola si hace falta; si no, contra el borde de la pantalla, con Form1 contra el otro.
TEST_F(ConVariosBobinados, LasVentanasSeAbrenEnLaPantallaJuntoAForm1) {
    const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect original = form->frameGeometry();
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    struct Caso {
        const char* nombre;
        Qt::Key tecla;
    };
    for (const Caso& c :
         {Caso{"DetalleDelDiseno", Qt::Key_F3}, Caso{"VariosBobinados", Qt::Key_F4}}) {
        form->move(original.topLeft());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, c.tecla);
        QWidget* ventana = VentanaLlamada(c.nombre);
        ASSERT_NE(ventana, nullptr) << c.nombre;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
        const QRect marco = ventana->frameGeometry(), principal = form->frameGeometry();
        const std::string donde = c.nombre + std::string(" en ") + std::to_string(marco.x()) + "," +
                                  std::to_string(marco.y()) + " " + std::to_string(marco.width()) +
                                  "x" + std::to_string(marco.height()) + ", Form1 en " +
                                  std::to_string(principal.x()) + "," +
                                  std::to_string(principal.y());
        // La barra de título es lo de arriba del marco.
        EXPECT_TRUE(disponible.contains(marco)) << donde;
        EXPECT_TRUE(disponible.contains(principal)) << donde;
        NadaSeCorta(*ventana);
        // Si la ventana no entra a lo ancho, se abre desde su principio: las etiquetas de la
        // izquierda a la vista, y también el control que tiene el foco.
        auto* recorrido = Hijo<QScrollArea>(ventana, "Recorrido");
        EXPECT_EQ(recorrido->horizontalScrollBar()->value(), 0) << donde;
        EXPECT_EQ(recorrido->verticalScrollBar()->value(), 0) << donde;
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << donde;
        const QRect visto(foco->mapTo(ventana, QPoint(0, 0)), foco->size());
        EXPECT_TRUE(ventana->rect().contains(visto))
            << donde << ": el foco, en " << foco->objectName().toStdString() << ", queda fuera";
        if (principal.width() + marco.width() <= disponible.width()) {
            EXPECT_FALSE(marco.intersects(principal)) << donde;
        } else {
            EXPECT_EQ(principal.x(), disponible.x()) << donde;
            EXPECT_EQ(marco.x() + marco.width(), disponible.x() + disponible.width()) << donde;
        }
        ventana->close();
        ESPERAR_IGUAL(CuantasVentanas(c.nombre), 0);
    }
}

// Con ocho secundarios, el alto que sobra es de la tabla, no un hueco bajo las elecciones; la
// lista de cada renglón llena su celda, y un nombre largo leído de un archivo se ve desde su
// principio.
TEST_F(DisposicionDeVariosBobinados, LaTablaTomaElAltoQueSobra) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    QByteArray largo = Ejemplo;
    largo.replace("\"Filamentos\"", "\"" + QByteArray(40, 'a') + "\"");
    ASSERT_TRUE(v->AbrirArchivo(Escribir("largo.dalverin", largo)));
    EXPECT_EQ(En(v, "Nombre1")->cursorPosition(), 0);
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(v, Qt::Key_Plus, Qt::ControlModifier);
    auto* tabla = v->findChild<QTableWidget*>("Secundarios");
    ASSERT_EQ(tabla->rowCount(), 8);
    QTest::qWait(0);
    QWidget* elecciones = Hijo(v, "Elecciones");
    QWidget* contenido = elecciones->parentWidget();
    const int hueco = contenido->height() - (elecciones->y() + elecciones->height());
    EXPECT_LE(hueco, 2 * contenido->style()->pixelMetric(QStyle::PM_LayoutBottomMargin))
        << "la tabla se desplaza con " << hueco << " píxeles libres debajo";
    for (int k = 0; k < tabla->rowCount(); ++k) {
        auto* lista = qobject_cast<QComboBox*>(tabla->cellWidget(k, 0));
        ASSERT_NE(lista, nullptr);
        // Ni más alta la celda que lo que piden su lista y sus cajas, ni más baja.
        const int pedido =
            std::max(lista->sizeHint().height(), tabla->cellWidget(k, 1)->sizeHint().height());
        EXPECT_GE(tabla->rowHeight(k), pedido) << k;
        EXPECT_LE(tabla->rowHeight(k), pedido + 1) << k;
    }
}

TEST_F(DisposicionDeVariosBobinados, NadaSeCortaYLaVentanaEntraEnLaPantalla) {
    VariosBobinados* v = Abrir();
    ASSERT_NE(v, nullptr);
    const QString escala = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!escala.isEmpty()) {
        // Makes sure the scale was really applied; otherwise the run would pass without testing
        // that scale.
        ASSERT_DOUBLE_EQ(v->devicePixelRatioF(), escala.toDouble());
    }
    // frameGeometry() includes the title bar and borders, which must fit in the screen area left
    // free by panels.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(v->frameGeometry()))
        << v->frameGeometry().width() << " × " << v->frameGeometry().height();
    aAbrir = Escribir("ejemplo.dalverin", Ejemplo);
    QTest::mouseClick(En<QPushButton>(v, "Abrir"), Qt::LeftButton);
    ASSERT_EQ(v->Archivo(), aAbrir);
    NadaSeCorta(*v);
    // Cada tipo, con cifras de muchos dígitos. Un nombre largo se recorre en su caja, como
    // todo texto que se escribe.
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        // Long voltages and currents in all three rows, to widen the boxes' content before trying
        // each type.
        Teclear(En(v, ("Tension" + n).toUtf8()), N("123.456"));
        Teclear(En(v, ("Corriente" + n).toUtf8()), N("0.0012345"));
    }
    for (int tipo = 0; tipo < static_cast<int>(TiposDeSecundario.size()); ++tipo) {
        auto* lista = En<QComboBox>(v, "Tipo1");
        lista->setCurrentIndex(tipo);
        Q_EMIT lista->activated(tipo);
        // Lets the pending layout events run, so that what is measured is the arrangement for the
        // new type.
        QTest::qWait(0);
        NadaSeCorta(*v);
    }
    // Con el mensaje de un valor que no sirve.
    Teclear(En(v, "f"), "abc");
    QTest::qWait(0);
    // Confirms that the message is present before checking that it is not cut off.
    EXPECT_FALSE(v->Estado().isEmpty());
    NadaSeCorta(*v);
}
