#include "Aplicacion.h"
#include "ConForm1.h"
#include "DetalleDelDiseno.h"
#include "DibujoDelBobinado.h"
#include "Form1.h"
#include "PruebasVentanas.h"
#include "QtTexto.h"
#include "Regional.h"
#include "ventanas/PaletaOscura.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <optional>

namespace {

const QString opcionDetalle = QString::fromUtf8("Detalle del diseño…");
const QString opcionVarios = QString::fromUtf8("Varios bobinados…");
const QString sinDetalle = Q(MensajeSinDetalle);

// El texto que la ventana debe dar a una cifra: el del núcleo, con su unidad si tiene valor.
QString Esperado(const CifraDetalle& cifra, const Detalle& detalle, const Formato& formato) {
    QString texto = Q(CifraATexto(cifra, detalle, formato));
    if ((detalle.*cifra.Campo).has_value() && !cifra.Unidad.empty())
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
        EXPECT_EQ(Hijo<QPlainTextEdit>(Detalle(), "Nota")->toPlainText(), sinDetalle);
    }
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

// Se abre junto a la principal, no encima: a su derecha si entra en la pantalla, si no a su
// izquierda, a su altura sin salir por abajo; si no entra de ningún lado, queda centrada.
TEST(VentanaDelDetalleJuntoAForm1, ALaDerechaALaIzquierdaONinguna) {
    const QMargins marco(1, 20, 1, 1);
    const QRect disponible(0, 0, 1366, 728);
    const struct {
        const char* nombre;
        QRect principal; // con su marco
        QSize cliente;
        std::optional<QPoint> lugar;
    } casos[] = {
        {"a_la_derecha", QRect(100, 100, 400, 300), QSize(500, 600), QPoint(501, 120)},
        {"a_la_izquierda", QRect(900, 100, 400, 300), QSize(500, 600), QPoint(399, 120)},
        {"en_ningun_lado", QRect(300, 100, 800, 300), QSize(500, 600), std::nullopt},
        {"sin_salir_por_abajo", QRect(100, 500, 400, 200), QSize(500, 600), QPoint(501, 127)},
        {"mas_alta_que_la_pantalla", QRect(100, 100, 400, 300), QSize(500, 900), QPoint(501, 20)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DetalleDelDiseno::LugarJuntoA(c.principal, marco, c.cliente, disponible), c.lugar)
            << c.nombre;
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

    // Oculta también sigue a la hoja, y al volver muestra la última.
    QTest::mouseClick(Hijo<QPushButton>(Detalle(), "Salir"), Qt::LeftButton);
    Entradas("60", "230", "24", "5");
    Pulsar("Calcular");
    EXPECT_EQ(CifrasVistas(), CifrasDelNucleo("60", "230", "24", "5"));
    EXPECT_NE(CifrasVistas(), CifrasDelNucleo("50", "220", "12", "2"));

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
        // La hoja que quedó tiene todos sus números: sin el aviso, se habría comprobado.
        HojaTrafo hoja;
        for (const CampoHoja& campo : CamposHoja)
            hoja.*campo.Campo = Caja(campo.Nombre.data())->text().toStdString();
        EXPECT_TRUE(LeerDatosDetalle(hoja, FormatoDelUsuario()).has_value());
        PideUnDisenoCompleto();
        // Pedida de nuevo, tampoco.
        QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
        PideUnDisenoCompleto();
    }
}

TEST_F(DetalleDesdeForm1, CopiarDaElTextoDeLaLineaDeOrdenes) {
    QApplication::clipboard()->setText("otra cosa");
    QTest::keyClick(Caja("Frecuencia"), Qt::Key_F3);
    auto* copiar = Hijo<QPushButton>(Detalle(), "Copiar");
    EXPECT_EQ(Detalle()->focusWidget(), copiar);
    QTest::keyClick(copiar, Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), sinDetalle + '\n');

    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    const std::optional<::Detalle> d =
        DetalleDelNucleo("50", "220", "12", "2", FormatoDelUsuario());
    ASSERT_TRUE(d.has_value());
    QTest::mouseClick(copiar, Qt::LeftButton);
    const QString copiado = QApplication::clipboard()->text();
    EXPECT_EQ(copiado, Q(TextoDetalle(*d, FormatoDelUsuario())));
    EXPECT_TRUE(copiado.startsWith(Q(TituloDetalle) + '\n'));
}

// Un detalle armado a mano, en milímetros: lengüeta a, ventana de a/2 por 3a/2, los dos
// espesores y el cobre en la ventana que les corresponde, Ku = FactorDeCobre·(t1 + t2)/ancho.
// Lo demás no tiene valor.
Detalle DetalleAMano(double a, double t1, double t2) {
    Detalle d;
    d.chapa = ChapaAMedida;
    d.a = a;
    d.ventana_ancho = a / 2;
    d.ventana_alto = 3 * a / 2;
    d.t1 = t1;
    d.t2 = t2;
    d.Ku = FactorDeCobre * (t1 + t2) / (a / 2);
    d.cabe = *d.Ku <= FactorDeCobre;
    return d;
}

struct CasoDibujo {
    const char* nombre;
    double t1, t2; // con a = 20: ventana de 10 × 30
    // Anchos esperados en anchos de ventana.
    double primario, secundario, libre, desborde;
    bool cortado;
};

std::ostream& operator<<(std::ostream& os, const CasoDibujo& c) { return os << c.nombre; }

const CasoDibujo casosDeDibujo[] = {
    {"holgado", 3, 2, 0.3, 0.2, 0.5, 0, false},
    {"justo", 6, 4, 0.6, 0.4, 0, 0, false},
    {"desborda", 8, 6, 0.8, 0.2, 0, 0.4, false},
    {"solo_el_primario_llena", 12, 3, 1, 0, 0, 0.5, false},
    {"desborde_mas_alla_del_borde", 30, 15, 1, 0, 0, 2, true},
};

class PartesDelDibujoPorCaso : public testing::TestWithParam<CasoDibujo> {};

TEST_P(PartesDelDibujoPorCaso, AEscalaYEnLaProporcionDeLosEspesores) {
    const CasoDibujo& c = GetParam();
    const QRectF zona(7, 11, 200, 260);
    const std::optional<PartesDelDibujo> p = CalcularPartes(DetalleAMano(20, c.t1, c.t2), zona);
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
    // Áreas en la proporción t1 : t2 : libre, y lo que no cabe más allá de la ventana.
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
    sinEspesor.t2.reset();
    Detalle sinLengueta = DetalleAMano(20, 3, 2);
    sinLengueta.a = 0;
    Detalle infinito = DetalleAMano(20, 3, 2);
    infinito.t1 = std::numeric_limits<double>::infinity();
    for (const Detalle& d : {sinEspesor, sinLengueta, infinito})
        EXPECT_FALSE(CalcularPartes(d, QRectF(0, 0, 200, 200)).has_value());
    EXPECT_FALSE(CalcularPartes(DetalleAMano(20, 3, 2), QRectF(0, 0, 0, 200)).has_value());
}

// Con el parámetro, Fusion con la paleta oscura; sin él, el escritorio de siempre.
class DibujoPintado : public ConPaleta, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            Poner("Fusion", PaletaOscura());
    }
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
        auto& ventana = Ventanas::Mostrar<DetalleDelDiseno>();
        ventana.MostrarDetalle(DetalleAMano(20, c.t1, c.t2), FormatoDelUsuario());
        auto* dibujo = Hijo<DibujoDelBobinado>(&ventana, "Dibujo");
        ASSERT_TRUE(dibujo->isVisible());
        const std::optional<PartesDelDibujo> p = dibujo->Partes();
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
        EXPECT_NEAR(primario / total, c.primario, 2 * columna);
        EXPECT_NEAR(secundario / total, c.secundario, 2 * columna);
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

// Para el lector de pantalla, cada cifra tiene el nombre de su etiqueta, y el dibujo es una
// imagen que se dice en palabras.
TEST_F(VentanaDelDetalle, LasCifrasYElDibujoTienenNombre) {
    const std::optional<Detalle> d = DetalleDelNucleo("50", "220", "12", "2", FormatoDelUsuario());
    ASSERT_TRUE(d.has_value());
    auto& ventana = Ventanas::Mostrar<DetalleDelDiseno>();
    ventana.MostrarDetalle(d, FormatoDelUsuario());
    for (const CifraDetalle& c : CifrasDetalle) {
        auto* caja = Hijo<QLineEdit>(&ventana, Q(c.Nombre));
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(caja);
        ASSERT_NE(interfaz, nullptr);
        EXPECT_EQ(interfaz->text(QAccessible::Name), Q(c.Etiqueta));
        EXPECT_TRUE(caja->isReadOnly());
        const auto etiquetas = interfaz->relations(QAccessible::Label);
        ASSERT_EQ(etiquetas.size(), 1) << c.Nombre;
        EXPECT_EQ(etiquetas.front().first->text(QAccessible::Name), Q(c.Etiqueta));
        // La cifra entera se ve en su caja.
        EXPECT_LE(caja->fontMetrics().horizontalAdvance(caja->text()),
                  caja->contentsRect().width() - 4)
            << c.Nombre;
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

    ventana.MostrarDetalle(DetalleAMano(20, 8, 6), FormatoDelUsuario());
    const QString desborda = dibujo->text(QAccessible::Description);
    EXPECT_TRUE(desborda.contains("no cabe")) << desborda.toStdString();
    EXPECT_FALSE(desborda.contains("libre")) << desborda.toStdString();
}

// Una cifra sin valor dice por qué, en su ayuda y al lector de pantalla.
TEST_F(VentanaDelDetalle, UnaCifraSinValorDiceElMotivo) {
    Detalle d = DetalleAMano(20, 3, 2);
    auto& ventana = Ventanas::Mostrar<DetalleDelDiseno>();
    ventana.MostrarDetalle(d, FormatoDelUsuario());
    for (const CifraDetalle& c : CifrasDetalle) {
        auto* caja = Hijo<QLineEdit>(&ventana, Q(c.Nombre));
        const bool tiene = (d.*c.Campo).has_value();
        EXPECT_EQ(caja->text() == QString::fromUtf8("—"), !tiene) << c.Nombre;
        EXPECT_EQ(caja->toolTip(), tiene ? QString() : Q(MotivoSinValor(MotivoDe(c, d))))
            << c.Nombre;
        EXPECT_EQ(caja->accessibleDescription(), caja->toolTip()) << c.Nombre;
    }
}

} // namespace
