#pragma once

#include "Aviso.h"
#include "Calculo.h"
#include "Detalle.h"
#include "HojaTrafo.h"
#include "Numeros.h"
#include "Ventanas.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Esperan el estado que comprueban, procesando los eventos hasta cinco segundos, como
// QTRY_VERIFY y QTRY_COMPARE; pero al vencer fallan en GoogleTest. Las de Qt Test, fuera de
// QTest::qExec, solo cortan la prueba, y GoogleTest la da por buena.
#define ESPERAR_QUE(condicion)                                                                     \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condicion); }))                     \
        << "no llegó a cumplirse: " #condicion
#define ESPERAR_IGUAL(valor, esperado)                                                             \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (valor) == (esperado); }));                 \
        ASSERT_EQ(valor, esperado);                                                                \
    } while (false)

// Para que GoogleTest muestre los QString como texto.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

// El formato regional que la aplicación leyó al arrancar, como lo recibe Form1.
const Formato& FormatoDelUsuario();

// La letra de la aplicación antes del arranque: la que dio el escritorio.
const QFont& LetraAntesDelArranque();

// El botón de los mensajes, como lo traducía Qt justo después de PrepararAplicacion.
const QString& AceptarAlArrancar();

// Donde las pruebas guardan las preferencias del programa, en vez de las del usuario.
const QString& CarpetaDePreferencias();

// La ventana de nivel superior con ese nombre de objeto, visible u oculta, o nullptr.
inline QWidget* VentanaLlamada(const QString& nombre) {
    QWidget* hallada = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre) {
            EXPECT_EQ(hallada, nullptr) << "hay dos ventanas " << nombre.toStdString();
            hallada = w;
        }
    return hallada;
}

inline int CuantasVentanas(const QString& nombre) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == nombre ? 1 : 0;
    return n;
}

// El área cliente en el centro de la pantalla, salvo el medio píxel de los tamaños impares.
inline bool Centrada(const QWidget& ventana) {
    const QPoint desvio = ventana.geometry().center() -
                          QGuiApplication::primaryScreen()->availableGeometry().center();
    return std::abs(desvio.x()) <= 1 && std::abs(desvio.y()) <= 1;
}

// El lugar donde la caja escribe, como lo calcula el estilo, sin su margen de 2 píxeles.
inline int AnchoDelTexto(const QLineEdit& caja) {
    QStyleOptionFrame opcion;
    opcion.initFrom(&caja);
    opcion.rect = caja.rect();
    opcion.lineWidth = caja.hasFrame()
                           ? caja.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, &caja)
                           : 0;
    opcion.state |= QStyle::State_Sunken;
    return caja.style()->subElementRect(QStyle::SE_LineEditContents, &opcion, &caja).width() - 4;
}

// Que ninguna etiqueta, caja ni lista visible de la ventana corte lo que muestra.
inline void NadaSeCorta(QWidget& ventana) {
    for (QLabel* etiqueta : ventana.findChildren<QLabel*>()) {
        if (!etiqueta->isVisibleTo(&ventana) || etiqueta->text().isEmpty())
            continue;
        const std::string nombre = etiqueta->objectName().toStdString();
        if (etiqueta->wordWrap()) {
            EXPECT_LE(etiqueta->heightForWidth(etiqueta->width()), etiqueta->height()) << nombre;
        } else {
            EXPECT_LE(etiqueta->sizeHint().width(), etiqueta->width()) << nombre;
            EXPECT_LE(etiqueta->sizeHint().height(), etiqueta->height()) << nombre;
        }
    }
    for (QLineEdit* caja : ventana.findChildren<QLineEdit*>()) {
        if (!caja->isVisibleTo(&ventana))
            continue;
        EXPECT_LE(caja->fontMetrics().horizontalAdvance(caja->text()), AnchoDelTexto(*caja))
            << caja->objectName().toStdString() << ": " << caja->text().toStdString();
    }
    for (QComboBox* lista : ventana.findChildren<QComboBox*>()) {
        if (!lista->isVisibleTo(&ventana))
            continue;
        EXPECT_LE(lista->sizeHint().width(), lista->width())
            << lista->objectName().toStdString() << ": " << lista->currentText().toStdString();
        // Y lo elegido se lee entero, aunque la lista pida menos de lo que mide su texto.
        QStyleOptionComboBox opcion;
        opcion.initFrom(lista);
        opcion.editable = lista->isEditable();
        const QRect campo = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                           QStyle::SC_ComboBoxEditField, lista);
        EXPECT_LE(lista->fontMetrics().horizontalAdvance(lista->currentText()), campo.width())
            << lista->objectName().toStdString() << ": " << lista->currentText().toStdString();
    }
}

template <typename T = QWidget> T* Hijo(QWidget* ventana, const QString& nombre) {
    T* hijo = ventana->findChild<T*>(nombre);
    EXPECT_NE(hijo, nullptr) << nombre.toStdString();
    return hijo;
}

// Los píxeles de trazo oscuro de una imagen: los del dibujo del autor, sobre blanco.
inline int PixelesOscuros(const QImage& imagen) {
    int oscuros = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            oscuros += imagen.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    return oscuros;
}

// Los nombres que oye quien usa un lector de pantalla, de la ventana y de cada control que
// cuelga de ella: ninguno empieza ni termina en blanco.
inline void NombresSinBlancos(QAccessibleInterface* interfaz) {
    ASSERT_NE(interfaz, nullptr);
    const QString nombre = interfaz->text(QAccessible::Name);
    EXPECT_EQ(nombre, nombre.trimmed()) << interfaz->object()->objectName().toStdString();
    for (int k = 0; k < interfaz->childCount(); ++k)
        NombresSinBlancos(interfaz->child(k));
}

// El nombre con que un lector de pantalla presenta un control, como Orca: el de las etiquetas
// que lo señalan, si las hay; si no, su nombre accesible.
inline QString NombreLeido(QWidget* control) {
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(control);
    if (interfaz == nullptr)
        return {};
    QStringList etiquetas;
    for (const auto& [etiqueta, relacion] : interfaz->relations(QAccessible::Label))
        etiquetas << etiqueta->text(QAccessible::Name).trimmed();
    return etiquetas.isEmpty() ? interfaz->text(QAccessible::Name).trimmed()
                               : etiquetas.join(QLatin1Char(' '));
}

// Recorre con Tab, como el usuario, cada parada de la ventana, de la que sigue a la que tiene
// el foco hasta dar la vuelta: cada una tiene nombre y se ve distinta con el foco que sin él.
// Devuelve los nombres de objeto de las paradas, en su orden. (Un botón muestra su foco solo
// después de que el teclado lo movió: por eso la primera es la que sigue.)
inline QStringList RecorrerConTab(QWidget& ventana) {
    // En una caja de texto el foco se ve por su cursor: que no parpadee mientras se compara.
    const int parpadeo = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const std::shared_ptr<void> restituir(
        nullptr, [parpadeo](void*) { QApplication::setCursorFlashTime(parpadeo); });
    QStringList paradas;
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* primera = QApplication::focusWidget();
    QWidget* actual = primera;
    for (int k = 0; k < 300 && actual != nullptr; ++k) {
        EXPECT_TRUE(ventana.isAncestorOf(actual)) << actual->metaObject()->className();
        const std::string cual = actual->metaObject()->className() + std::string(" ") +
                                 actual->objectName().toStdString();
        EXPECT_FALSE(NombreLeido(actual).isEmpty()) << cual << " no tiene nombre";
        paradas << actual->objectName();
        const QImage conFoco = actual->grab().toImage();
        QTest::keyClick(actual, Qt::Key_Tab);
        QWidget* siguiente = QApplication::focusWidget();
        EXPECT_NE(siguiente, actual) << cual << " se queda con Tab";
        EXPECT_NE(actual->grab().toImage(), conFoco) << cual << " no muestra su foco";
        if (siguiente == primera || siguiente == actual)
            break;
        actual = siguiente;
    }
    return paradas;
}

// La hoja de un diseño calculado por el núcleo solo, sin ventanas; nada si el cálculo avisó
// de algo.
inline std::optional<HojaTrafo> HojaDelNucleo(const char* f, const char* v1, const char* v2,
                                              const char* i2, const Formato& formato) {
    HojaTrafo hoja;
    hoja.Frecuencia = f;
    hoja.Tension1 = v1;
    hoja.Tension2 = v2;
    hoja.Corriente2 = i2;
    AvisoAnotado avisos;
    Calcular(hoja, avisos, formato);
    if (!avisos.textos.empty())
        return std::nullopt;
    return hoja;
}

// La comprobación de ese diseño con esa elección: lo que la línea de órdenes escribe para esos
// mismos datos.
inline std::optional<Detalle> DetalleDelNucleo(const char* f, const char* v1, const char* v2,
                                               const char* i2, const Formato& formato,
                                               const Eleccion& eleccion = {}) {
    const std::optional<HojaTrafo> hoja = HojaDelNucleo(f, v1, v2, i2, formato);
    return hoja ? ComprobarLaHoja(*hoja, formato, eleccion) : std::nullopt;
}

// Lo que el usuario tiene delante cuando aparece un mensaje.
struct MensajeVisto {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    int botones = 0;
    QString textoDelBoton;
    bool modalParaLaAplicacion = false;
    std::map<QString, QString> cajas; // texto de cada caja de la ventana observada
    bool borrarVisible = false;
};

// Responde cada caja de mensaje que aparezca, anotando lo que se veía en ese momento.
class Respondedor {
public:
    explicit Respondedor(QWidget* observada) : observada_(observada) {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Revisar(); });
        reloj_.start(5);
    }
    std::vector<MensajeVisto> vistos;

private:
    void Revisar() {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja == nullptr || !caja->isVisible())
            return;
        MensajeVisto m;
        m.titulo = caja->windowTitle();
        m.texto = caja->text();
        m.icono = caja->icon();
        m.botones = static_cast<int>(caja->buttons().size());
        if (!caja->buttons().isEmpty())
            m.textoDelBoton = caja->buttons().front()->text();
        m.modalParaLaAplicacion = caja->windowModality() == Qt::ApplicationModal;
        if (observada_ != nullptr) {
            for (QLineEdit* e : observada_->findChildren<QLineEdit*>())
                m.cajas[e->objectName()] = e->text();
            if (auto* borrar = observada_->findChild<QPushButton*>("Borrar"))
                m.borrarVisible = borrar->isVisible();
        }
        vistos.push_back(m);
        caja->button(QMessageBox::Ok)->click();
    }

    QWidget* observada_;
    QTimer reloj_;
};

// Cada prueba empieza sin ventanas y termina destruyendo las que dejó, y olvida lo que las
// ventanas recordaron: la siguiente empieza con las elecciones de omisión.
class ConVentanas : public testing::Test {
protected:
    void TearDown() override {
        Ventanas::DestruirTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings().clear();
    }
};

// El escritorio con otro estilo y otra paleta mientras dura la prueba.
class ConPaleta : public ConVentanas {
protected:
    void Poner(const QString& estilo, const QPalette& paleta) {
        QApplication::setStyle(QStyleFactory::create(estilo));
        QApplication::setPalette(paleta);
    }
    void TearDown() override {
        ConVentanas::TearDown();
        QApplication::setStyle(QStyleFactory::create(estiloAnterior_));
        QApplication::setPalette(paletaAnterior_);
    }

private:
    const QString estiloAnterior_ = QApplication::style()->name();
    const QPalette paletaAnterior_ = QApplication::palette();
};
