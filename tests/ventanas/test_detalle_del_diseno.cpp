#include "Aplicacion.h"
#include "ConForm1.h"
#include "DetalleDelDiseno.h"
#include "DibujoDelBobinado.h"
#include "Form1.h"
#include "HojaDeBobinado.h"
#include "PruebasVentanas.h"
#include "QtTexto.h"
#include "Regional.h"
#include "Renglones.h"
#include "TmpfsLleno.h"
#include "ventanas/PaletaOscura.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString opcionDetalle = QString::fromUtf8("Detalle del diseño…");
const QString opcionVarios = QString::fromUtf8("Varios bobinados…");
const QString sinDetalle = Q(MensajeSinDetalle);

// El texto que la ventana debe dar a una cifra: el del núcleo, con su unidad si tiene valor.
QString Esperado(const CifraDetalle& cifra, const Detalle& detalle, const Formato& formato) {
    QString texto = Q(CifraATexto(cifra, detalle, formato));
    if (cifra.Valor(detalle).has_value() && !cifra.Unidad.empty())
        texto += ' ' + Q(cifra.Unidad);
    return texto;
}

// Abre un menú contextual con abrir() y, mientras se ve, anota sus opciones; si se pide,
// elige la del detalle como lo haría el usuario. El menú puede tener su propio bucle o no:
// el de una QLineEdit vuelve enseguida y queda abierto.
QStringList OpcionesDelMenu(const std::function<void()>& abrir, bool elegirDetalle) {
    QStringList opciones;
    bool visto = false;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible())
            return;
        reloj.stop();
        visto = true;
        QAction* detalle = nullptr;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) {
                opciones << a->text().split('\t').front();
                if (a->text() == opcionDetalle)
                    detalle = a;
            }
        menu->hide();
        if (elegirDetalle && detalle != nullptr)
            detalle->trigger();
    });
    reloj.start(5);
    abrir();
    EXPECT_TRUE(QTest::qWaitFor([&] { return visto; }, 2000)) << "no apareció ningún menú";
    return opciones;
}

void MenuContextual(QWidget* control, QPoint lugar) {
    QContextMenuEvent evento(QContextMenuEvent::Mouse, lugar, control->mapToGlobal(lugar));
    QApplication::sendEvent(control, &evento);
}

class DetalleDesdeForm1 : public ConForm1 {
protected:
    // Tapa a la de ConForm1: aquí basta poner el texto, sin teclearlo.
    void Entradas(const char* f, const char* v1, const char* v2, const char* i2) {
        for (const auto& [caja, texto] : {std::pair{"Frecuencia", f}, std::pair{"Tension1", v1},
                                          std::pair{"Tension2", v2}, std::pair{"Corriente2", i2}})
            Caja(caja)->setText(QString::fromUtf8(texto));
    }
    QWidget* Detalle() { return VentanaLlamada("DetalleDelDiseno"); }

    // Las cifras a la vista en la ventana del detalle, vacías si no muestra ninguna.
    QStringList CifrasVistas() {
        QStringList cifras;
        for (const CifraDetalle& c : CifrasDetalle) {
            auto* caja = Hijo<QLineEdit>(Detalle(), Q(c.Nombre));
            if (caja->isVisibleTo(Detalle()))
                cifras << caja->text();
        }
        return cifras;
    }
    QStringList CifrasDelNucleo(const char* f, const char* v1, const char* v2, const char* i2) {
        const std::optional<::Detalle> d = DetalleDelNucleo(f, v1, v2, i2, FormatoDelUsuario());
        EXPECT_TRUE(d.has_value());
        QStringList cifras;
        for (const CifraDetalle& c : CifrasDetalle)
            cifras << (d ? Esperado(c, *d, FormatoDelUsuario()) : QString());
        return cifras;
    }
    // Sin hoja completa, la ventana lo dice y no deja nada de una hoja anterior a la vista.
    void PideUnDisenoCompleto() {
        ASSERT_NE(Detalle(), nullptr);
        EXPECT_EQ(CifrasVistas(), QStringList());
        EXPECT_FALSE(Hijo(Detalle(), "Dibujo")->isVisibleTo(Detalle()));
        EXPECT_FALSE(Hijo(Detalle(), "Datos")->isVisibleTo(Detalle()));
        EXPECT_EQ(Hijo<QPlainTextEdit>(Detalle(), "Nota")->toPlainText(), sinDetalle);
    }
    QString DatosVistos() { return Hijo<QLabel>(Detalle(), "Datos")->text(); }
};

TEST_F(DetalleDesdeForm1, F3LaAbreDesdeCualquierCajaSinCambiarSuTexto) {
    // Nada de la ventana existe hasta que se la pide.
    EXPECT_EQ(CuantasVentanas("DetalleDelDiseno"), 0);
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    for (const char* nombre : {"Frecuencia", "Potencia", "AWG2Text"}) {
        QLineEdit* caja = Caja(nombre);
        caja->setFocus();
        caja->setCursorPosition(1);
        const QString antes = caja->text();
        QTest::keyClick(caja, Qt::Key_F3);
        ASSERT_NE(Detalle(), nullptr) << nombre;
        EXPECT_TRUE(Detalle()->isVisible()) << nombre;
        EXPECT_EQ(caja->text(), antes) << nombre;
        EXPECT_EQ(caja->cursorPosition(), 1) << nombre;
        QTest::mouseClick(Hijo<QPushButton>(Detalle(), "Salir"), Qt::LeftButton);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    EXPECT_EQ(CuantasVentanas("DetalleDelDiseno"), 1);
    EXPECT_TRUE(respondedor.vistos.empty());
}

// Escape la oculta, como Salir: sigue existiendo y vuelve como quedó.
TEST_F(DetalleDesdeForm1, EscapeLaOcultaComoSalir) {
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
    ASSERT_NE(Detalle(), nullptr);
    ASSERT_TRUE(Detalle()->isVisible());
    QTest::keyClick(Hijo<QPushButton>(Detalle(), "Copiar"), Qt::Key_Escape);
    EXPECT_FALSE(Detalle()->isVisible());
    EXPECT_EQ(CuantasVentanas("DetalleDelDiseno"), 1);
    QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
    EXPECT_TRUE(Detalle()->isVisible());
}

// Se abre junto a la principal: a su derecha si entra en la pantalla, si no a su izquierda, a
// su altura sin salir por abajo ni por arriba; si no entra de ningún lado, corre la principal
// si puede, o se pone contra el borde más lejos de ella. Todo en marcos.
TEST(VentanaJuntoAForm1, ALaDerechaALaIzquierdaOCorriendola) {
    const QRect disponible(0, 0, 1366, 728);
    const struct {
        const char* nombre;
        QRect principal;
        QSize ventana;
        bool seCorre;
        QPoint lugar;
        std::optional<QPoint> principalCorrida;
    } casos[] = {
        {"a_la_derecha", QRect(100, 100, 400, 300), QSize(500, 600), true, {500, 100}, {}},
        {"a_la_izquierda", QRect(900, 100, 400, 300), QSize(500, 600), true, {400, 100}, {}},
        {"sin_salir_por_abajo", QRect(100, 500, 400, 200), QSize(500, 600), true, {500, 128}, {}},
        {"tan_alta_como_la_pantalla",
         QRect(100, 100, 400, 300),
         QSize(500, 728),
         true,
         {500, 0},
         {}},
        {"juntas_corriendo_la_principal",
         QRect(383, 234, 600, 260),
         QSize(700, 600),
         true,
         {633, 128},
         QPoint(33, 234)},
        {"no_entran_juntas",
         QRect(383, 234, 600, 260),
         QSize(1040, 600),
         true,
         {326, 128},
         QPoint(0, 234)},
        {"movida_por_el_usuario_a_la_izquierda",
         QRect(200, 100, 800, 300),
         QSize(700, 600),
         false,
         {666, 100},
         {}},
        {"movida_por_el_usuario_a_la_derecha",
         QRect(500, 100, 800, 300),
         QSize(700, 600),
         false,
         {0, 100},
         {}},
    };
    for (const auto& c : casos) {
        const Ventanas::LugarJunto lugar =
            Ventanas::LugarJuntoA(c.principal, c.ventana, disponible, c.seCorre);
        EXPECT_EQ(lugar.ventana, c.lugar) << c.nombre;
        EXPECT_EQ(lugar.principal, c.principalCorrida) << c.nombre;
        EXPECT_TRUE(disponible.contains(QRect(lugar.ventana, c.ventana))) << c.nombre;
    }
}

// El fondo y las cajas de resultado ofrecen el detalle; una caja de datos conserva su menú de
// siempre, sin él.
TEST_F(DetalleDesdeForm1, ElMenuContextualLaAbreDesdeElFondoYLasCajasDeResultado) {
    struct Caso {
        const char* donde;
        QWidget* control;
        QPoint lugar;
        bool conDetalle;
        bool menuDeTexto;
    };
    QPoint fondo(form->width() - 3, form->height() - 3);
    ASSERT_EQ(form->childAt(fondo), nullptr);
    const Caso casos[] = {
        {"fondo", form, fondo, true, false},
        {"etiqueta", Hijo(form, "P"), QPoint(2, 2), true, false},
        {"boton", Hijo(form, "Calcular"), QPoint(5, 5), true, false},
        {"resultado", Caja("Potencia"), QPoint(5, 5), true, true},
        {"calibre", Caja("AWG1Text"), QPoint(5, 5), true, true},
        {"dato", Caja("Frecuencia"), QPoint(5, 5), false, true},
    };
    // Los textos de Qt en castellano, que la aplicación carga tras la primera pintura.
    TraducirQt(*QCoreApplication::instance());
    QLineEdit* dato = Caja("Frecuencia");
    QStringList deTexto = OpcionesDelMenu([&] { MenuContextual(dato, QPoint(5, 5)); }, false);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        delete Detalle();
        const QStringList opciones =
            OpcionesDelMenu([&] { MenuContextual(c.control, c.lugar); }, c.conDetalle);
        if (c.menuDeTexto) {
            // Las opciones de edición de siempre, en su orden, y el detalle y Varios bobinados
            // al final.
            ASSERT_GE(opciones.size(), deTexto.size());
            EXPECT_EQ(opciones.mid(0, deTexto.size()), deTexto);
            EXPECT_EQ(opciones.mid(deTexto.size()),
                      c.conDetalle ? QStringList({opcionDetalle, opcionVarios}) : QStringList());
        } else {
            EXPECT_EQ(opciones, QStringList({opcionDetalle, opcionVarios}));
        }
        EXPECT_EQ(opciones.contains(opcionDetalle), c.conDetalle);
        QCoreApplication::processEvents();
        EXPECT_EQ(Detalle() != nullptr && Detalle()->isVisible(), c.conDetalle);
        // Tras elegirlo, el detalle queda al frente.
        if (c.conDetalle) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(Detalle()));
        }
    }
    EXPECT_GT(deTexto.size(), 3);
    EXPECT_FALSE(deTexto.contains(opcionDetalle));
}

TEST_F(DetalleDesdeForm1, SigueACalcularYABorrar) {
    Respondedor respondedor(form);
    QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
    PideUnDisenoCompleto();

    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    EXPECT_EQ(CifrasVistas(), CifrasDelNucleo("50", "220", "12", "2"));
    EXPECT_TRUE(Hijo(Detalle(), "Dibujo")->isVisibleTo(Detalle()));
    EXPECT_EQ(DatosVistos(), "Para f = 50 Hz, V1 = 220 V, V2 = 12 V, I2 = 2 A");

    // Una caja editada sin calcular no cambia la comprobación, que sigue siendo la del último
    // cálculo y lo dice.
    Entradas("60", "220", "12", "2");
    EXPECT_EQ(CifrasVistas(), CifrasDelNucleo("50", "220", "12", "2"));
    QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
    EXPECT_EQ(DatosVistos(), "Para f = 50 Hz, V1 = 220 V, V2 = 12 V, I2 = 2 A");

    // Oculta también sigue a la hoja, y al volver muestra la última.
    QTest::mouseClick(Hijo<QPushButton>(Detalle(), "Salir"), Qt::LeftButton);
    Entradas("60", "230", "24", "5");
    Pulsar("Calcular");
    EXPECT_EQ(CifrasVistas(), CifrasDelNucleo("60", "230", "24", "5"));
    EXPECT_NE(CifrasVistas(), CifrasDelNucleo("50", "220", "12", "2"));
    EXPECT_EQ(DatosVistos(), "Para f = 60 Hz, V1 = 230 V, V2 = 24 V, I2 = 5 A");

    Pulsar("Borrar");
    PideUnDisenoCompleto();
    EXPECT_TRUE(respondedor.vistos.empty());
}

// Un cálculo que avisa de algo deja la hoja a medias, quizá con cifras del cálculo anterior:
// la ventana no la comprueba aunque estén todos sus números.
TEST_F(DetalleDesdeForm1, UnCalculoConAvisosNoSeCompruebaAunqueLaHojaSeLea) {
    struct Caso {
        const char* nombre;
        const char *f, *v1, *v2, *i2;
    };
    const Caso casos[] = {
        {"primario_fuera_de_tabla", "50", "1", "400", "1"},
        {"potencia_excedida", "50", "220", "20", "20.5"},
        // I2 es el único dato que la comprobación no lee: lo toma de los resultados.
        {"caja_vacia", "50", "220", "12", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Respondedor respondedor(form);
        Entradas("50", "220", "12", "2");
        Pulsar("Calcular");
        QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
        ASSERT_FALSE(CifrasVistas().isEmpty());
        Entradas(c.f, c.v1, c.v2, c.i2);
        Pulsar("Calcular");
        EXPECT_EQ(respondedor.vistos.size(), 1u);
        // La hoja que quedó mezcla cifras de dos cálculos: no está completa.
        HojaTrafo hoja;
        for (const CampoHoja& campo : CamposHoja)
            hoja.*campo.Campo = Caja(campo.Nombre.data())->text().toStdString();
        EXPECT_FALSE(HojaCompleta(hoja, FormatoDelUsuario()));
        PideUnDisenoCompleto();
        // Pedida de nuevo, tampoco.
        QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
        PideUnDisenoCompleto();
    }
}

// Lo que escribe dalverin-calc con esos argumentos.
QString SalidaDeLaCalculadora(const QStringList& argumentos) {
    QProcess calculadora;
    calculadora.start(QStringLiteral(DALVERIN_CALC), argumentos);
    EXPECT_TRUE(calculadora.waitForFinished(30000)) << argumentos.join(' ').toStdString();
    EXPECT_EQ(calculadora.exitCode(), 0) << argumentos.join(' ').toStdString();
    // En Windows la calculadora escribe sus renglones con CR LF, como todo programa de
    // consola; el portapapeles de la ventana, con LF.
    return QString::fromUtf8(calculadora.readAllStandardOutput()).replace("\r\n", "\n");
}

// Elige en la ventana como el usuario: de la lista con el teclado, o escribiendo y con Enter.
void ElegirEnLaVentana(QWidget* ventana, const char* opcion, const char* valor) {
    const QString nombre = QStringLiteral("eleccion_") + opcion;
    if (auto* lista = ventana->findChild<QComboBox*>(nombre)) {
        const int indice = lista->findText(QString::fromUtf8(valor));
        ASSERT_GE(indice, 0) << valor;
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int k = 0; k < indice; ++k)
            QTest::keyClick(lista, Qt::Key_Down);
        EXPECT_EQ(lista->currentText(), QString::fromUtf8(valor));
        return;
    }
    auto* caja = Hijo<QLineEdit>(ventana, nombre);
    ASSERT_NE(caja, nullptr);
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, QString::fromUtf8(valor));
    QTest::keyClick(caja, Qt::Key_Return);
}

// "Copiar" da el renglón de los datos, uno en blanco y, byte por byte, el bloque que
// dalverin-calc --detalle escribe tras la hoja con las mismas elecciones.
TEST_F(DetalleDesdeForm1, CopiarDaElTextoDeLaLineaDeOrdenes) {
    QApplication::clipboard()->setText("otra cosa");
    QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
    auto* copiar = Hijo<QPushButton>(Detalle(), "Copiar");
    EXPECT_EQ(Detalle()->focusWidget(), copiar);
    QTest::keyClick(copiar, Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), sinDetalle + '\n');

    const QStringList datos{"50", "220", "12", "2"};
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    const QString hoja = SalidaDeLaCalculadora(datos);
    ASSERT_FALSE(hoja.isEmpty());
    const struct {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> elecciones;
    } casos[] = {
        {"de_omision", {}},
        {"otra_en_cada_una",
         {{"chapa", "EI-76"},
          {"acero", "M400-50A"},
          {"clase", "B"},
          {"ambiente", "25"},
          {"alambre", "metrico"},
          {"esmalte", "2"},
          {"aislamiento", "basico"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QStringList argumentos{"--detalle"};
        for (const auto& [opcion, valor] : c.elecciones) {
            ElegirEnLaVentana(Detalle(), opcion, valor);
            argumentos << QStringLiteral("--") + opcion << valor;
        }
        const QString salida = SalidaDeLaCalculadora(argumentos + datos);
        ASSERT_TRUE(salida.startsWith(hoja + '\n')) << salida.toStdString();
        QTest::mouseClick(copiar, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  "Para f = 50 Hz, V1 = 220 V, V2 = 12 V, I2 = 2 A\n\n" +
                      salida.mid(hoja.size() + 1));
    }
    // Las elecciones se ven en el texto: la chapa pedida y el alambre métrico.
    const QString copiado = QApplication::clipboard()->text();
    EXPECT_TRUE(copiado.contains("EI-76")) << copiado.toStdString();
    EXPECT_TRUE(copiado.contains("M400-50A")) << copiado.toStdString();
}

// La hoja de bobinado es un bloque propio, bajo las cifras: su título y un renglón por paso,
// los del bloque de diseno/, y sigue a las elecciones; Copiar la lleva, como dalverin-calc
// --detalle.
TEST_F(DetalleDesdeForm1, LaHojaDeBobinadoEsUnBloqueConSusPasos) {
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
    auto* grupo = Hijo<QGroupBox>(Detalle(), "HojaDeBobinado");
    const auto aLaVista = [&] {
        QStringList textos{grupo->title()};
        for (int k = 1;
             auto* paso = grupo->findChild<QLabel*>(QStringLiteral("paso_") + QString::number(k));
             ++k)
            textos << paso->text();
        return textos;
    };
    const auto bloqueDe = [](const Eleccion& eleccion) {
        const ResultadoDeBobinados r = CalcularBobinados(DisenoDeLaHoja(50, 220, 12, 2, eleccion));
        return Q(TextoDeLaHojaDeBobinado(r, FormatoDelUsuario())).split('\n', Qt::SkipEmptyParts);
    };
    EXPECT_EQ(aLaVista(), bloqueDe({}));
    EXPECT_EQ(aLaVista().first(), QStringLiteral("Hoja de bobinado"));
    EXPECT_GE(aLaVista().size(), 6);
    ElegirEnLaVentana(Detalle(), "aislamiento", "dividido");
    Eleccion dividido;
    dividido.aislamiento = *BuscarFila(Aislamientos, "dividido");
    EXPECT_EQ(aLaVista(), bloqueDe(dividido));
    EXPECT_TRUE(aLaVista().join('\n').contains(QStringLiteral("dos cámaras")));
    QTest::mouseClick(Hijo<QPushButton>(Detalle(), "Copiar"), Qt::LeftButton);
    const QString copiado = QApplication::clipboard()->text();
    EXPECT_TRUE(copiado.contains(QStringLiteral("\n\n") + bloqueDe(dividido).join('\n') + '\n'))
        << copiado.toStdString();
    ElegirEnLaVentana(Detalle(), "aislamiento", "reforzado");
}

// Un detalle armado a mano, en milímetros: lengüeta a, ventana de a/2 por 3a/2 y un carrete sin
// tubo ni pestañas, de todo el ancho y el alto de la ventana, con dos bobinados de una capa de
// espesor t1 y t2, sin papel, márgenes ni cintas: lo que ocupan es t1 + t2. Lo demás no tiene
// valor.
Detalle DetalleAMano(double a, double t1, double t2) {
    Detalle d;
    Geometria& g = d.comprobacion.geometria;
    g.chapa = ChapaAMedida;
    g.a = a;
    g.ventana_ancho = a / 2;
    g.ventana_alto = 3 * a / 2;
    d.comprobacion.cobre.bobinados.resize(2);
    d.comprobacion.cobre.bobinados[0].t = t1;
    d.comprobacion.cobre.bobinados[1].t = t2;
    Construccion& c = d.comprobacion.construccion;
    c.Wb = a / 2;
    c.Hb = 3 * a / 2;
    c.e0 = 0.0;
    double desde = 0;
    for (const double t : {t1, t2}) {
        BobinadoConstruido b;
        b.d_exterior = t;
        b.papel = 0.0;
        b.margen = 0.0;
        b.espiras = b.espiras_por_capa = b.capas = b.espiras_ultima_capa = 1.0;
        b.espesor = t;
        b.desde = desde;
        desde += t;
        c.bobinados.push_back(b);
    }
    c.ocupado_por_camara = {t1 + t2};
    Ajuste& ajuste = d.comprobacion.ajuste;
    ajuste.Wb = a / 2;
    ajuste.Hb = 3 * a / 2;
    ajuste.ocupado = t1 + t2;
    ajuste.libre = a / 2 - (t1 + t2);
    ajuste.cabe = t1 + t2 <= a / 2;
    return d;
}

// Las partes del dibujo de dos bobinados en píxeles, cada una por su nombre.
struct PartesPorNombre {
    QRectF hierro, lengueta, ventana, primario, secundario, libre, desborde;
    bool desbordeCortado = false;
};

std::optional<PartesPorNombre> PorNombre(const std::optional<PartesEnLaZona>& z) {
    if (!z)
        return std::nullopt;
    return PartesPorNombre{z->De(TipoDeParte::Hierro),      z->De(TipoDeParte::Lengueta),
                           z->De(TipoDeParte::Ventana),     z->De(TipoDeParte::Bobinado, 0),
                           z->De(TipoDeParte::Bobinado, 1), z->De(TipoDeParte::Libre),
                           z->De(TipoDeParte::Desborde),    z->partes.Cortado()};
}

std::optional<PartesPorNombre> CalcularPartes(const Detalle& detalle, const QRectF& zona) {
    const std::optional<PartesDelDibujo> partes = CalcularPartesDelDibujo(detalle);
    if (!partes)
        return std::nullopt;
    const std::optional<EnLaZona> enLaZona =
        Encajar(*partes, {zona.x(), zona.y(), zona.width(), zona.height()});
    if (!enLaZona)
        return std::nullopt;
    return PorNombre(PartesEnLaZona{*partes, *enLaZona});
}

struct CasoDibujo {
    const char* nombre;
    double t1, t2; // con a = 20: ventana de 10 × 30
    // Anchos esperados en anchos de ventana: lo que no cabe sigue más allá de la ventana, hasta
    // dos espesores útiles.
    double primario, secundario, libre, desborde;
    bool cortado;
};

std::ostream& operator<<(std::ostream& os, const CasoDibujo& c) { return os << c.nombre; }

const CasoDibujo casosDeDibujo[] = {
    {"holgado", 3, 2, 0.3, 0.2, 0.5, 0, false},
    {"justo", 6, 4, 0.6, 0.4, 0, 0, false},
    {"desborda", 8, 6, 0.8, 0.6, 0, 0.4, false},
    {"solo_el_primario_llena", 12, 3, 1.2, 0.3, 0, 0.5, false},
    {"desborde_mas_alla_del_borde", 30, 15, 3, 0, 0, 2, true},
};

class PartesDelDibujoPorCaso : public testing::TestWithParam<CasoDibujo> {};

TEST_P(PartesDelDibujoPorCaso, AEscalaYEnLaProporcionDeLosEspesores) {
    const CasoDibujo& c = GetParam();
    const QRectF zona(7, 11, 200, 260);
    const std::optional<PartesPorNombre> p = CalcularPartes(DetalleAMano(20, c.t1, c.t2), zona);
    ASSERT_TRUE(p.has_value());
    const double ancho = p->ventana.width();
    const double alto = p->ventana.height();
    ASSERT_GT(ancho, 10);
    // La ventana y el hierro a escala: 10 × 30 mm, con a/2 de hierro alrededor.
    EXPECT_NEAR(alto / ancho, 3.0, 1e-9);
    EXPECT_NEAR(p->hierro.width() / ancho, 3.0, 1e-9);
    EXPECT_NEAR(p->hierro.height() / ancho, 5.0, 1e-9);
    EXPECT_NEAR(p->lengueta.width() / ancho, 1.0, 1e-9);
    EXPECT_NEAR(p->ventana.left() - p->hierro.left(), ancho, 1e-9);
    EXPECT_NEAR(p->ventana.top() - p->hierro.top(), ancho, 1e-9);
    // Áreas en la proporción t1 : t2 : libre, y lo que no cabe más allá del carrete, que llena
    // la ventana.
    const auto area = [](const QRectF& r) { return r.isEmpty() ? 0.0 : r.width() * r.height(); };
    EXPECT_NEAR(area(p->primario) / (ancho * alto), c.primario, 1e-9);
    EXPECT_NEAR(area(p->secundario) / (ancho * alto), c.secundario, 1e-9);
    EXPECT_NEAR(area(p->libre) / (ancho * alto), c.libre, 1e-9);
    EXPECT_NEAR(area(p->desborde) / (ancho * alto), c.desborde, 1e-9);
    EXPECT_EQ(p->desbordeCortado, c.cortado);
    EXPECT_NEAR(p->primario.left(), p->ventana.left(), 1e-9);
    if (!p->secundario.isEmpty()) {
        EXPECT_NEAR(p->secundario.left(), p->primario.right(), 1e-9);
    }
    if (!p->desborde.isEmpty()) {
        EXPECT_NEAR(p->desborde.left(), p->ventana.right(), 1e-9);
        EXPECT_NEAR(p->desborde.height(), alto, 1e-9);
    }
    // Todo dentro de la zona del dibujo.
    const QRectF holgura = zona.adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    for (const QRectF& r :
         {p->hierro, p->ventana, p->primario, p->secundario, p->libre, p->desborde})
        EXPECT_TRUE(r.isEmpty() || holgura.contains(r));
}

INSTANTIATE_TEST_SUITE_P(Dibujo, PartesDelDibujoPorCaso, testing::ValuesIn(casosDeDibujo),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(PartesDelDibujo, SinMedidasNoHayDibujo) {
    Detalle sinEspesor = DetalleAMano(20, 3, 2);
    sinEspesor.comprobacion.construccion.bobinados[1].espesor.reset();
    Detalle sinLengueta = DetalleAMano(20, 3, 2);
    sinLengueta.comprobacion.geometria.a = 0;
    Detalle infinito = DetalleAMano(20, 3, 2);
    infinito.comprobacion.construccion.bobinados[0].d_exterior =
        std::numeric_limits<double>::infinity();
    Detalle sinCarrete = DetalleAMano(20, 3, 2);
    sinCarrete.comprobacion.construccion.Hb.reset();
    for (const Detalle& d : {sinEspesor, sinLengueta, infinito, sinCarrete})
        EXPECT_FALSE(CalcularPartes(d, QRectF(0, 0, 200, 200)).has_value());
    EXPECT_FALSE(CalcularPartes(DetalleAMano(20, 3, 2), QRectF(0, 0, 0, 200)).has_value());
}

// Con el parámetro, Fusion con la paleta oscura; sin él, el escritorio de siempre.
class DibujoPintado : public ConPaleta, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            Poner("Fusion", PaletaOscura());
        // Del tamaño que tiene en la ventana.
        dibujo_ = std::make_unique<DibujoDelBobinado>(nullptr);
        dibujo_->resize(224, 300);
        dibujo_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dibujo_.get()));
    }
    void TearDown() override {
        dibujo_.reset();
        ConPaleta::TearDown();
    }
    std::unique_ptr<DibujoDelBobinado> dibujo_;
};

// Lo pintado dentro de r, por color: cuántos píxeles de cada uno.
std::map<QRgb, int> Colores(const QImage& imagen, const QRectF& r) {
    std::map<QRgb, int> cuenta;
    const QRect dentro = r.toAlignedRect().adjusted(2, 2, -2, -2);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++cuenta[imagen.pixel(x, y)];
    return cuenta;
}

TEST_P(DibujoPintado, CadaParteConSuColorYEnSuProporcion) {
    for (const CasoDibujo& c : casosDeDibujo) {
        SCOPED_TRACE(c.nombre);
        DibujoDelBobinado* dibujo = dibujo_.get();
        dibujo->MostrarDetalle(DetalleAMano(20, c.t1, c.t2), FormatoDelUsuario());
        const std::optional<PartesPorNombre> p = PorNombre(dibujo->Partes());
        ASSERT_TRUE(p.has_value());
        QImage imagen = dibujo->grab().toImage().convertToFormat(QImage::Format_RGB32);
        imagen.setDevicePixelRatio(1);
        const qreal escala = dibujo->devicePixelRatioF();
        const auto enImagen = [&](const QRectF& r) {
            return QRectF(r.topLeft() * escala, r.size() * escala);
        };
        const QPalette& paleta = dibujo->palette();
        const ColoresDelDibujo colores = ColoresDe(paleta);
        // El hueco con el fondo de las cajas, el primario con el de la selección: los de la
        // paleta, clara u oscura.
        EXPECT_EQ(colores.hueco, paleta.color(QPalette::Base));
        EXPECT_EQ(colores.primario, paleta.color(QPalette::Highlight));
        for (const QColor& otro :
             {colores.primario, colores.hueco, colores.hierro, colores.desborde})
            EXPECT_NE(colores.secundario, otro);

        // Por columnas de la ventana: cada píxel es del primario, del secundario (su color o
        // su trama) o del hueco.
        const std::map<QRgb, int> enLaVentana = Colores(imagen, enImagen(p->ventana));
        double primario = 0, secundario = 0, libre = 0, total = 0;
        for (const auto& [color, n] : enLaVentana) {
            total += n;
            if (color == colores.primario.rgb())
                primario += n;
            else if (color == colores.secundario.rgb() || color == colores.trama.rgb())
                secundario += n;
            else if (color == colores.hueco.rgb())
                libre += n;
        }
        ASSERT_GT(total, 0);
        // Dos columnas de píxeles de tolerancia en cada borde entre partes.
        const double columna = 2.0 / (p->ventana.width() * escala);
        // Dentro de la ventana, lo que de cada bobinado entra en ella.
        const double primarioDentro = std::min(c.primario, 1.0);
        const double secundarioDentro = std::clamp(1.0 - c.primario, 0.0, c.secundario);
        EXPECT_NEAR(primario / total, primarioDentro, 2 * columna);
        EXPECT_NEAR(secundario / total, secundarioDentro, 2 * columna);
        EXPECT_NEAR(libre / total, c.libre, 2 * columna);
        EXPECT_NEAR((primario + secundario + libre) / total, 1.0, 4 * columna);

        // Lo que no cabe, en rojo fuera de la ventana.
        if (c.desborde > 0) {
            const std::map<QRgb, int> fuera = Colores(imagen, enImagen(p->desborde));
            int rojos = 0, todos = 0;
            for (const auto& [color, n] : fuera) {
                todos += n;
                rojos += color == colores.desborde.rgb() ? n : 0;
            }
            ASSERT_GT(todos, 0);
            EXPECT_GT(rojos, todos / 3);
            EXPECT_GT(QColor(colores.desborde).red(), 200);
            EXPECT_LT(QColor(colores.desborde).green(), 128);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dibujo, DibujoPintado, testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "paleta_oscura" : "paleta_clara");
});

class VentanaDelDetalle : public ConVentanas {};

// Para el lector de pantalla, cada cifra y cada elección tienen el nombre de su etiqueta, y el
// dibujo es una imagen que se dice en palabras.
TEST_F(VentanaDelDetalle, LasCifrasYElDibujoTienenNombre) {
    auto& ventana = Ventanas::Mostrar<DetalleDelDiseno>();
    ventana.MostrarHoja(HojaDelNucleo("50", "220", "12", "2", FormatoDelUsuario()).value(),
                        FormatoDelUsuario());
    std::vector<std::pair<QWidget*, QString>> conEtiqueta;
    for (const CifraDetalle& c : CifrasDetalle) {
        auto* caja = Hijo<QLineEdit>(&ventana, Q(c.Nombre));
        EXPECT_TRUE(caja->isReadOnly());
        conEtiqueta.emplace_back(caja, Q(c.Etiqueta));
    }
    for (const RasgoDetalle& r : RasgosDetalle)
        conEtiqueta.emplace_back(Hijo<QLineEdit>(&ventana, Q(r.Nombre)), Q(r.Etiqueta));
    for (const char* opcion : {"chapa", "acero", "clase", "ambiente", "alambre"})
        conEtiqueta.emplace_back(Hijo(&ventana, QStringLiteral("eleccion_") + opcion), QString());
    for (const auto& [control, etiqueta] : conEtiqueta) {
        const std::string nombre = control->objectName().toStdString();
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(interfaz, nullptr);
        // Su etiqueta y, en una cifra, el grupo de su etapa, que también la nombra.
        QString visible;
        int companeras = 0;
        for (const auto& [relacionada, relacion] : interfaz->relations(QAccessible::Label)) {
            if (qobject_cast<QLabel*>(relacionada->object()) != nullptr) {
                ++companeras;
                visible = relacionada->text(QAccessible::Name);
            } else {
                EXPECT_NE(qobject_cast<QGroupBox*>(relacionada->object()), nullptr) << nombre;
            }
        }
        EXPECT_EQ(companeras, 1) << nombre;
        EXPECT_FALSE(visible.isEmpty()) << nombre;
        if (!etiqueta.isEmpty()) {
            EXPECT_EQ(visible, etiqueta) << nombre;
        }
        EXPECT_EQ(control->accessibleName(), visible) << nombre;
    }
    QAccessibleInterface* dibujo = QAccessible::queryAccessibleInterface(Hijo(&ventana, "Dibujo"));
    ASSERT_NE(dibujo, nullptr);
    EXPECT_EQ(dibujo->role(), QAccessible::Graphic);
    EXPECT_FALSE(dibujo->text(QAccessible::Name).isEmpty());
    const QString t1 = Hijo<QLineEdit>(&ventana, "t1")->text();
    const QString t2 = Hijo<QLineEdit>(&ventana, "t2")->text();
    const QString descripcion = dibujo->text(QAccessible::Description);
    EXPECT_TRUE(descripcion.contains(t1)) << descripcion.toStdString();
    EXPECT_TRUE(descripcion.contains(t2)) << descripcion.toStdString();
    EXPECT_TRUE(descripcion.contains("libre")) << descripcion.toStdString();

    DibujoDelBobinado solo(nullptr);
    solo.MostrarDetalle(DetalleAMano(20, 8, 6), FormatoDelUsuario());
    const QString desborda =
        QAccessible::queryAccessibleInterface(&solo)->text(QAccessible::Description);
    EXPECT_TRUE(desborda.contains("no cabe")) << desborda.toStdString();
    EXPECT_FALSE(desborda.contains("libre")) << desborda.toStdString();
}

// Una cifra sin valor dice por qué, en su ayuda y al lector de pantalla: con 60 A, el
// secundario pide más de 5 mm y no tiene alambre métrico.
TEST_F(VentanaDelDetalle, UnaCifraSinValorDiceElMotivo) {
    const std::optional<Detalle> d = DetalleDelNucleo("50", "220", "2", "60", FormatoDelUsuario());
    ASSERT_TRUE(d.has_value());
    auto& ventana = Ventanas::Mostrar<DetalleDelDiseno>();
    ventana.MostrarHoja(HojaDelNucleo("50", "220", "2", "60", FormatoDelUsuario()).value(),
                        FormatoDelUsuario());
    int sinValor = 0;
    for (const CifraDetalle& c : CifrasDetalle) {
        auto* caja = Hijo<QLineEdit>(&ventana, Q(c.Nombre));
        const bool tiene = c.Valor(*d).has_value();
        sinValor += tiene ? 0 : 1;
        EXPECT_EQ(caja->text() == QString::fromUtf8("—"), !tiene) << c.Nombre;
        EXPECT_EQ(caja->toolTip(), tiene ? QString() : Q(MotivoSinValor(MotivoDe(c, *d))))
            << c.Nombre;
        EXPECT_EQ(caja->accessibleDescription(), caja->toolTip()) << c.Nombre;
    }
    EXPECT_GT(sinValor, 0);
}

// La ventana pinta la lista de renglones de diseno/, renglón a renglón: un grupo por bloque
// con su título, y en él cada renglón en su orden, con su etiqueta, su valor con la unidad y,
// si no lo tiene, el porqué en la ayuda. Con 60 A, el secundario no tiene alambre métrico.
TEST_F(VentanaDelDetalle, PintaLaListaDeRenglones) {
    const std::optional<Detalle> d = DetalleDelNucleo("50", "220", "2", "60", FormatoDelUsuario());
    ASSERT_TRUE(d.has_value());
    auto& ventana = Ventanas::Mostrar<DetalleDelDiseno>();
    ventana.MostrarHoja(HojaDelNucleo("50", "220", "2", "60", FormatoDelUsuario()).value(),
                        FormatoDelUsuario());
    const RenglonesDeResultado lista = RenglonesDelDetalle(*d);
    for (std::size_t e = 0; e < lista.size(); ++e) {
        const BloqueDeResultados& bloque = lista[e];
        auto* grupo = Hijo<QGroupBox>(&ventana, QStringLiteral("etapa_") + QString::number(e));
        EXPECT_EQ(grupo->title(), Q(bloque.titulo));
        auto* disposicion = qobject_cast<QFormLayout*>(grupo->layout());
        ASSERT_NE(disposicion, nullptr);
        ASSERT_EQ(disposicion->rowCount(), static_cast<int>(bloque.renglones.size()))
            << bloque.titulo;
        for (int k = 0; k < disposicion->rowCount(); ++k) {
            const RenglonDeResultado& renglon = bloque.renglones[static_cast<std::size_t>(k)];
            auto* caja =
                qobject_cast<QLineEdit*>(disposicion->itemAt(k, QFormLayout::FieldRole)->widget());
            auto* etiqueta =
                qobject_cast<QLabel*>(disposicion->itemAt(k, QFormLayout::LabelRole)->widget());
            ASSERT_NE(caja, nullptr);
            ASSERT_NE(etiqueta, nullptr);
            EXPECT_EQ(caja->objectName(), Q(renglon.clave));
            EXPECT_EQ(etiqueta->text(), Q(renglon.etiqueta)) << renglon.clave;
            EXPECT_EQ(caja->text(), Q(ValorConUnidad(renglon, FormatoDelUsuario())))
                << renglon.clave;
            EXPECT_EQ(caja->toolTip(), Q(MotivoDelRenglon(renglon))) << renglon.clave;
        }
    }
    EXPECT_EQ(Hijo<QLineEdit>(&ventana, "d2_metrico")->toolTip(),
              Q(MotivoSinValor(SinValor::AlambreGrueso)));
}

// Las elecciones, sus listas y lo que se recuerda de ellas.
class EleccionesDelDetalle : public ConVentanas {
protected:
    DetalleDelDiseno& Abrir() {
        auto& ventana = Ventanas::Mostrar<DetalleDelDiseno>();
        ventana.MostrarHoja(hoja_, FormatoDelUsuario());
        return ventana;
    }
    void Cerrar(DetalleDelDiseno& ventana) {
        QPointer<DetalleDelDiseno> cerrada = &ventana;
        ventana.close();
        ESPERAR_QUE(cerrada.isNull());
    }
    QStringList Lista(QWidget* ventana, const char* opcion) {
        QStringList valores;
        auto* lista = Hijo<QComboBox>(ventana, QStringLiteral("eleccion_") + opcion);
        for (int k = 0; lista != nullptr && k < lista->count(); ++k)
            valores << lista->itemText(k);
        return valores;
    }
    // Lo que la ventana muestra de cada elección, en el orden de OpcionesDeEleccion.
    QStringList Vistas(QWidget* ventana) {
        QStringList vistas;
        for (const OpcionDeEleccion& o : OpcionesDeEleccion) {
            QWidget* control = Hijo(ventana, QStringLiteral("eleccion_") + Q(o.Nombre));
            if (auto* lista = qobject_cast<QComboBox*>(control))
                vistas << lista->currentText();
            else if (auto* caja = qobject_cast<QLineEdit*>(control))
                vistas << caja->text();
        }
        return vistas;
    }
    QStringList Escritas(const Eleccion& eleccion) {
        QStringList escritas;
        for (const OpcionDeEleccion& o : OpcionesDeEleccion)
            escritas << Q(o.Escribir(eleccion, FormatoDelUsuario()));
        return escritas;
    }
    QStringList Cifras(QWidget* ventana) {
        QStringList cifras;
        for (const CifraDetalle& c : CifrasDetalle)
            cifras << Hijo<QLineEdit>(ventana, Q(c.Nombre))->text();
        for (const RasgoDetalle& r : RasgosDetalle)
            cifras << Hijo<QLineEdit>(ventana, Q(r.Nombre))->text();
        return cifras << Hijo<QPlainTextEdit>(ventana, "Nota")->toPlainText();
    }
    QStringList CifrasDelNucleo(const Eleccion& eleccion) {
        const std::optional<Detalle> d = DetalleDeLaHoja(hoja_, FormatoDelUsuario(), eleccion);
        EXPECT_TRUE(d.has_value());
        QStringList cifras;
        for (const CifraDetalle& c : CifrasDetalle)
            cifras << (d ? Esperado(c, *d, FormatoDelUsuario()) : QString());
        for (const RasgoDetalle& r : RasgosDetalle)
            cifras << (d ? Q(RasgoATexto(r, *d)) : QString());
        return cifras << (d ? Q(NotaDetalle(*d, FormatoDelUsuario())) : QString());
    }
    QString Mensaje(QWidget* ventana) {
        auto* mensaje = Hijo<QLabel>(ventana, "MensajeDeEleccion");
        return mensaje->isVisibleTo(ventana) ? mensaje->text() : QString();
    }

    const HojaTrafo hoja_ = HojaDelNucleo("50", "220", "12", "2", FormatoDelUsuario()).value();
};

// Cada lista, de su catálogo y en su orden, con la de omisión elegida al empezar.
TEST_F(EleccionesDelDetalle, LasListasSalenDeLosCatalogosConLaDeOmision) {
    auto& ventana = Abrir();
    QStringList chapas{"auto", "medida"};
    for (const FilaChapa& f : Chapas)
        chapas << Q(f.Nombre);
    QStringList aceros;
    for (const FilaAcero& f : Aceros)
        aceros << Q(f.Nombre);
    EXPECT_EQ(Lista(&ventana, "chapa"), chapas);
    EXPECT_EQ(Lista(&ventana, "acero"), aceros);
    EXPECT_EQ(Lista(&ventana, "clase"), QStringList({"A", "E", "B", "F", "H"}));
    EXPECT_EQ(Lista(&ventana, "alambre"), QStringList({"awg", "metrico"}));
    EXPECT_EQ(Lista(&ventana, "esmalte"), QStringList({"1", "2"}));
    EXPECT_EQ(Lista(&ventana, "aislamiento"), QStringList({"reforzado", "basico", "dividido"}));
    EXPECT_EQ(Vistas(&ventana),
              QStringList({"auto", "desconocido", "A", "40", "awg", "1", "reforzado"}));
    EXPECT_EQ(ventana.Elegida(), Eleccion{});
}

// Cada cambio se comprueba al momento con lo elegido, y da lo mismo que el núcleo.
TEST_F(EleccionesDelDetalle, CambiarUnaEleccionRecalculaAlMomento) {
    auto& ventana = Abrir();
    const QStringList deOmision = CifrasDelNucleo(Eleccion{});
    EXPECT_EQ(Cifras(&ventana), deOmision);
    const struct {
        const char* opcion;
        const char* valor;
    } casos[] = {{"chapa", "EI-28"}, {"chapa", "medida"}, {"acero", "M270-35A"},
                 {"clase", "H"},     {"ambiente", "-12"}, {"alambre", "metrico"},
                 {"chapa", "auto"},  {"ambiente", "40"}};
    Eleccion eleccion;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.opcion) + " " + c.valor);
        for (const OpcionDeEleccion& o : OpcionesDeEleccion)
            if (o.Nombre == c.opcion) {
                ASSERT_FALSE(o.Elegir(c.valor, FormatoDelUsuario(), eleccion));
            }
        const QStringList antes = Cifras(&ventana);
        ElegirEnLaVentana(&ventana, c.opcion, c.valor);
        EXPECT_EQ(ventana.Elegida(), eleccion);
        EXPECT_EQ(Cifras(&ventana), CifrasDelNucleo(eleccion));
        // Cada caso cambia algo a la vista: si no, no probaría que se recalcula.
        EXPECT_NE(Cifras(&ventana), antes);
        EXPECT_EQ(Mensaje(&ventana), QString());
    }
}

// Una temperatura que no sirve se explica junto a las elecciones y no cambia nada: ni la
// comprobación ni lo que se recuerda; lo que sirve borra el mensaje.
TEST_F(EleccionesDelDetalle, UnAmbienteQueNoSirveLoDiceYConservaElUltimoBueno) {
    auto& ventana = Abrir();
    const QString coma = Q(FormatoDelUsuario().Separador());
    ElegirEnLaVentana(&ventana, "ambiente", "25");
    const QStringList con25 = Cifras(&ventana);
    auto* caja = Hijo<QLineEdit>(&ventana, "eleccion_ambiente");
    for (const QString& malo :
         {QStringLiteral("abc"), QStringLiteral("90"), QStringLiteral("-40") + coma + "5",
          QStringLiteral("1e999"), QString()}) {
        SCOPED_TRACE(malo.toStdString());
        ElegirEnLaVentana(&ventana, "ambiente", malo.toUtf8().constData());
        Eleccion sinCambio;
        const std::optional<std::string> porQue =
            ElegirAmbiente(malo.toStdString(), FormatoDelUsuario(), sinCambio);
        ASSERT_TRUE(porQue.has_value());
        EXPECT_EQ(Mensaje(&ventana), Q(*porQue));
        EXPECT_EQ(caja->accessibleDescription(), Q(*porQue));
        EXPECT_EQ(caja->text(), malo);
        EXPECT_EQ(ventana.Elegida().ambiente, 25);
        EXPECT_EQ(Cifras(&ventana), con25);
        EXPECT_EQ(QSettings().value(DetalleDelDiseno::ClaveDeEleccion(OpcionesDeEleccion[3])),
                  "25");
    }
    ElegirEnLaVentana(&ventana, "ambiente", ("-12" + coma + "5").toUtf8().constData());
    EXPECT_EQ(Mensaje(&ventana), QString());
    EXPECT_EQ(caja->accessibleDescription(), QString());
    EXPECT_EQ(ventana.Elegida().ambiente, -12.5);
}

// Lo elegido vuelve en la ventana siguiente, aunque la anterior se haya destruido, y se guarda
// en las preferencias de las pruebas, no en las del usuario.
TEST_F(EleccionesDelDetalle, LaEleccionSeRecuerdaAlVolverAAbrir) {
    auto& ventana = Abrir();
    const QString coma = Q(FormatoDelUsuario().Separador());
    const std::pair<const char*, QString> elegidas[] = {{"chapa", "EI-105"},
                                                        {"acero", "M1000-65A"},
                                                        {"clase", "F"},
                                                        {"ambiente", "-7" + coma + "5"},
                                                        {"alambre", "metrico"},
                                                        {"esmalte", "2"},
                                                        {"aislamiento", "dividido"}};
    for (const auto& [opcion, valor] : elegidas)
        ElegirEnLaVentana(&ventana, opcion, valor.toUtf8().constData());
    const Eleccion eleccion = ventana.Elegida();
    const QStringList cifras = Cifras(&ventana);
    EXPECT_NE(eleccion, Eleccion{});
    Cerrar(ventana);
    EXPECT_TRUE(QSettings().fileName().startsWith(CarpetaDePreferencias()))
        << QSettings().fileName().toStdString();
    // Con punto, cualquiera sea el separador del usuario.
    EXPECT_EQ(QSettings().value(DetalleDelDiseno::ClaveDeEleccion(OpcionesDeEleccion[3])), "-7.5");

    auto& otra = Abrir();
    EXPECT_EQ(otra.Elegida(), eleccion);
    EXPECT_EQ(Vistas(&otra), QStringList({"EI-105", "M1000-65A", "F", "-7" + coma + "5", "metrico",
                                          "2", "dividido"}));
    EXPECT_EQ(Cifras(&otra), cifras);
}

// Una elección que no se puede guardar en un disco lleno no borra las que se recordaban: el
// archivo queda como estaba, la ventana sigue con lo elegido y dice, sin interrumpir, que no
// se recordará. Con una página libre, QSettings cree que escribió; sin ninguna, sabe que no.
TEST_F(EleccionesDelDetalle, UnaEleccionQueNoSePuedeGuardarNoBorraLasDeAntes) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "se prueba en un tmpfs, que es de Linux";
#else
    const QByteArray antes = "[DetalleDelDiseno]\nchapa=EI-105\nclase=F\n";
    // Las preferencias vuelven a la carpeta de las pruebas pase lo que pase.
    const std::unique_ptr<void, void (*)(void*)> volver(nullptr, [](void*) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, CarpetaDePreferencias());
    });
    for (const int paginasLibres : {1, 0}) {
        SCOPED_TRACE(paginasLibres);
        const QTemporaryDir carpeta;
        ASSERT_TRUE(carpeta.isValid());
        const QString ini = carpeta.filePath(QStringLiteral("Dalverin/Dalverin.ini"));
        TmpfsLleno tmpfs;
        if (const std::optional<std::string> porque =
                tmpfs.Montar(carpeta.path(), ini, antes, paginasLibres))
            GTEST_SKIP() << *porque;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, carpeta.path());
        ASSERT_EQ(QSettings().fileName(), ini);
        auto& ventana = Abrir();
        EXPECT_EQ(ventana.Elegida().clase, *BuscarFila(Clases, "F"));
        ElegirEnLaVentana(&ventana, "ambiente", "25");
        EXPECT_EQ(ventana.Elegida().ambiente, 25);
        QFile archivo(ini);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(archivo.readAll(), antes);
        // Ni un archivo a medias ni el bloqueo al lado.
        EXPECT_EQ(QDir(QFileInfo(ini).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Dalverin.ini"});
        auto* aviso = Hijo<QLabel>(&ventana, "EleccionSinRecordar");
        ASSERT_NE(aviso, nullptr);
        EXPECT_TRUE(aviso->isVisibleTo(&ventana));
        EXPECT_EQ(aviso->text(), "Esta elección no se recordará la próxima vez: no se pudo "
                                 "escribir el archivo " +
                                     QDir::toNativeSeparators(ini) +
                                     ", que sigue con las elecciones de antes.");
        EXPECT_EQ(Mensaje(&ventana), QString());
        Cerrar(ventana);
    }
#endif
}

// Lo que QSettings no pudo ni empezar a escribir (no había sitio para su bloqueo) lo vuelve a
// intentar el próximo que lee las preferencias, al abrir otra vez la ventana: con una página
// libre entonces, tampoco eso borra las que se recordaban.
TEST_F(EleccionesDelDetalle, UnCambioQueNoSeGuardoNoBorraLasDeAntesAlVolverAAbrir) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "se prueba en un tmpfs, que es de Linux";
#else
    const QByteArray antes = "[DetalleDelDiseno]\nchapa=EI-105\nclase=F\n";
    const std::unique_ptr<void, void (*)(void*)> volver(nullptr, [](void*) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, CarpetaDePreferencias());
    });
    const QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ini = carpeta.filePath(QStringLiteral("Dalverin/Dalverin.ini"));
    TmpfsLleno tmpfs;
    if (const std::optional<std::string> porque = tmpfs.Montar(carpeta.path(), ini, antes, 1))
        GTEST_SKIP() << *porque;
    // La página libre, ocupada hasta que se vuelva a abrir la ventana.
    const QString ocupada = carpeta.filePath(QStringLiteral("ocupada"));
    {
        QFile archivo(ocupada);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_EQ(archivo.write(QByteArray(TmpfsLleno::Pagina, 'x')), TmpfsLleno::Pagina);
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, carpeta.path());
    auto& ventana = Abrir();
    ElegirEnLaVentana(&ventana, "ambiente", "25");
    auto* aviso = Hijo<QLabel>(&ventana, "EleccionSinRecordar");
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisibleTo(&ventana));
    Cerrar(ventana);
    ASSERT_TRUE(QFile::remove(ocupada));
    auto& otra = Abrir();
    EXPECT_EQ(otra.Elegida().clase, *BuscarFila(Clases, "F"));
    QFile archivo(ini);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(), antes);
    Cerrar(otra);
#endif
}

// Lo que no se puede leer de las preferencias (editadas a mano, de otra versión) se deja de
// lado sin decir nada: esa elección queda la de omisión, y las demás se leen.
TEST_F(EleccionesDelDetalle, UnaPreferenciaIlegibleDaLaDeOmision) {
    const struct {
        const char* opcion;
        QVariant valor;
    } ilegibles[] = {{"chapa", "EI-99"},     {"acero", "M999"},
                     {"clase", QVariant(7)}, {"ambiente", "cuarenta"},
                     {"ambiente", "1e999"},  {"ambiente", "40,5"},
                     {"alambre", "plata"},   {"chapa", QVariant(QStringList{"a", "b"})}};
    for (const auto& c : ilegibles) {
        SCOPED_TRACE(std::string(c.opcion) + " " + c.valor.toString().toStdString());
        QSettings preferencias;
        preferencias.clear();
        for (const OpcionDeEleccion& o : OpcionesDeEleccion)
            preferencias.setValue(DetalleDelDiseno::ClaveDeEleccion(o),
                                  o.Nombre == c.opcion ? c.valor : QVariant("F"));
        preferencias.sync();
        Eleccion esperada;
        esperada.clase = *BuscarFila(Clases, c.opcion == std::string("clase") ? "A" : "F");
        auto& ventana = Abrir();
        EXPECT_EQ(ventana.Elegida(), esperada);
        EXPECT_EQ(Vistas(&ventana), Escritas(esperada));
        EXPECT_EQ(Mensaje(&ventana), QString());
        Cerrar(ventana);
    }
}

// El dibujo toma la lengüeta y la ventana de la chapa elegida: la EI-28 tiene la ventana más
// ancha que la serie a medida (6 × 17 mm con a = 8, frente a a/2 × 3a/2). Se ve la mitad de la
// lengüeta.
TEST_F(EleccionesDelDetalle, ElDibujoSigueLasProporcionesDeLaChapaElegida) {
    auto& ventana = Abrir();
    auto* dibujo = Hijo<DibujoDelBobinado>(&ventana, "Dibujo");
    const struct {
        const char* chapa;
        double altoPorAncho, lenguetaPorAncho;
    } casos[] = {{"EI-28", 17.0 / 6, 4.0 / 6}, {"medida", 3, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chapa);
        ElegirEnLaVentana(&ventana, "chapa", c.chapa);
        const std::optional<PartesPorNombre> p = PorNombre(dibujo->Partes());
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(p->ventana.height() / p->ventana.width(), c.altoPorAncho, 1e-9);
        EXPECT_NEAR(p->lengueta.width() / p->ventana.width(), c.lenguetaPorAncho, 1e-9);
    }
}

// Al tabular: las elecciones, las cifras grupo por grupo como se leen, la nota y los botones.
TEST_F(EleccionesDelDetalle, ElOrdenDeTabulacion) {
    auto& ventana = Abrir();
    QStringList esperado;
    for (const OpcionDeEleccion& o : OpcionesDeEleccion)
        esperado << QStringLiteral("eleccion_") + Q(o.Nombre);
    for (const TituloDeEtapa& e : EtapasDetalle) {
        for (const RasgoDetalle& r : RasgosDetalle)
            if (r.De == e.De && r.Texto != nullptr)
                esperado << Q(r.Nombre);
        for (const CifraDetalle& c : CifrasDetalle)
            if (c.De == e.De)
                esperado << Q(c.Nombre);
        for (const RasgoDetalle& r : RasgosDetalle)
            if (r.De == e.De && r.SiNo != nullptr)
                esperado << Q(r.Nombre);
    }
    esperado << "Nota"
             << "Copiar"
             << "Salir";
    QStringList visto;
    QWidget* w = Hijo(&ventana, "eleccion_chapa");
    while (w != nullptr && visto.size() < esperado.size()) {
        visto << w->objectName();
        do {
            w = w->nextInFocusChain();
        } while (w != nullptr && !((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&ventana) &&
                                   w->isEnabled() && !w->objectName().isEmpty()));
    }
    EXPECT_EQ(visto, esperado);
}

// Cada lista dice lo elegido a un lector de pantalla: como descripción al llegar a ella, que
// cambia con cada elección (Orca dice la descripción nueva de la lista que tiene el foco).
TEST_F(EleccionesDelDetalle, CadaListaDiceLoElegido) {
    auto& ventana = Abrir();
    for (const OpcionDeEleccion& o : OpcionesDeEleccion) {
        auto* lista = ventana.findChild<QComboBox*>(QStringLiteral("eleccion_") + Q(o.Nombre));
        if (lista == nullptr)
            continue;
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(lista);
        EXPECT_EQ(NombreLeido(lista), Q(o.Etiqueta));
        EXPECT_EQ(interfaz->text(QAccessible::Description),
                  Ventanas::DescripcionDeLoElegido(lista->currentText()));
        lista->setFocus();
        QTest::keyClick(lista,
                        lista->currentIndex() + 1 < lista->count() ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(interfaz->text(QAccessible::Description),
                  Ventanas::DescripcionDeLoElegido(lista->currentText()));
        // Orca no dice ese cambio: lo dice el anuncio, con el veredicto, tras una pausa.
        auto* anunciador = Hijo(&ventana, "Anuncio");
        ESPERAR_QUE(anunciador->isVisible() &&
                    anunciador->accessibleName().startsWith(Q(o.Etiqueta) + ": "));
        const QString anuncio = anunciador->accessibleName();
        EXPECT_TRUE(anuncio.startsWith(Q(o.Etiqueta) + ": " + lista->currentText() + ". "))
            << anuncio.toStdString();
        EXPECT_TRUE(anuncio.contains(Q(VeredictoDetalle(
            *DetalleDelNucleo("50", "220", "12", "2", FormatoDelUsuario(), ventana.Elegida()),
            FormatoDelUsuario()))))
            << anuncio.toStdString();
    }
}

// Cada parada de Tab muestra su foco y tiene nombre: entre Salir y la chapa no queda el área
// de las cifras, que no mostraría nada.
TEST_F(EleccionesDelDetalle, CadaParadaDeTabSeVeYTieneNombre) {
    auto& ventana = Abrir();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    const QStringList paradas = RecorrerConTab(ventana);
    EXPECT_EQ(paradas.mid(0, 2), (QStringList{"Salir", "eleccion_chapa"}));
    EXPECT_EQ(paradas.back(), "Copiar");
}

// La disposición del detalle a cada escala de pantalla (corre también con QT_SCALE_FACTOR;
// ver tests/CMakeLists.txt): nada se corta, las cifras van en el grupo de su etapa y la ventana,
// con su marco, entra en una pantalla de 1366 × 768 a escala 1,25; lo que no entra se desplaza
// de arriba abajo, nunca a lo ancho.
class DisposicionDelDetalle : public EleccionesDelDetalle {};

TEST_F(DisposicionDelDetalle, NadaSeCortaYLasCifrasSeDesplazanDeArribaAbajo) {
    auto& ventana = Abrir();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QString escala = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!escala.isEmpty()) {
        ASSERT_DOUBLE_EQ(ventana.devicePixelRatioF(), escala.toDouble());
    }
    // 768 / 1,25 = 614 píxeles lógicos, menos la barra de tareas y el título de la ventana.
    EXPECT_LE(ventana.height(), 560);
    auto* cifras = Hijo<QScrollArea>(&ventana, "Cifras");
    EXPECT_EQ(cifras->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(cifras->verticalScrollBar()->maximum(), 0);
    NadaSeCorta(ventana);
    // Con el mensaje de una temperatura que no sirve, y con un diseño de miles de espiras.
    ElegirEnLaVentana(&ventana, "ambiente", "abc");
    QTest::qWait(0);
    NadaSeCorta(ventana);
    std::string milesima = "0";
    milesima += FormatoDelUsuario().Separador();
    milesima += "001";
    ventana.MostrarHoja(
        HojaDelNucleo("400", "12", "1000", milesima.c_str(), FormatoDelUsuario()).value(),
        FormatoDelUsuario());
    QTest::qWait(0);
    NadaSeCorta(ventana);
    EXPECT_EQ(cifras->horizontalScrollBar()->maximum(), 0);
}

TEST_F(DisposicionDelDetalle, CadaCifraEnElGrupoDeSuEtapa) {
    auto& ventana = Abrir();
    std::map<Etapa, QString> titulos;
    for (const TituloDeEtapa& e : EtapasDetalle)
        titulos[e.De] = Q(e.Titulo);
    std::vector<std::pair<QString, Etapa>> cajas;
    for (const CifraDetalle& c : CifrasDetalle)
        cajas.emplace_back(Q(c.Nombre), c.De);
    for (const RasgoDetalle& r : RasgosDetalle)
        cajas.emplace_back(Q(r.Nombre), r.De);
    for (const auto& [nombre, etapa] : cajas) {
        auto* caja = Hijo<QLineEdit>(&ventana, nombre);
        auto* grupo = qobject_cast<QGroupBox*>(caja->parentWidget());
        ASSERT_NE(grupo, nullptr) << nombre.toStdString();
        EXPECT_EQ(grupo->title(), titulos[etapa]) << nombre.toStdString();
        EXPECT_TRUE(grupo->isAncestorOf(Hijo(&ventana, nombre + "_etiqueta")));
    }
}

// Tabular hasta una cifra fuera de la vista la trae a la vista.
TEST_F(DisposicionDelDetalle, TabularLlevaLaVistaALaCifra) {
    auto& ventana = Abrir();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    auto* cifras = Hijo<QScrollArea>(&ventana, "Cifras");
    QWidget* ultima = Hijo(&ventana, Q(CifrasDetalle.back().Nombre));
    ultima->setFocus(Qt::TabFocusReason);
    ESPERAR_QUE(cifras->verticalScrollBar()->value() > 0);
    const QRect lugar(ultima->mapTo(cifras->viewport(), QPoint(0, 0)), ultima->size());
    EXPECT_TRUE(cifras->viewport()->rect().contains(lugar));
}

} // namespace
